// Controls: the child windows of dialogs with their state and the platform's behaviour.
//
// One class serves every control kind of the dialog templates; the kind decides which parts
// of the state are used. A control is the handler of its own window, so code that sends it
// the platform's messages (BM_SETCHECK, CB_ADDSTRING, ...) and code that calls its methods see
// the same state. Changes made by the person (through the dialog runner) notify the parent
// as the platform does: WM_COMMAND with BN_CLICKED, EN_CHANGE, CBN_SELCHANGE, LBN_SELCHANGE,
// or WM_NOTIFY for trees, list views and tabs; changes made by code notify only where the
// platform does (an edit's text).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "res/resources.h"
#include "win/item_list.h"
#include "win/tree_items.h"
#include "win/validator.h"
#include "win/window.h"

namespace plat::win {

using plat::res::ControlKind;

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;  // TVE_EXPAND or TVE_COLLAPSE for expansion notifications
    HTREEITEM itemOld = 0, itemNew = 0;
};
inline constexpr UINT TVE_COLLAPSE = 0x1, TVE_EXPAND = 0x2;

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1, iSubItem = 0;
    UINT uNewState = 0, uOldState = 0;
};

class Control : public WindowProc {
  public:
    Control(ControlKind kind, UINT style) : kind_(kind), style_(style) {}

    // Creates a control window under `parent` from a template entry (styles words as in the
    // template: "disabled", "hidden", "group", "sorted", "dropdownlist", "notify", ...).
    static HWND create(HWND parent, const plat::res::ControlTemplate& t);
    // Creates one in code; `style` holds the control's style bits (low word) and window bits
    // (high word); without window bits the control is visible and enabled.
    static HWND create(HWND parent, int id, ControlKind kind, std::string_view text = {},
                       UINT style = 0, int limit = 0);
    static const char* className(ControlKind kind);

    ControlKind kind() const { return kind_; }
    UINT style() const { return style_; }
    // The short word of the kind for views and dumps: "button", "radio", "check", ...
    const char* kindName() const;
    bool isAutoCheck() const;
    // A static that shows an icon rather than a text.
    bool isIcon() const { return kind_ == ControlKind::Static && (style_ & 0x1F) == SS_ICON; }

    // Text of edits, combos and labels. The limit (characters, 0 none) cuts what is stored.
    // Typed by the person: a digits-only edit (ES_NUMBER) takes only the digits, with a beep
    // for every other character; the validator's input check may refuse it (then nothing
    // changes and the person hears a beep). Text set by code is taken as it is.
    bool setText(HWND self, std::string text, bool byPerson);
    int limit() const { return limit_; }
    void setLimit(int chars) { limit_ = chars < 0 ? 0 : chars; }

    int check() const { return check_; }
    void setCheck(int v) { check_ = v; }

    // The person clicks the control: check boxes toggle, radio buttons check themselves and
    // uncheck the others of their group, then BN_CLICKED goes to the parent.
    bool click(HWND self);
    // The person selects item `index` of a list, combo, tab, tree (display order) or list view;
    // answers false when the index is out of range or a notification refused it.
    bool select(HWND self, int index);
    bool selectText(HWND self, std::string_view text);  // the item with that text
    // The person sets an up-down position (clamped); the buddy edit shows it.
    void setPosition(HWND self, int pos, bool byPerson);

    std::shared_ptr<Validator> validator;
    ItemList items;
    TreeItems tree;
    ListViewItems rows;
    struct UpDown {
        int lo = 0, hi = 100, pos = 0;
        HWND buddy = 0;
    } updown;
    // The selection of an edit or a combo box's edit field: from selStart to selEnd, the caret
    // at selEnd (EM_GETSEL, EM_SETSEL, CB_GETEDITSEL, CB_SETEDITSEL).
    int selStart = 0, selEnd = 0;
    int picture = 0;           // bitmap id of picture buttons and statics
    std::uintptr_t image = 0;  // BM_SETIMAGE
    // The pixel height of a combo box's list items (CB_GETITEMHEIGHT, CB_SETITEMHEIGHT); the
    // headless model has no font to measure, so every list starts at the height of a line of
    // the dialog font.
    int itemHeight = 16;

    // The view text: an edit's text, a list's selected item, an up-down's position.
    std::string viewText(HWND self) const;
    // Whether the view text is the window's own text (not a list's item or a position).
    bool viewIsWindowText() const;

    LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // WM_COMMAND with `code` to the parent.
    void notify(HWND self, UINT code) const;
    // WM_NOTIFY to the parent; answers the parent's result (non-zero refuses for the
    // "-ING" notifications).
    LRESULT notify(HWND self, NMHDR& hdr) const;

  private:
    void focusNotify(HWND self, bool gained) const;
    bool selectTree(HWND self, HTREEITEM item);
    ControlKind kind_;
    UINT style_;
    int limit_ = 0;
    int check_ = 0;
};

}  // namespace plat::win
