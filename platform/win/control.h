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

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "res/resources.h"
#include "win/item_list.h"
#include "win/owner_draw.h"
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

// A list view's click notifications (NM_CLICK, NM_DBLCLK, NM_RCLICK, LVN_ITEMACTIVATE): the
// row and column under the point (-1 for none) and the point, in the list's client area.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1, iSubItem = 0;
    UINT uNewState = 0, uOldState = 0, uChanged = 0;
    Point ptAction;
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;
};

// The hit tests of list views (LVM_HITTEST, LVM_SUBITEMHITTEST) and tree views (TVM_HITTEST):
// the caller gives the point, the control answers what lies there.
struct LVHITTESTINFO {
    Point pt;
    UINT flags = 0;
    int iItem = -1, iSubItem = 0;
};
struct TVHITTESTINFO {
    Point pt;
    UINT flags = 0;
    HTREEITEM hItem = 0;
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
    // Typed by the person, the text replaces the whole text (selected first) a character at a
    // time, as the platform takes keys: a character the window filters out (a digits-only edit,
    // ES_NUMBER, takes digits alone; an edit with a validator what its input check takes) is
    // dropped with a beep, and so is one past the limit. When nothing typed is taken, the text
    // stays as it was and false is answered; so it is for a read-only edit and a drop-down
    // list. Text set by code is taken as it is. With `dropped`, typing that dropped characters
    // says there what was kept and why the rest went (`kept "0$": 1 character filtered out`).
    bool setText(HWND self, std::string text, bool byPerson, std::string* dropped = nullptr);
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
    // The item with that text (an owner-drawn list's item without one: with the text drawn).
    bool selectText(HWND self, std::string_view text);
    // The item of a list, combo or tab with that text, -1 when none has it.
    int itemOfText(HWND self, std::string_view text) const;
    // Whether there is item `index` to select, or with a text the item whose text it is (as
    // `selectText` finds it).
    bool hasItem(HWND self, int index, std::string_view text) const;
    // The person sets an up-down position (clamped); the buddy edit shows it.
    void setPosition(HWND self, int pos, bool byPerson);

    // Where a person points to click row `row` of a list, tree (display order) or list view, in
    // `column` of a list view (0 otherwise); row -1 is the blank area below the rows. Of a
    // combo box, row -1 is its field and a row one of its dropped list. A point
    // of the client area, on the item's text; nullopt when there is no such row or column or
    // the control has no room. A tree's or list view's row scrolled out of view is scrolled
    // into it first, as the person would.
    std::optional<Point> rowPoint(HWND self, int row, int column);
    // The row of a list box, or the item of a tree, under a point of the client area; -1 or 0
    // for none.
    int listItemAt(HWND self, Point p) const;
    HTREEITEM treeItemAt(HWND self, Point p) const;
    // The rectangle of list box item `index` in the client area: the rows run down from the
    // first shown item (`topIndex`), as wide as the rows' part of the client area.
    Rect listItemRect(HWND self, int index) const;

    // A list box's first shown item (LB_GETTOPINDEX, LB_SETTOPINDEX). An item chosen (by
    // LB_SETCURSEL or the person) is scrolled into view; what is scrolled into view is shown
    // whole, and the list never shows blank rows below its last item that a place further up
    // would fill.
    int topIndex = 0;
    // Scrolls a list box (`topIndex`) or a list view (`rows.topIndex`) so that row `row` is shown
    // whole; answers whether the first shown row changed. The owner of an owner-drawn list is
    // asked then to draw the rows now shown.
    bool ensureVisible(HWND self, int row);
    // Puts row `row` of a list box or list view first, as far as the rows below it fill the
    // client area; answers whether the first shown row changed, and has the rows drawn so.
    bool scrollTo(HWND self, int row);
    // The scroll bars a list box, list view or tree shows and the part of its client area its
    // rows take, left of and above them: a vertical bar while it holds more rows than that part
    // shows whole, a tree's horizontal one while its widest row runs past that part (unless
    // TVS_NOHSCROLL), each as thick as the platform's metrics say.
    struct Bars {
        bool vertical = false, horizontal = false;
        Rect rows;
    };
    Bars scrollBars(HWND self) const;
    // How many rows the rows' part of the client area shows whole (at least one).
    int rowsShown(HWND self) const;

    std::shared_ptr<Validator> validator;
    ItemList items;
    // A check list, the platform class library's list box with a check box before each item:
    // the item a person picks changes its mark, and `checkToggled` hears of it. Its rows are a
    // line of the dialog font high, and at least as high as the box with a pixel above and
    // below it; the box stands two pixels in from the row's left edge (showCheckBoxes).
    bool checkBoxes = false;
    static constexpr int kCheckBoxSize = 13, kCheckBoxInset = 2;
    void showCheckBoxes();
    std::function<void(int item)> checkToggled;
    TreeItems tree;
    ListViewItems rows;
    struct UpDown {
        int lo = 0, hi = 100, pos = 0;
        HWND buddy = 0;
    } updown;
    // The selection of an edit or a combo box's edit field: from selStart to selEnd, the caret
    // at selEnd (EM_GETSEL, EM_SETSEL, CB_GETEDITSEL, CB_SETEDITSEL).
    int selStart = 0, selEnd = 0;
    // The rectangle its dialog's template gives it, in dialog units; none for one made in code.
    std::optional<Rect> templateRect;
    int picture = 0;           // bitmap id of picture buttons and statics
    std::uintptr_t image = 0;  // BM_SETIMAGE
    // The pixel height of a list box's or a combo box's list items (LB_GETITEMHEIGHT,
    // CB_GETITEMHEIGHT, ...): a list box's a line of the dialog font; an owner-drawn one's and a
    // combo box's as high as its owner measures them, from a proposal of 16.
    int itemHeight = 16;
    // A combo box's field: a line of the dialog font high, its drop button at the right.
    static constexpr int kComboFieldHeight = 21, kComboButtonWidth = 16;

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

    // An owner-drawn list box, list view or combo box asks its owner for the height of its
    // items (WM_MEASUREITEM), as the platform does when it makes one.
    void measureItems(HWND self);
    // Whether the owner draws this control: a list box's, list view's or combo box's items (and
    // a combo box's selection field), a button or a static whole.
    bool ownerDrawn() const;
    // The platform paints an owner-drawn control afresh, as when it is uncovered: its surface is
    // emptied and the owner draws (WM_DRAWITEM) every item it shows, a combo box's selection
    // field and, while its list is dropped, the list's items onto the list's surface, a button
    // or a static whole; false for a control its owner does not draw.
    bool paint(HWND self) const;
    // What the owner draws for item `item` of an owner-drawn list box, list view or combo box as
    // it stands, drawn whole onto a surface of its own; nullopt when the control is not
    // owner-drawn or has no such item.
    std::optional<Surface> paintItem(HWND self, int item) const;
    // How a person names item `item` of an owner-drawn list by what its owner draws for it
    // (drawnName); empty when it draws nothing or the control is not owner-drawn. An item of an
    // owner-drawn list is shown to the person so, and selected so by that name.
    std::string drawnText(HWND self, int item) const;
    // The rectangle of a combo box's selection field and of its dropped list in the control's
    // client area, and of item `index` in the dropped list's client area.
    Rect comboFieldRect(HWND self) const;
    Rect comboListRect(HWND self) const;
    Rect comboItemRect(HWND self, int index) const;
    // The combo box's list is dropped (CB_SHOWDROPDOWN, or the person's click on the combo);
    // its first item shown.
    bool dropped = false;
    int dropTop = 0;
    // Drops or closes a combo box's list, telling the parent (CBN_DROPDOWN, CBN_CLOSEUP).
    void showDropDown(HWND self, bool show);

  private:
    // A check list's item picked by the person: its mark changes.
    void toggleCheck(int index);
    // What the person's typing of `text` leaves in the edit (see setText), and how many of its
    // characters were filtered out or came past the limit; nullopt when nothing of it is taken.
    struct Typed {
        std::string kept;
        int filtered = 0, pastLimit = 0;
    };
    std::optional<Typed> typed(std::string_view text) const;
    // The row of a list view whose first column reads `text` (letter case aside), or -1.
    int rowOfText(std::string_view text) const;
    void focusNotify(HWND self, bool gained) const;
    bool selectTree(HWND self, HTREEITEM item);
    bool expandTree(HWND self, HTREEITEM item, bool expand);
    // The mouse messages of lists, trees and list views (client coordinates in `lp`).
    LRESULT mouse(HWND self, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT listMouse(HWND self, UINT msg, Point p);
    LRESULT listViewMouse(HWND self, UINT msg, Point p);
    LRESULT treeMouse(HWND self, UINT msg, Point p);
    LRESULT comboMouse(HWND self, UINT msg, Point p);
    // A list view's click notification for the point, answering the parent's result.
    LRESULT itemActivate(HWND self, UINT code, Point p) const;
    // The owner draws one item afresh (WM_DRAWITEM) onto `onto`, or onto the control's own
    // surface when none is given; item -1 of a combo box is its selection field; false when the
    // control has no such item.
    bool drawItem(HWND self, int item, UINT action, Surface* onto = nullptr) const;
    // The owner draws the items whose state changed: the one left and the one taken.
    void drawChanged(HWND self, int left, int taken) const;
    ControlKind kind_;
    UINT style_;
    int limit_ = 0;
    int check_ = 0;
    // A button went down on the control and is not up yet.
    bool leftDown_ = false, rightDown_ = false;
    // A button is held down (drawn pushed).
    bool pushed_ = false;
};

}  // namespace plat::win
