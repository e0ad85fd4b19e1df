/*
 * Ties control objects to their dialog's transfer record, filled from the constructors, and to the
 * live control, which can be reached only once its window exists. SetupWindow therefore carries
 * over what was set earlier. For a check list the marks go both ways: fill copies them from the
 * items to the control, and a callback writes each toggle back.
 */
#include "win/owl/tcontrols.h"

namespace plat::win {

void TControl::addTransfer(TransferField f) {
    if (Dialog* d = Parent ? Parent->dialogModel() : nullptr) d->transfer().add(std::move(f));
}

TCheckBox::TCheckBox(TWindow* parent, int id, TWindow*) : TControl(parent, id) {
    addTransfer(Transfer::checkField(id));
}

TEdit::TEdit(TWindow* parent, int id, int textLimit) : TControl(parent, id), textLimit_(textLimit) {
    // With a limit of 21 the field holds 20 characters; with 0 the edit takes no part in the
    // transfer.
    if (textLimit > 0) addTransfer(Transfer::editField(id, textLimit - 1));
}

void TEdit::SetValidator(TValidator* v) {
    validator_.reset(v);
    if (Control* c = control()) c->validator = validator_;
}

void TEdit::SetupWindow() {
    if (Control* c = control()) {
        if (textLimit_ > 0) c->setLimit(textLimit_ - 1);
        c->validator = validator_;
    }
}

bool TEdit::IsValid(bool reportErr) {
    if (!validator_) return true;
    std::string t = GetText();
    if (!reportErr) return validator_->IsValid(t);
    return validator_->Valid(t, Parent ? Parent->GetHandle() : 0);
}

bool TEdit::CanClose() {
    // A disabled edit is not the person's to correct: it is not validated.
    if (!validator_ || !IsWindowEnabled()) return true;
    if (IsValid(true)) return true;
    // The refused field gets the focus, and the false result stops TWindow::CanClose before it
    // asks later siblings.
    SetFocus(GetHandle());
    return false;
}

TCheckList::TCheckList(TWindow* parent, int id, std::vector<TCheckListItem>* items)
    : TListBox(parent, id), items_(items) {}

TCheckList::~TCheckList() {
    // The callback captures this object, and the control may outlive it.
    if (Control* c = control()) c->checkToggled = nullptr;
}

void TCheckList::SetItems(std::vector<TCheckListItem>* items) {
    items_ = items;
    fill();
}

void TCheckList::SetupWindow() {
    fill();
}

void TCheckList::fill() {
    Control* c = control();
    if (!c) return;
    c->showCheckBoxes();
    c->items.clear();
    c->topIndex = 0;
    c->checkToggled = nullptr;
    if (!items_) return;
    for (const TCheckListItem& item : *items_) {
        const int at = c->items.insert(-1, item.GetText());
        c->items.at(at).check = item.IsChecked() ? BST_CHECKED : BST_UNCHECKED;
    }
    // A row number is used directly as an index into items_, so both must keep the same order. The
    // array is not owned and may have shrunk since the fill, hence the range check.
    c->checkToggled = [this, c](int index) {
        if (!items_ || index < 0 || index >= static_cast<int>(items_->size())) return;
        TCheckListItem& item = (*items_)[static_cast<std::size_t>(index)];
        if (c->items.at(index).check == BST_CHECKED)
            item.Check();
        else
            item.Uncheck();
    };
}

void TComboBox::SetupWindow() {
    if (Control* c = control(); c && textLimit_ > 0) c->setLimit(textLimit_ - 1);
}

}  // namespace plat::win
