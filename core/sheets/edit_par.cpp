#include "sheets/edit_par.h"

#include "win/messages.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

namespace {

// Texts are checked at most this long (the fields hold 5 characters and a zero).
constexpr std::size_t kCheckedChars = 6;

std::string checkedText(std::string text) {
    if (text.size() > kCheckedChars) text.resize(kCheckedChars);
    return text;
}

// Where the focus went, as the lose-focus rules see it.
enum class FocusTarget { Outside, Cancel, Ok, Other };

FocusTarget focusTarget(pw::TPropertySheet* sheet) {
    const pw::HWND focus = pw::GetFocus();
    const pw::HWND sheetWnd = sheet ? sheet->GetHandle() : 0;
    if (!focus || !sheetWnd) return FocusTarget::Outside;
    bool inside = false;
    for (pw::HWND h = focus; h; h = pw::GetParent(h))
        if (h == sheetWnd) {
            inside = true;
            break;
        }
    if (!inside) return FocusTarget::Outside;
    if (pw::GetParent(focus) == sheetWnd) {
        if (pw::GetDlgCtrlID(focus) == pw::IDCANCEL) return FocusTarget::Cancel;
        if (pw::GetDlgCtrlID(focus) == pw::IDOK) return FocusTarget::Ok;
    }
    return FocusTarget::Other;
}

// While one control takes the focus back, the lose-focus checks of the others stay quiet: two
// invalid controls would otherwise hand the focus to each other without end.
bool& takingFocusBack() {
    static bool busy = false;
    return busy;
}

struct FocusBackGuard {
    FocusBackGuard() { takingFocusBack() = true; }
    ~FocusBackGuard() { takingFocusBack() = false; }
};

// Shows the page of the control, gives the focus back to it and selects its whole text.
void backToControl(pw::TPropertyPage* page, pw::HWND control, pw::UINT selectMessage) {
    if (page && page->sheet()) {
        const int index = page->sheet()->sheet().indexOf(&page->page());
        if (index >= 0) page->sheet()->sheet().setActivePage(index);
    }
    const FocusBackGuard guard;
    pw::SetFocus(control);
    pw::SendMessage(control, selectMessage, 0, static_cast<pw::LPARAM>(-1));
}

}  // namespace

pw::TPropertyPage* PageOfControl(pw::TWindow* control) {
    return control ? dynamic_cast<pw::TPropertyPage*>(control->Parent) : nullptr;
}

TEditPar::TEditPar(pw::TWindow* parent, int controlId, int textLimit, pw::TValidator* validator)
    : TEdit(parent, controlId, textLimit) {
    SetValidator(validator);
    if (parent)
        parent->responses().onCommand(
            controlId, [this] { EvKillFocus(); }, pw::EN_KILLFOCUS);
}

void TEditPar::EvKillFocus() {
    reported_ = false;
    if (takingFocusBack()) return;
    pw::TPropertyPage* page = PageOfControl(this);
    const FocusTarget to = focusTarget(page ? page->sheet() : nullptr);
    if (to == FocusTarget::Outside || to == FocusTarget::Cancel) return;
    pw::TValidator* v = GetValidator();
    if (!v || v->IsValid(checkedText(GetText()))) return;
    const pw::HWND self = GetHandle();
    if (to == FocusTarget::Ok) {
        v->Error(Parent ? Parent->GetHandle() : 0);
        // The OK that took the focus is refused by CanClose without a second message.
        reported_ = true;
    }
    backToControl(page, self, pw::EM_SETSEL);
}

bool TEditPar::CanClose() {
    const bool reported = reported_;
    reported_ = false;
    pw::TValidator* v = GetValidator();
    if (!v || !IsWindowEnabled()) return true;
    if (v->IsValid(checkedText(GetText()))) return true;
    if (!reported) v->Error(Parent ? Parent->GetHandle() : 0);
    pw::SetFocus(GetHandle());
    return false;
}

TComboBoxPar::TComboBoxPar(pw::TWindow* parent, int controlId, pw::TValidator* validator)
    : TComboBox(parent, controlId, kTextLimit), validator_(validator) {
    if (!parent) return;
    // The window model tells the parent of typed text after it is stored (CBN_EDITCHANGE);
    // that is the moment the platform's edit update comes too.
    parent->responses().onCommand(
        controlId, [this] { EvEditUpdate(); }, pw::CBN_EDITUPDATE);
    parent->responses().onCommand(
        controlId, [this] { EvEditUpdate(); }, pw::CBN_EDITCHANGE);
    parent->responses().onCommand(
        controlId, [this] { EvKillFocus(); }, pw::CBN_KILLFOCUS);
}

void TComboBoxPar::EvEditUpdate() {
    if (!validator_) return;
    const std::string text = checkedText(GetText());
    if (validator_->IsValidInput(text)) return;
    // The person's typing leaves the caret after the typed text.
    const std::size_t caret = text.size();
    std::string shortened = text;
    const std::size_t at = caret > 0 ? caret - 1 : 0;
    if (!shortened.empty()) shortened.erase(at, 1);
    const pw::HWND self = GetHandle();
    if (shortened.empty())
        pw::SendMessage(self, pw::CB_SETCURSEL, static_cast<pw::WPARAM>(GetSelIndex()));
    else
        SetText(shortened);
    pw::SendMessage(self, pw::CB_SETEDITSEL, 0,
                    static_cast<pw::LPARAM>(
                        pw::MAKEWPARAM(static_cast<unsigned>(at), static_cast<unsigned>(at))));
}

void TComboBoxPar::EvKillFocus() {
    reported_ = false;
    if (takingFocusBack()) return;
    pw::TPropertyPage* page = PageOfControl(this);
    const FocusTarget to = focusTarget(page ? page->sheet() : nullptr);
    if (to == FocusTarget::Outside || to == FocusTarget::Cancel) return;
    if (!validator_ || validator_->IsValid(checkedText(GetText()))) return;
    const pw::HWND self = GetHandle();
    backToControl(page, self, pw::CB_SETEDITSEL);
    validator_->Error(Parent ? Parent->GetHandle() : 0);
    // Whatever took the focus, the message has been shown for this attempt.
    reported_ = true;
}

bool TComboBoxPar::CanClose() {
    const bool reported = reported_;
    reported_ = false;
    if (!validator_ || !IsWindowEnabled()) return true;
    if (validator_->IsValid(checkedText(GetText()))) return true;
    if (!reported) validator_->Error(Parent ? Parent->GetHandle() : 0);
    pw::SetFocus(GetHandle());
    return false;
}

}  // namespace orvw
