// The ObjectWindows-style control objects. Each names a control of its dialog's template by
// id; made in the dialog's constructor, it adds its field to the dialog's transfer record (in
// the order the objects are made) and, when the dialog's window exists, sets up its control
// (text limit, validator).
#pragma once

#include <memory>
#include <string>

#include "win/control.h"
#include "win/owl/tdialog.h"
#include "win/owl/tlistdata.h"
#include "win/validator.h"

namespace plat::win {

using TValidator = Validator;
using TRangeValidator = RangeValidator;
using TFilterValidator = FilterValidator;

class TControl : public TWindow {
  public:
    TControl(TWindow* parent, int id) : TWindow(parent), id_(id) {}
    HWND GetHandle() const override {
        return Parent ? plat::win::GetDlgItem(Parent->GetHandle(), id_) : 0;
    }
    int GetId() const { return id_; }
    Control* control() const { return controlOf(GetHandle()); }

  protected:
    // Adds a transfer field to the parent dialog's record.
    void addTransfer(TransferField f);

  private:
    int id_;
};

class TStatic : public TControl {
  public:
    TStatic(TWindow* parent, int id, int textLimit = 0) : TControl(parent, id) {}
    void SetText(std::string_view text) { SetWindowText(GetHandle(), text); }
    std::string GetText() const { return GetWindowText(GetHandle()); }
};

class TButton : public TControl {
  public:
    using TControl::TControl;
};

class TCheckBox : public TControl {
  public:
    TCheckBox(TWindow* parent, int id, TWindow* group = nullptr);
    int GetCheck() const {
        return static_cast<int>(plat::win::SendMessage(GetHandle(), BM_GETCHECK));
    }
    void SetCheck(int state) {
        plat::win::SendMessage(GetHandle(), BM_SETCHECK, static_cast<WPARAM>(state));
    }
    void Check() { SetCheck(BST_CHECKED); }
    void Uncheck() { SetCheck(BST_UNCHECKED); }
};

class TRadioButton : public TCheckBox {
  public:
    using TCheckBox::TCheckBox;
};

class TEdit : public TControl {
  public:
    // `textLimit` counts the terminating zero, as the record's field does: textLimit - 1
    // characters can be typed.
    TEdit(TWindow* parent, int id, int textLimit = 0);
    void SetValidator(TValidator* v);  // the edit owns it
    TValidator* GetValidator() const { return validator_.get(); }
    void SetText(std::string_view text) { SetWindowText(GetHandle(), text); }
    std::string GetText() const { return GetWindowText(GetHandle()); }
    int GetTextLimit() const { return textLimit_; }
    bool IsValid(bool reportErr = false);
    void SetupWindow() override;
    bool CanClose() override;

  private:
    int textLimit_;
    std::shared_ptr<TValidator> validator_;
};

class TListBox : public TControl {
  public:
    using TControl::TControl;
    int AddString(std::string_view s) { return list() ? list()->items.add(s) : -1; }
    int GetCount() const { return list() ? list()->items.count() : 0; }
    int GetSelIndex() const { return list() ? list()->items.current() : -1; }
    // A list box is told as the platform tells it (LB_SETCURSEL), so that it scrolls the item
    // into view and has what changed drawn.
    bool SetSelIndex(int i) {
        if (!list()) return false;
        if (list()->kind() != ControlKind::List) return list()->items.setCurrent(i);
        return SendMessage(LB_SETCURSEL, static_cast<WPARAM>(i)) != LB_ERR || i == -1;
    }
    // Emptied as the platform empties it (LB_RESETCONTENT), a list box back at its first row.
    void ClearList() {
        if (!list()) return;
        if (list()->kind() == ControlKind::List)
            SendMessage(LB_RESETCONTENT);
        else
            list()->items.clear();
    }

  protected:
    Control* list() const { return control(); }
};

// The class library's check list: a list box that shows a check box before each of its items,
// over an array of check-list items that it keeps the marks in. The item a person picks changes
// its mark in place; the list takes no part in its dialog's transfer.
class TCheckList : public TListBox {
  public:
    TCheckList(TWindow* parent, int id, std::vector<TCheckListItem>* items = nullptr);
    ~TCheckList() override;
    TCheckList(const TCheckList&) = delete;
    TCheckList& operator=(const TCheckList&) = delete;
    // The items shown; they are shown at once when the list's window exists.
    void SetItems(std::vector<TCheckListItem>* items);
    std::vector<TCheckListItem>* GetItems() const { return items_; }
    void SetupWindow() override;

  private:
    void fill();
    std::vector<TCheckListItem>* items_;
};

class TComboBox : public TListBox {
  public:
    TComboBox(TWindow* parent, int id, int textLimit = 0)
        : TListBox(parent, id), textLimit_(textLimit) {}
    void SetText(std::string_view text) { SetWindowText(GetHandle(), text); }
    std::string GetText() const { return GetWindowText(GetHandle()); }
    int FindExact(std::string_view s, int start = -1) const {
        return list() ? list()->items.findExact(s, start) : -1;
    }
    void SetupWindow() override;

  private:
    int textLimit_;
};

}  // namespace plat::win
