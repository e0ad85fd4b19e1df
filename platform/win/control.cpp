/*
 * Gives the standard controls their behaviour through one class, whose object is the window
 * procedure of its control. A control is built by create, then driven either by messages through
 * windowProc or by direct calls such as click, select and setText, which act as the person would.
 * Most changes are stored first and then reported to the parent through notify. The parent's
 * handlers run inside those calls and may destroy the control, hence the IsWindow tests after
 * them. Row positions, hit tests and scrolling all start from scrollBars, and owner-drawn controls
 * send their drawing to the parent through drawItem.
 */
#include "win/control.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "text/cp1251.h"
#include "text/letter_case.h"
#include "win/gdi.h"
#include "win/msgbox.h"
#include "win/owner_draw.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/tree_layout.h"

namespace plat::win {

namespace detail {
// setText answers WM_SETTEXT and calls this, so it has to store the text without sending that
// message again.
void storeText(HWND hwnd, std::string text);
}

namespace {

struct StyleWord {
    const char* word;
    UINT bits;
};

// Template style words and the bits they stand for, per kind of control.
UINT controlStyle(const plat::res::ControlTemplate& t) {
    // Only the control's own style bits are gathered here; create adds the window bits such as
    // WS_VISIBLE and WS_GROUP.
    UINT s = 0;
    auto has = [&](const char* w) { return t.hasStyle(w); };
    switch (t.kind) {
        case ControlKind::Button:
        case ControlKind::PictureButton:
            s = has("default") ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            // Assigned rather than added: the button types are numbers that share the same bits,
            // so owner drawing replaces the default or plain type. The picture and multiline flags
            // are added afterwards and survive.
            if (has("ownerdraw")) s = BS_OWNERDRAW;
            if (t.kind == ControlKind::PictureButton || has("bitmap")) s |= BS_BITMAP;
            if (has("icon")) s |= BS_ICON;
            if (has("multiline")) s |= BS_MULTILINE;
            break;
        case ControlKind::Radio:
            // A manual button gets the type without automatic checking, so click only reports it
            // and leaves the check mark to the parent.
            s = has("manual") ? BS_RADIOBUTTON : BS_AUTORADIOBUTTON;
            if (has("multiline")) s |= BS_MULTILINE;
            break;
        case ControlKind::Check:
            s = has("3state") ? BS_AUTO3STATE : has("manual") ? BS_CHECKBOX : BS_AUTOCHECKBOX;
            if (has("multiline")) s |= BS_MULTILINE;
            break;
        case ControlKind::Group:
            s = BS_GROUPBOX;
            break;
        case ControlKind::Static:
            // The kind of static: one of them, the later words of the list taking precedence.
            for (const auto& [word, type] : {std::pair{"center", SS_CENTER},
                                             {"right", SS_RIGHT},
                                             {"leftnowordwrap", SS_LEFTNOWORDWRAP},
                                             {"simple", SS_SIMPLE},
                                             {"icon", SS_ICON},
                                             {"ownerdraw", SS_OWNERDRAW}})
                if (has(word)) s = (s & ~SS_TYPEMASK) | type;
            if (has("sunken")) s |= SS_SUNKEN;
            break;
        case ControlKind::Edit:
            s = ES_AUTOHSCROLL;
            if (has("multiline")) s |= ES_MULTILINE;
            if (has("readonly")) s |= ES_READONLY;
            if (has("number")) s |= ES_NUMBER;
            break;
        case ControlKind::Combo:
            // One combo type is chosen, with "dropdownlist" winning over "simple"; a template with
            // neither word gets an editable drop-down.
            s = has("dropdownlist") ? CBS_DROPDOWNLIST : has("simple") ? CBS_SIMPLE : CBS_DROPDOWN;
            if (has("sorted")) s |= CBS_SORT;
            if (has("ownerdraw")) s |= CBS_OWNERDRAWFIXED;
            break;
        case ControlKind::List:
            if (has("notify")) s |= LBS_NOTIFY;
            if (has("sorted")) s |= LBS_SORT;
            if (has("ownerdraw")) s |= LBS_OWNERDRAWFIXED;
            if (has("extendedsel")) s |= LBS_EXTENDEDSEL;
            if (has("multiplesel")) s |= LBS_MULTIPLESEL;
            break;
        case ControlKind::Tree:
            if (has("hasbuttons")) s |= TVS_HASBUTTONS;
            if (has("haslines")) s |= TVS_HASLINES;
            if (has("linesatroot")) s |= TVS_LINESATROOT;
            if (has("showselalways")) s |= TVS_SHOWSELALWAYS;
            if (has("nohscroll")) s |= TVS_NOHSCROLL;
            break;
        case ControlKind::ListView:
            if (has("report")) s |= LVS_REPORT;
            if (has("ownerdraw")) s |= LVS_OWNERDRAWFIXED;
            break;
        default:
            break;
    }
    return s;
}

bool isRadio(HWND h) {
    Control* c = controlOf(h);
    return c && c->kind() == ControlKind::Radio;
}

// The siblings of a radio button's group: from the nearest control at or before it that
// starts a group up to the next one that does.
std::vector<HWND> groupOf(HWND self) {
    // With siblings A (group), B, C and D (group), the group of B or C is A to C, and that of D
    // starts at D. Without a group start at or before the control, the range begins with the
    // parent's first child. The result may hold other kinds of controls, so click picks out the
    // radio buttons itself. The control must be among its parent's children.
    std::vector<HWND> sib = GetChildren(GetParent(self));
    std::size_t me = 0;
    while (me < sib.size() && sib[me] != self) ++me;
    std::size_t first = me;
    while (first > 0 && !(GetWindowLong(sib[first], GWL_STYLE) & WS_GROUP)) --first;
    std::size_t last = me + 1;
    while (last < sib.size() && !(GetWindowLong(sib[last], GWL_STYLE) & WS_GROUP)) ++last;
    return {sib.begin() + static_cast<std::ptrdiff_t>(first),
            sib.begin() + static_cast<std::ptrdiff_t>(last)};
}

bool isSorted(const Control& c) {
    return (c.kind() == ControlKind::Combo && (c.style() & CBS_SORT)) ||
           (c.kind() == ControlKind::List && (c.style() & LBS_SORT));
}

LRESULT copyOut(const std::string& s, WPARAM size, LPARAM buffer) {
    // WM_GETTEXT style: at most size - 1 characters and a zero.
    if (!buffer || size == 0) return 0;
    // With a size of 5, "control" is copied as "cont" and a zero, and the answer is 4: the zero is
    // not counted.
    std::size_t n = std::min<std::size_t>(s.size(), size - 1);
    std::memcpy(reinterpret_cast<char*>(buffer), s.data(), n);
    reinterpret_cast<char*>(buffer)[n] = '\0';
    return static_cast<LRESULT>(n);
}

// A null pointer in a message reads as an empty text, so the handlers can build strings from it
// without a test of their own.
const char* str(LPARAM p) {
    return p ? reinterpret_cast<const char*>(p) : "";
}

// The height of a line of the dialog font, as high as the platform's list boxes make their rows.
int dialogLineHeight() {
    // Should the font give no record, rows are 13 pixels high.
    LOGFONT font;
    return GetObject(dialogFont(), &font) ? fontMetrics(font).tmHeight : 13;
}

}  // namespace

HWND Control::create(HWND parent, const plat::res::ControlTemplate& t) {
    UINT ws = WS_CHILD | WS_VISIBLE;
    if (t.hasStyle("disabled")) ws |= WS_DISABLED;
    if (t.hasStyle("hidden")) ws &= ~WS_VISIBLE;
    if (t.hasStyle("group")) ws |= WS_GROUP;
    if (t.hasStyle("tabstop")) ws |= WS_TABSTOP;
    const std::span<const HWND> siblings = childrenOf(parent);
    // Read before the window is created, because afterwards the new control would itself be the
    // parent's last child. An up-down control takes this sibling as its buddy below.
    const HWND prev = siblings.empty() ? 0 : siblings.back();
    HWND h = create(parent, t.id, t.kind, t.text, controlStyle(t) | ws, t.limit);
    if (!h) return 0;
    Control* c = controlOf(h);
    c->picture = t.picture;
    // The template gives a position and a size, the rectangle holds edges: 10, 20, 50, 14 becomes
    // 10, 20, 60, 34.
    c->templateRect = Rect{t.x, t.y, t.x + t.cx, t.y + t.cy};
    // An up-down control pairs with an edit field only when that field comes directly before it in
    // the parent; otherwise its buddy stays unset here.
    if (t.kind == ControlKind::UpDown && prev && controlOf(prev) &&
        controlOf(prev)->kind() == ControlKind::Edit)
        c->updown.buddy = prev;
    return h;
}

HWND Control::create(HWND parent, int id, ControlKind kind, std::string_view text, UINT style,
                     int limit) {
    // The low 16 bits are the control's own style and are kept in the object; the high 16 bits are
    // window styles and go to the window alone.
    auto c = std::make_shared<Control>(kind, style & 0xFFFFu);
    c->setLimit(limit);
    // Set before the first item can be added, so that a sorted list is in order from the start.
    c->items.setSorted(isSorted(*c));
    CreateParams p;
    p.className = className(kind);
    p.style = style | WS_CHILD;
    // A hidden template control still carries WS_CHILD among its high bits, so this line does not
    // make it visible. Only callers that pass bare control bits get the default.
    if (!(style & 0xFFFF0000u)) p.style |= WS_VISIBLE;  // no window bits given: a visible control
    // The fields that hold rows are sunk in an edge of their own, outside their client area.
    if (kind == ControlKind::List || kind == ControlKind::Tree || kind == ControlKind::ListView)
        p.exStyle |= WS_EX_CLIENTEDGE;
    p.parent = parent;
    p.id = id;
    // The window receives a plain pointer. Until attachControl is given the shared one below, the
    // local variable alone keeps the object alive, and a failed creation frees it on return.
    p.proc = c.get();
    HWND h = CreateWindow(p);
    if (!h) return 0;
    attachControl(h, c);
    // The initial text is stored without a change notification, as at the platform's creation.
    std::string t(text);
    // A limit of 0 means no limit; a longer initial text is cut without a beep.
    if (c->limit_ > 0 && static_cast<int>(t.size()) > c->limit_)
        t.resize(static_cast<std::size_t>(c->limit_));
    detail::storeText(h, std::move(t));
    if (kind == ControlKind::List && !c->ownerDrawn()) c->itemHeight = dialogLineHeight();
    // Asks the owner for the row height, which needs the window, its id and its parent in place,
    // so it comes last. For controls that are not owner-drawn it does nothing.
    c->measureItems(h);
    return h;
}

// Raises the rows of a plain list box so that the box fits with a pixel to spare above and below.
// An owner-drawn list keeps the height its owner gave. The flag is also what lets toggleCheck act.
void Control::showCheckBoxes() {
    checkBoxes = true;
    if (kind_ == ControlKind::List && !ownerDrawn())
        itemHeight = std::max(dialogLineHeight(), kCheckBoxSize + 2);
}

// Five kinds share the class "Button", so the class name alone does not tell them apart; kindName
// does. With no default label, a compiler can warn when a kind lacks its case, and the last return
// is the fallback.
const char* Control::className(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::PictureButton:
        case ControlKind::Radio:
        case ControlKind::Check:
        case ControlKind::Group:
            return "Button";
        case ControlKind::Static:
            return "Static";
        case ControlKind::Edit:
            return "Edit";
        case ControlKind::UpDown:
            return "msctls_updown32";
        case ControlKind::Combo:
            return "ComboBox";
        case ControlKind::List:
            return "ListBox";
        case ControlKind::Tree:
            return "SysTreeView32";
        case ControlKind::ListView:
            return "SysListView32";
        case ControlKind::Tab:
            return "SysTabControl32";
    }
    return "Static";
}

// Push buttons and picture buttons share one name, while radio buttons, check boxes and group
// boxes have their own although their window class is the same.
const char* Control::kindName() const {
    switch (kind_) {
        case ControlKind::Button:
        case ControlKind::PictureButton:
            return "button";
        case ControlKind::Radio:
            return "radio";
        case ControlKind::Check:
            return "check";
        case ControlKind::Group:
            return "group";
        case ControlKind::Static:
            return "static";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::UpDown:
            return "updown";
        case ControlKind::Combo:
            return "combo";
        case ControlKind::List:
            return "list";
        case ControlKind::Tree:
            return "tree";
        case ControlKind::ListView:
            return "listview";
        case ControlKind::Tab:
            return "tab";
    }
    return "static";
}

// The button types are numbers within the mask, not flags, so the masked value is compared whole.
bool Control::isAutoCheck() const {
    UINT t = style_ & BS_TYPEMASK;
    return t == BS_AUTOCHECKBOX || t == BS_AUTO3STATE || t == BS_AUTORADIOBUTTON;
}

// Builds the text a person's typing would leave, character by character. In a number field limited
// to 3, "12a45" keeps "124" with one character filtered and one past the limit. The filter comes
// before the limit, so an unfit character in a full field counts as filtered. Nothing is returned
// when characters were typed and none was kept; empty input gives an empty text, which clears the
// field.
std::optional<Control::Typed> Control::typed(std::string_view text) const {
    const bool digitsOnly = kind_ == ControlKind::Edit && (style_ & ES_NUMBER);
    Typed t;
    for (const char ch : text) {
        // The window's filter sees the text the key would make: the selection replaced by what
        // was taken so far and the character.
        if ((digitsOnly && (ch < '0' || ch > '9')) ||
            (validator && !validator->IsValidInput(t.kept + ch))) {
            MessageBeep(0);
            ++t.filtered;
            continue;
        }
        // A full edit takes no more characters, and beeps at each, as the platform's does.
        if (limit_ > 0 && static_cast<int>(t.kept.size()) >= limit_) {
            MessageBeep(0);
            ++t.pastLimit;
            continue;
        }
        t.kept += ch;
    }
    // Typing nothing empties the selection, the whole text.
    if (t.kept.empty() && !text.empty()) return std::nullopt;
    return t;
}

namespace {

// "1 character", "4 characters".
std::string characters(int n) {
    return std::to_string(n) + (n == 1 ? " character" : " characters");
}

}  // namespace

// A person's text passes the read-only, filter and limit rules, and false means it was refused. A
// text set by code skips the validator, is silently cut to the limit and goes even into a
// read-only edit. The dropped pointer may be null; it is written only when characters were left
// out.
bool Control::setText(HWND self, std::string text, bool byPerson, std::string* dropped) {
    if (byPerson) {
        if (kind_ == ControlKind::Edit && (style_ & ES_READONLY)) return false;
        // The combo type sits in the two lowest style bits. A drop-down list has no field to type
        // in, so a person can only choose one of its items.
        if (kind_ == ControlKind::Combo && (style_ & 0x3) == CBS_DROPDOWNLIST) return false;
        std::optional<Typed> taken = typed(text);
        if (!taken) return false;
        // For the number field limited to 3 that was given "12a45", this builds: kept "124": 1
        // character filtered out, 1 character past its limit of 3.
        if (dropped && (taken->filtered || taken->pastLimit)) {
            *dropped = "kept \"" + plat::text::u8(taken->kept) + "\":";
            if (taken->filtered) *dropped += " " + characters(taken->filtered) + " filtered out";
            if (taken->filtered && taken->pastLimit) *dropped += ",";
            if (taken->pastLimit)
                *dropped += " " + characters(taken->pastLimit) + " past its limit of " +
                            std::to_string(limit_);
        }
        text = std::move(taken->kept);
    } else if (limit_ > 0 && static_cast<int>(text.size()) > limit_) {
        text.resize(static_cast<std::size_t>(limit_));
    }
    // Compared before the new text is stored. An EN_CHANGE handler that sets the same text again
    // therefore causes no further notification, which ends what would else be an endless round.
    bool changed = GetWindowText(self) != text;
    // A person leaves the caret after what was typed; a text set by code starts with it at 0.
    selStart = selEnd = byPerson ? static_cast<int>(text.size()) : 0;
    detail::storeText(self, text);
    // An edit reports a change from either source, a combo box only one made by a person. The text
    // and caret are already stored, so the handler reads the new state.
    if (kind_ == ControlKind::Edit && changed) notify(self, EN_CHANGE);
    if (kind_ == ControlKind::Combo && byPerson && changed) notify(self, CBN_EDITCHANGE);
    return true;
}

// Acts as one full press and release. The check mark changes before BN_CLICKED goes out, so the
// parent's handler reads the new state. Buttons of the manual types change nothing themselves.
// False means that the control is disabled and nothing was sent.
bool Control::click(HWND self) {
    if (!IsWindowEnabled(self)) return false;
    if (ownerDrawn() && (kind_ == ControlKind::Button || kind_ == ControlKind::PictureButton)) {
        // The button is drawn pushed while the mouse holds it, and up again when it lets go.
        pushed_ = true;
        drawItem(self, 0, ODA_SELECT);
        pushed_ = false;
        drawItem(self, 0, ODA_SELECT);
    }
    if (isAutoCheck()) {
        if (kind_ == ControlKind::Radio) {
            // The other radio buttons of the group are unchecked directly, without a notification
            // for them; the parent hears only of the button clicked.
            for (HWND h : groupOf(self))
                if (h != self && isRadio(h)) controlOf(h)->setCheck(BST_UNCHECKED);
            check_ = BST_CHECKED;
        } else if ((style_ & BS_TYPEMASK) == BS_AUTO3STATE) {
            // The three states follow one another: unchecked 0, checked 1, indeterminate 2, then 0
            // again.
            check_ = (check_ + 1) % 3;
        } else {
            check_ = check_ ? BST_UNCHECKED : BST_CHECKED;
        }
    }
    notify(self, BN_CLICKED);
    return true;
}

// The index means an item for lists, combo boxes and tabs, a row for list views, and a place among
// the shown rows for trees. For an up-down control it is the new position itself. False means that
// there is no such item or that the parent forbade the change.
bool Control::select(HWND self, int index) {
    switch (kind_) {
        case ControlKind::List:
        case ControlKind::Combo: {
            if (!items.valid(index)) return false;
            // Kept for the redraw below, which also has to show the former item without its
            // highlight.
            const int old = items.current();
            items.setCurrent(index);
            if (kind_ == ControlKind::List) toggleCheck(index);
            if (kind_ == ControlKind::List && (style_ & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL))) {
                // Choosing leaves this item as the only selected one, also in a list of the
                // multiple type; a mouse click there toggles the item instead.
                for (int i = 0; i < items.count(); ++i) items.at(i).selected = i == index;
            }
            if (kind_ == ControlKind::Combo) {
                // The person's choice closes the dropped list.
                detail::storeText(self, items.at(index).text);
                // The list closes before the choice is reported, so CBN_CLOSEUP comes before
                // CBN_SELCHANGE, and the redraw that follows touches only the field.
                if (dropped) showDropDown(self, false);
                drawChanged(self, old, index);
                notify(self, CBN_SELCHANGE);
                notify(self, CBN_SELENDOK);
            } else {
                // The item chosen comes into view.
                if (!ensureVisible(self, index)) drawChanged(self, old, index);
                if (style_ & LBS_NOTIFY) notify(self, LBN_SELCHANGE);
            }
            return true;
        }
        case ControlKind::Tab: {
            if (!items.valid(index)) return false;
            NMHDR h{self, static_cast<std::uintptr_t>(GetDlgCtrlID(self)), TCN_SELCHANGING};
            // A nonzero answer to TCN_SELCHANGING keeps the present tab, and TCN_SELCHANGE is then
            // not sent.
            if (notify(self, h)) return false;
            items.setCurrent(index);
            h.code = TCN_SELCHANGE;
            notify(self, h);
            return true;
        }
        case ControlKind::Tree: {
            // Items under a closed parent are not counted, so the same index can mean another item
            // once something is opened or closed.
            auto shown = tree.walk(true);
            if (index < 0 || index >= static_cast<int>(shown.size())) return false;
            return selectTree(self, shown[static_cast<std::size_t>(index)]);
        }
        case ControlKind::ListView: {
            if (index < 0 || index >= static_cast<int>(rows.rows.size())) return false;
            int old = rows.selectedRow();
            rows.select(index);
            NMLISTVIEW nm;
            nm.hdr = {self, static_cast<std::uintptr_t>(GetDlgCtrlID(self)), LVN_ITEMCHANGED};
            nm.iItem = index;
            nm.uNewState = ListViewItems::LVIS_SELECTED | ListViewItems::LVIS_FOCUSED;
            // For a row that was selected already, the old and new states are equal, by which a
            // handler can tell that nothing moved.
            nm.uOldState = old == index ? nm.uNewState : 0;
            notify(self, nm.hdr);
            // The row chosen comes into view; the rows whose state changed are drawn afresh.
            if (!IsWindow(self)) return true;
            if (!ensureVisible(self, index)) drawChanged(self, old, index);
            return true;
        }
        case ControlKind::UpDown:
            // No index is refused here: setPosition brings a value outside the range back to its
            // nearer end.
            setPosition(self, index, true);
            return true;
        default:
            return false;
    }
}

// The item changes between the two notifications: during TVN_SELCHANGING the tree still has the
// old selection and a nonzero answer keeps it, while during TVN_SELCHANGED the new one is in
// place. The item itself is not scrolled into view.
bool Control::selectTree(HWND self, HTREEITEM item) {
    NMTREEVIEW nm;
    nm.hdr = {self, static_cast<std::uintptr_t>(GetDlgCtrlID(self)), TVN_SELCHANGING};
    nm.itemOld = tree.selected;
    nm.itemNew = item;
    if (notify(self, nm.hdr)) return false;
    tree.selected = item;
    nm.hdr.code = TVN_SELCHANGED;
    notify(self, nm.hdr);
    return true;
}

// Compares the first column without regard to case and takes the first match, or gives -1.
int Control::rowOfText(std::string_view text) const {
    for (std::size_t i = 0; i < rows.rows.size(); ++i)
        if (plat::text::equalsNoCase(rows.text(static_cast<int>(i), 0), text))
            return static_cast<int>(i);
    return -1;
}

// A tree item is selected by its handle, since select counts only the shown rows. The other kinds
// turn the text into an index and go through select, with its notifications and redraws.
bool Control::selectText(HWND self, std::string_view text) {
    if (kind_ == ControlKind::Tree) {
        HTREEITEM h = tree.findText(text);
        return h && selectTree(self, h);
    }
    if (kind_ == ControlKind::ListView) {
        const int row = rowOfText(text);
        return row >= 0 && select(self, row);
    }
    const int i = itemOfText(self, text);
    return i >= 0 && select(self, i);
}

// Stored texts are searched first. Only when that fails does an owner-drawn control have its items
// without a text drawn one after another, and the text found in the drawing compared. That sends
// the parent a WM_DRAWITEM for each such item up to the match, so a miss in a long list costs a
// drawing of them all.
int Control::itemOfText(HWND self, std::string_view text) const {
    int i = items.findExact(text);
    if (i < 0 && ownerDrawn())
        for (int k = 0; k < items.count() && i < 0; ++k)
            if (items.at(k).text.empty() && plat::text::equalsNoCase(drawnText(self, k), text))
                i = k;
    return i;
}

// With an empty text the index decides, otherwise the text alone does and the index is ignored. An
// up-down control has any position but no named items.
bool Control::hasItem(HWND self, int index, std::string_view text) const {
    switch (kind_) {
        case ControlKind::List:
        case ControlKind::Combo:
        case ControlKind::Tab:
            return text.empty() ? items.valid(index) : itemOfText(self, text) >= 0;
        case ControlKind::Tree:
            return text.empty() ? index >= 0 && index < static_cast<int>(tree.walk(true).size())
                                : tree.findText(text) != 0;
        case ControlKind::ListView:
            return text.empty() ? index >= 0 && index < static_cast<int>(rows.rows.size())
                                : rowOfText(text) >= 0;
        case ControlKind::UpDown:
            return text.empty();
        default:
            return false;
    }
}

void Control::setPosition(HWND self, int pos, bool byPerson) {
    // The range may be given upside down. With lo 10 and hi 0 the limits become 0 and 10, and a
    // position of 15 is stored as 10; clamping needs them in order.
    int lo = std::min(updown.lo, updown.hi), hi = std::max(updown.lo, updown.hi);
    updown.pos = std::clamp(pos, lo, hi);
    // The buddy may have been destroyed since it was set, so its handle is tested first. It gets
    // the number as a text set by code, past its validator, and reports EN_CHANGE to its own
    // parent if the text differs.
    if (updown.buddy && IsWindow(updown.buddy)) {
        if (Control* b = controlOf(updown.buddy))
            b->setText(updown.buddy, std::to_string(updown.pos), false);
    }
    (void)byPerson;
}

// ---- the mouse on the rows

namespace {

Point pointOf(LPARAM lp) {
    const auto packed = static_cast<std::uintptr_t>(lp);
    // The halves are read as signed 16-bit numbers, so a point left of or above the client area
    // stays negative: 0xFFFF is -1, not 65535.
    return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

LPARAM packedPoint(Point p) {
    // The reverse of pointOf. The mask keeps a negative x from spilling into y: the point -1, 5
    // becomes 0x0005FFFF.
    return static_cast<LPARAM>((static_cast<std::uint32_t>(p.y & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(p.x & 0xFFFF));
}

// A right click that nobody took asks for the context menu at the point, on the screen.
void askForContextMenu(HWND self, Point p) {
    SendMessage(self, WM_CONTEXTMENU, static_cast<WPARAM>(self),
                packedPoint(ClientToScreen(self, p)));
}

}  // namespace

// For buttons and statics owner drawing is a type, compared within its mask; for the kinds with
// rows it is a flag of its own. Kinds that answer false here are skipped by drawItem, paint and
// measureItems.
bool Control::ownerDrawn() const {
    switch (kind_) {
        case ControlKind::List:
            return (style_ & LBS_OWNERDRAWFIXED) != 0;
        case ControlKind::ListView:
            return (style_ & LVS_OWNERDRAWFIXED) != 0;
        case ControlKind::Combo:
            return (style_ & CBS_OWNERDRAWFIXED) != 0;
        case ControlKind::Button:
        case ControlKind::PictureButton:
            return (style_ & BS_TYPEMASK) == BS_OWNERDRAW;
        case ControlKind::Static:
            return (style_ & SS_TYPEMASK) == SS_OWNERDRAW;
        default:
            return false;
    }
}

namespace {

// These kinds are drawn item by item. An owner-drawn button or static is drawn whole, as item 0.
bool hasItems(ControlKind kind) {
    return kind == ControlKind::List || kind == ControlKind::ListView || kind == ControlKind::Combo;
}

}  // namespace

// Sends the parent the present height and takes back whatever stands in the record afterwards, so
// a parent that does not answer leaves the height as it was, within the bounds of 1 and 255.
void Control::measureItems(HWND self) {
    if (!ownerDrawn() || !hasItems(kind_)) return;
    const HWND parent = GetParent(self);
    if (!parent) return;
    MEASUREITEMSTRUCT m;
    m.CtlType = kind_ == ControlKind::List       ? ODT_LISTBOX
                : kind_ == ControlKind::ListView ? ODT_LISTVIEW
                                                 : ODT_COMBOBOX;
    m.CtlID = static_cast<UINT>(GetDlgCtrlID(self));
    m.itemWidth = static_cast<UINT>(std::max(0, GetClientRect(self).width()));
    // A reference, so the clamped answer below lands in the field that this kind uses for its
    // rows.
    int& height = kind_ == ControlKind::ListView ? rows.rowHeight : itemHeight;
    m.itemHeight = static_cast<UINT>(height);
    SendMessage(parent, WM_MEASUREITEM, static_cast<WPARAM>(m.CtlID), reinterpret_cast<LPARAM>(&m));
    // A height of nothing would hold no row: at least one pixel, at most a list's 255.
    if (IsWindow(self)) height = std::clamp(static_cast<int>(m.itemHeight), 1, 255);
}

Rect Control::comboFieldRect(HWND self) const {
    // The field a line high, its drop button at the right; the owner draws inside its edge.
    const Rect client = GetClientRect(self);
    const int h = std::min(client.height(), kComboFieldHeight);
    return {3, 3, std::max(3, client.width() - 3 - kComboButtonWidth), std::max(3, h - 3)};
}

// In the combo box's client coordinates. Three items of 16 pixels need 50, two of them for the
// frame, unless the client area ends sooner. An empty list still has the height of one row.
Rect Control::comboListRect(HWND self) const {
    const Rect client = GetClientRect(self);
    const int top = std::min(client.height(), kComboFieldHeight);
    const int rowsHigh = std::max(1, items.count()) * std::max(1, itemHeight);
    return {0, top, client.width(), std::min(client.bottom, top + rowsHigh + 2)};
}

// In the coordinates of the dropped list's own surface, not of the combo box: comboMouse and
// rowPoint add the list's top and one pixel of frame. With dropTop 2 and rows of 16 pixels, item 5
// lies from 48 to 64.
Rect Control::comboItemRect(HWND self, int index) const {
    // The dropped list's client area lies inside its one-pixel frame, left of its scroll bar
    // when it has more items than it shows.
    const int h = std::max(1, itemHeight);
    const int y = (index - dropTop) * h;
    const Rect list = comboListRect(self);
    const bool scrolls = items.count() * h > list.height() - 2;
    return {0, y, std::max(0, list.width() - 2 - (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0)),
            y + h};
}

// Fills in the drawing record for one item and has the parent draw it through WM_DRAWITEM. Item -1
// is a combo box's selection field. False means nothing was sent: the control is not owner-drawn,
// has no parent or has no such item, so callers may pass the -1 of an empty selection. With onto
// given, the drawing goes there instead of the control's surface.
bool Control::drawItem(HWND self, int item, UINT action, Surface* onto) const {
    if (!ownerDrawn()) return false;
    const HWND parent = GetParent(self);
    if (!parent) return false;
    DRAWITEMSTRUCT d;
    d.CtlID = static_cast<UINT>(GetDlgCtrlID(self));
    d.itemID = static_cast<UINT>(item);
    d.itemAction = action;
    d.hwndItem = self;
    const bool focused = GetFocus() == self;
    const bool disabled = !IsWindowEnabled(self);
    Surface* surface = onto ? onto : &surfaceOf(self);
    switch (kind_) {
        case ControlKind::List: {
            if (!items.valid(item)) return false;
            d.CtlType = ODT_LISTBOX;
            const bool multiple = (style_ & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
            // In a list with multiple selection each item carries its own mark; otherwise the
            // current item is the selected one. The focus follows the current item in both.
            if (multiple ? items.at(item).selected : items.current() == item)
                d.itemState |= ODS_SELECTED;
            if (focused && items.current() == item) d.itemState |= ODS_FOCUS;
            d.rcItem = listItemRect(self, item);
            d.itemData = static_cast<std::uintptr_t>(items.at(item).data);
            break;
        }
        case ControlKind::ListView: {
            if (item < 0 || item >= static_cast<int>(rows.rows.size())) return false;
            d.CtlType = ODT_LISTVIEW;
            const unsigned state = rows.rows[static_cast<std::size_t>(item)].state;
            if (state & ListViewItems::LVIS_SELECTED) d.itemState |= ODS_SELECTED;
            if (focused && (state & ListViewItems::LVIS_FOCUSED)) d.itemState |= ODS_FOCUS;
            // Column -1 asks for the whole row.
            d.rcItem = rows.cellRect(item, -1, scrollBars(self).rows.width());
            d.itemData =
                static_cast<std::uintptr_t>(rows.rows[static_cast<std::size_t>(item)].data);
            break;
        }
        case ControlKind::Combo: {
            d.CtlType = ODT_COMBOBOX;
            if (item == -1) {
                // The selection field shows the current item; it is highlighted while the combo
                // box has the focus and its list is not dropped.
                const int current = items.current();
                // Without a current item the id becomes -1 as an unsigned number, which the
                // parent's drawing code has to expect for an empty field.
                d.itemID = static_cast<UINT>(items.valid(current) ? current : -1);
                d.itemState = ODS_COMBOBOXEDIT;
                if (focused && !dropped) d.itemState |= ODS_SELECTED | ODS_FOCUS;
                d.rcItem = comboFieldRect(self);
                if (items.valid(current))
                    d.itemData = static_cast<std::uintptr_t>(items.at(current).data);
            } else {
                if (!items.valid(item)) return false;
                if (items.current() == item) d.itemState |= ODS_SELECTED;
                if (focused && items.current() == item) d.itemState |= ODS_FOCUS;
                d.rcItem = comboItemRect(self, item);
                d.itemData = static_cast<std::uintptr_t>(items.at(item).data);
                // Dropped items have a surface apart from the field's, so their coordinates start
                // inside the list's frame.
                if (!onto) surface = &surfaceOf(self, SurfacePart::DroppedList);
            }
            break;
        }
        case ControlKind::Button:
        case ControlKind::PictureButton:
            if (item != 0) return false;
            d.CtlType = ODT_BUTTON;
            if (pushed_) d.itemState |= ODS_SELECTED;
            if (focused) d.itemState |= ODS_FOCUS;
            d.rcItem = GetClientRect(self);
            break;
        case ControlKind::Static:
            if (item != 0) return false;
            d.CtlType = ODT_STATIC;
            d.rcItem = GetClientRect(self);
            break;
        default:
            return false;
    }
    if (disabled) d.itemState |= ODS_DISABLED;
    // The context has to live across the call below, because the parent draws through its handle.
    const DrawingContext dc(*surface, dialogFont());
    d.hDC = dc.handle();
    SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(d.CtlID), reinterpret_cast<LPARAM>(&d));
    return true;
}

// Redraws just the item that lost the selection and the one that took it; either may be -1 for
// none. A combo box also redraws its field, and its rows only while the list is dropped.
void Control::drawChanged(HWND self, int left, int taken) const {
    if (!ownerDrawn() || !IsWindow(self)) return;
    if (kind_ == ControlKind::Combo) {
        drawItem(self, -1, ODA_DRAWENTIRE);
        if (!dropped) return;
    }
    // Only what is in view is drawn.
    const auto inView = [&](int item) {
        if (kind_ == ControlKind::Combo) return true;
        const Rect area = scrollBars(self).rows;
        const Rect r = kind_ == ControlKind::List ? listItemRect(self, item)
                                                  : rows.cellRect(item, -1, area.width());
        // A row partly in view counts. A rectangle without height is no row and is left out.
        return r.height() > 0 && r.top < area.bottom && r.bottom > area.top;
    };
    // When both are the same item, it is drawn once, by the next line.
    if (left != taken && left >= 0 && inView(left)) drawItem(self, left, ODA_SELECT);
    if (taken >= 0 && inView(taken)) drawItem(self, taken, ODA_SELECT);
}

// Draws an owner-drawn control anew from a cleared surface; for other controls it does nothing and
// answers false. It reads topIndex, dropTop and dropped, so callers change those first.
bool Control::paint(HWND self) const {
    if (!ownerDrawn() || !IsWindow(self)) return false;
    surfaceOf(self).clear();
    switch (kind_) {
        case ControlKind::List:
        case ControlKind::ListView: {
            // The rows in view, from the first shown, with their own item numbers; the rows'
            // part of the client area ends at the scroll bar.
            const Rect area = scrollBars(self).rows;
            const bool list = kind_ == ControlKind::List;
            const int count = list ? items.count() : static_cast<int>(rows.rows.size());
            for (int i = std::max(0, list ? topIndex : rows.topIndex); i < count; ++i) {
                const Rect r = list ? listItemRect(self, i) : rows.cellRect(i, -1, area.width());
                // The first row that starts below the area ends the loop, so a long list costs
                // only the rows it shows. A last row that is cut off is still drawn.
                if (r.top >= area.bottom) break;
                drawItem(self, i, ODA_DRAWENTIRE);
            }
            break;
        }
        case ControlKind::Combo: {
            drawItem(self, -1, ODA_DRAWENTIRE);
            // Cleared even when the list is closed, so that no items of an earlier opening stay on
            // its surface.
            surfaceOf(self, SurfacePart::DroppedList).clear();
            if (!dropped) break;
            // Two pixels of the list's height are its frame; item positions are counted inside it.
            const int visible = comboListRect(self).height() - 2;
            for (int i = dropTop; i < items.count(); ++i) {
                if (comboItemRect(self, i).top >= visible) break;
                drawItem(self, i, ODA_DRAWENTIRE);
            }
            break;
        }
        default:
            drawItem(self, 0, ODA_DRAWENTIRE);
            break;
    }
    return true;
}

// Draws one item onto a surface of its own and leaves the control's picture untouched. The item
// need not be in view. For a combo box, item -1 gives the field.
std::optional<Surface> Control::paintItem(HWND self, int item) const {
    if (!hasItems(kind_)) return std::nullopt;
    Surface drawn;
    if (!drawItem(self, item, ODA_DRAWENTIRE, &drawn)) return std::nullopt;
    return drawn;
}

// Reads an item's text back from what its parent draws, for items that hold no text themselves.
// Empty when the item cannot be drawn.
std::string Control::drawnText(HWND self, int item) const {
    const std::optional<Surface> drawn = paintItem(self, item);
    return drawn ? drawnName(*drawn, item) : std::string();
}

// A simple combo box has no list to open or close, and asking for the state it already has sends
// nothing.
void Control::showDropDown(HWND self, bool show) {
    if (kind_ != ControlKind::Combo || (style_ & 0x3) == CBS_SIMPLE || dropped == show) return;
    if (show) {
        // Sent before the list opens, so the parent can still fill it. The number of visible items
        // and the top one are worked out from what it holds afterwards.
        notify(self, CBN_DROPDOWN);
        if (!IsWindow(self)) return;
        // The list opens with the current item in sight.
        const int visible =
            std::max(1, (comboListRect(self).height() - 2) / std::max(1, itemHeight));
        // Puts the current item on the last visible row where it can. With item 9 current and 4
        // visible, the list starts at 6; with none current, the result is below zero and becomes
        // 0.
        dropTop = std::clamp(items.current() - visible + 1, 0, std::max(0, items.count() - 1));
    }
    dropped = show;
    if (ownerDrawn()) paint(self);
    if (!show) notify(self, CBN_CLOSEUP);
}

// Works out from the present content which scroll bars are needed and what room they leave the
// rows. Nothing is stored, so the answer follows a change of items or size at once. Kinds without
// scrolling rows get their whole client area.
Control::Bars Control::scrollBars(HWND self) const {
    Bars b;
    const Rect client = GetClientRect(self);
    b.rows = client;
    const int across = GetSystemMetrics(SM_CXVSCROLL), down = GetSystemMetrics(SM_CYHSCROLL);
    switch (kind_) {
        case ControlKind::List:
            // Ten rows of 16 pixels need 160, so a client area 150 high gets a bar and one 160
            // high does not.
            b.vertical = items.count() * std::max(1, itemHeight) > client.height();
            break;
        case ControlKind::ListView: {
            const int header = rows.columns.empty() ? 0 : rows.headerHeight;
            b.vertical = static_cast<int>(rows.rows.size()) * std::max(1, rows.rowHeight) >
                         client.height() - header;
            break;
        }
        case ControlKind::Tree: {
            const int count = static_cast<int>(tree.walk(true).size());
            const int widest = (style_ & TVS_NOHSCROLL) ? 0 : treeWidestRow(tree, style_);
            // Each bar takes its room from the other's way: a second look settles both.
            for (int look = 0; look < 2; ++look) {
                // Take a client area of 100 by 100, bars of 17, rows 90 high in sum and 120 wide.
                // The first look finds only the horizontal bar; that leaves 83 for the rows, so
                // the second look adds the vertical one.
                b.vertical = count * std::max(1, tree.rowHeight) >
                             client.height() - (b.horizontal ? down : 0);
                b.horizontal = widest > client.width() - (b.vertical ? across : 0);
            }
            break;
        }
        default:
            return b;
    }
    // A control narrower than its bar is left with rows of no width rather than a negative one.
    if (b.vertical) b.rows.right = std::max(b.rows.left, b.rows.right - across);
    if (b.horizontal) b.rows.bottom = std::max(b.rows.top, b.rows.bottom - down);
    return b;
}

// Counts whole rows: an area of 100 pixels holds 6 rows of 16. At least 1 is given even for a tiny
// control, so that scrolling by this count can still reach the last row.
int Control::rowsShown(HWND self) const {
    const Rect area = scrollBars(self).rows;
    switch (kind_) {
        case ControlKind::List:
            return std::max(1, area.height() / std::max(1, itemHeight));
        case ControlKind::ListView:
            return std::max(1, (area.height() - (rows.columns.empty() ? 0 : rows.headerHeight)) /
                                   std::max(1, rows.rowHeight));
        case ControlKind::Tree:
            return std::max(1, area.height() / std::max(1, tree.rowHeight));
        default:
            return 1;
    }
}

namespace {

// The first shown row of a list box, list view or tree, and the number of its rows.
int* firstShown(Control& c) {
    // Gives a pointer so that scrollTo can read and change the value for the three scrolling kinds
    // alike. A combo box is not among them; its dropped list keeps dropTop.
    switch (c.kind()) {
        case ControlKind::List:
            return &c.topIndex;
        case ControlKind::ListView:
            return &c.rows.topIndex;
        case ControlKind::Tree:
            return &c.tree.topIndex;
        default:
            return nullptr;
    }
}

int rowCount(const Control& c) {
    switch (c.kind()) {
        case ControlKind::List:
            return c.items.count();
        case ControlKind::ListView:
            return static_cast<int>(c.rows.rows.size());
        case ControlKind::Tree:
            // Only the shown items count, since a tree's top index is a place among those.
            return static_cast<int>(c.tree.walk(true).size());
        default:
            return 0;
    }
}

}  // namespace

// True means that the top row changed and an owner-drawn control has been painted whole, so
// callers need not redraw single rows.
bool Control::scrollTo(HWND self, int row) {
    int* top = firstShown(*this);
    if (!top) return false;
    // The top row stops where the last page is full: with 20 rows and 6 shown it is at most 14, so
    // asking for 18 gives 14.
    const int last = std::max(0, rowCount(*this) - rowsShown(self));
    const int to = std::clamp(row, 0, last);
    if (to == *top) return false;
    *top = to;
    // The rows that came into view are drawn by the owner of an owner-drawn list.
    paint(self);
    return true;
}

// Scrolls no further than needed and answers true when it did, as scrollTo does. A row that is
// missing or already in view changes nothing.
bool Control::ensureVisible(HWND self, int row) {
    const int* top = firstShown(*this);
    if (!top || row < 0 || row >= rowCount(*this)) return false;
    const int shown = rowsShown(self);
    if (row < *top) return scrollTo(self, row);
    // A row below the view becomes the lowest one shown: with 6 shown, row 9 puts the top at 4.
    if (row >= *top + shown) return scrollTo(self, row - shown + 1);
    return false;
}

// Rows above the first shown get a negative top. The width leaves out the scroll bar.
Rect Control::listItemRect(HWND self, int index) const {
    const int h = std::max(1, itemHeight);
    const int y = (index - topIndex) * h;
    return Rect{0, y, scrollBars(self).rows.width(), y + h};
}

// The test against the rows' area comes first, so a click on the scroll bar hits no item and the
// division sees no negative height. The blank space below the last item gives -1.
int Control::listItemAt(HWND self, Point p) const {
    if (!scrollBars(self).rows.contains(p)) return -1;
    const int index = topIndex + p.y / std::max(1, itemHeight);
    return items.valid(index) ? index : -1;
}

HTREEITEM Control::treeItemAt(HWND self, Point p) const {
    if (!scrollBars(self).rows.contains(p) || tree.rowHeight <= 0) return 0;
    // This list begins with the top row in view, so the row under the point is its index as it
    // stands. Where in the row the point lies does not matter; handle 0 means no item.
    const std::vector<HTREEITEM> shown = tree.visibleFromTop();
    const std::size_t row = static_cast<std::size_t>(p.y / tree.rowHeight);
    return row < shown.size() ? shown[row] : 0;
}

// Finds a point in the client area at which a mouse message hits the given row and column. Row -1
// asks for the blank place below the last row, or for a combo box's field. Looking for a row may
// scroll the control, so this changes its state. Nothing is returned when the row or column does
// not exist or has no size.
std::optional<Point> Control::rowPoint(HWND self, int row, int column) {
    const Rect client = GetClientRect(self);
    if (client.width() <= 0 || client.height() <= 0) return std::nullopt;
    // A row out of view is scrolled into view first, as the person would.
    if (row >= 0 && (column == 0 || kind_ == ControlKind::ListView) && row < rowCount(*this))
        ensureVisible(self, row);
    const int width = scrollBars(self).rows.width();
    switch (kind_) {
        case ControlKind::List: {
            if (column != 0 || row >= items.count()) return std::nullopt;
            const Rect r = listItemRect(self, row < 0 ? items.count() : row);
            return Point{width / 2, r.top + r.height() / 2};
        }
        case ControlKind::Tree: {
            const std::vector<HTREEITEM> shown = tree.walk(true);
            const int count = static_cast<int>(shown.size());
            if (column != 0 || row >= count || tree.rowHeight <= 0) return std::nullopt;
            const int rh = tree.rowHeight;
            // With 5 rows of 16 pixels from top row 0, the blank place is at 88, the middle of the
            // row that would come next.
            if (row < 0) return Point{width / 2, (count - tree.topIndex) * rh + rh / 2};
            // Two pixels into the text, so that the point falls on the label and not on the indent
            // before it; in a narrow tree it is held inside the rows' width.
            const int x = treeTextLeft(tree, style_, shown[static_cast<std::size_t>(row)]) + 2;
            return Point{std::min(x, width - 1), (row - tree.topIndex) * rh + rh / 2};
        }
        case ControlKind::Combo: {
            // Row -1 is the field; a row of the dropped list while it is dropped, scrolled into
            // it first.
            if (column != 0 || row >= items.count()) return std::nullopt;
            const Rect field = comboFieldRect(self);
            if (row < 0)
                return Point{(field.left + field.right) / 2, (field.top + field.bottom) / 2};
            if (!dropped) return std::nullopt;
            const Rect list = comboListRect(self);
            const int fits = std::max(1, (list.height() - 2) / std::max(1, itemHeight));
            // The dropped list has no part in ensureVisible, so it is scrolled here by the same
            // rule: up to the row, or down until the row is the last that fits.
            if (row < dropTop) dropTop = row;
            if (row >= dropTop + fits) dropTop = row - fits + 1;
            const Rect r = comboItemRect(self, row);
            // One pixel for the frame turns the item's place within the list into the combo box's
            // coordinates.
            return Point{list.left + 1 + std::min(4, r.width() / 2),
                         list.top + 1 + (r.top + r.bottom) / 2};
        }
        case ControlKind::ListView: {
            const int columns = std::max<int>(1, static_cast<int>(rows.columns.size()));
            const int count = static_cast<int>(rows.rows.size());
            if (column >= columns || row >= count || rows.rowHeight <= 0) return std::nullopt;
            const int left = rows.columnLeft(column, width), w = rows.columnWidth(column, width);
            if (w <= 0) return std::nullopt;
            const int header = rows.columns.empty() ? 0 : rows.headerHeight;
            const int rh = rows.rowHeight;
            if (row < 0) return Point{left + w / 2, header + (count - rows.topIndex) * rh + rh / 2};
            const Rect cell = rows.cellRect(row, column, width);
            // Four pixels into the cell, or its middle when the column is narrower than eight.
            return Point{cell.left + std::min(4, w / 2), cell.top + rh / 2};
        }
        default:
            return std::nullopt;
    }
}

// Does nothing for a list without check boxes. A state other than checked becomes checked. The
// callback runs last and reads the new state.
void Control::toggleCheck(int index) {
    if (!checkBoxes || !items.valid(index)) return;
    ItemList::Item& item = items.at(index);
    item.check = item.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    if (checkToggled) checkToggled(index);
}

// The kinds with rows are given only the point, not the key flags in wp, so Shift and Ctrl have no
// effect on what a click selects.
LRESULT Control::mouse(HWND self, UINT msg, WPARAM wp, LPARAM lp) {
    const Point p = pointOf(lp);
    switch (kind_) {
        case ControlKind::List:
            return listMouse(self, msg, p);
        case ControlKind::ListView:
            return listViewMouse(self, msg, p);
        case ControlKind::Tree:
            return treeMouse(self, msg, p);
        case ControlKind::Combo:
            return comboMouse(self, msg, p);
        default:
            return DefWindowProc(self, msg, wp, lp);
    }
}

LRESULT Control::comboMouse(HWND self, UINT msg, Point p) {
    if (msg != WM_LBUTTONDOWN) return DefWindowProc(self, msg, 0, packedPoint(p));
    // A click on the field drops the list or closes it; a click on an item of the dropped list
    // chooses it.
    const Rect list = comboListRect(self);
    if (dropped && list.contains(p)) {
        // One pixel is taken off for the frame. With the list's top at 21 and rows of 16, a click
        // at y 40 is 18 pixels in and hits the second shown item. Below the last item nothing is
        // chosen and the list stays open.
        const int index = dropTop + (p.y - list.top - 1) / std::max(1, itemHeight);
        if (items.valid(index)) select(self, index);
        return 0;
    }
    if ((style_ & 0x3) != CBS_SIMPLE && p.y < list.top) showDropDown(self, !dropped);
    return 0;
}

// The selection changes when the button goes down, but the parent is told when it comes up.
LRESULT Control::listMouse(HWND self, UINT msg, Point p) {
    switch (msg) {
        case WM_LBUTTONDOWN: {
            const int index = listItemAt(self, p);
            // A press beside the items is not remembered, so its release reports nothing either.
            if (index < 0) return 0;
            leftDown_ = true;
            const int old = items.current();
            if (style_ & LBS_MULTIPLESEL) {
                // The multiple type toggles the item under the mouse and leaves the others; the
                // extended type, below, selects this one alone.
                items.at(index).selected = !items.at(index).selected;
            } else if (style_ & LBS_EXTENDEDSEL) {
                for (int i = 0; i < items.count(); ++i) items.at(i).selected = i == index;
            }
            items.setCurrent(index);
            toggleCheck(index);
            // Either call draws nothing if the list is not owner-drawn, and an old index of -1 is
            // refused there.
            if (old != index) drawItem(self, old, ODA_SELECT);
            drawItem(self, index, ODA_SELECT);
            return 0;
        }
        case WM_LBUTTONUP:
            // The selection is told when the button comes up, also when it stayed where it was.
            if (std::exchange(leftDown_, false) && (style_ & LBS_NOTIFY) && items.count() > 0)
                notify(self, LBN_SELCHANGE);
            return 0;
        // This does not mark the button as down, so the release after a double click sends no
        // second LBN_SELCHANGE.
        case WM_LBUTTONDBLCLK:
            if (style_ & LBS_NOTIFY) notify(self, LBN_DBLCLK);
            return 0;
        default:
            return DefWindowProc(self, msg, 0, packedPoint(p));
    }
}

// Reports a mouse event with the row and column under the point. Beside the rows the item is -1
// and the column 0. The parent's answer is returned, because for a right click it decides about
// the context menu.
LRESULT Control::itemActivate(HWND self, UINT code, Point p) const {
    NMITEMACTIVATE nm;
    nm.hdr = {self, static_cast<std::uintptr_t>(GetDlgCtrlID(self)), code};
    rows.hitTest(p, scrollBars(self).rows.width(), &nm.iItem, &nm.iSubItem);
    if (nm.iItem < 0) nm.iSubItem = 0;
    nm.ptAction = p;
    if (nm.iItem >= 0) nm.lParam = rows.rows[static_cast<std::size_t>(nm.iItem)].data;
    return notify(self, nm.hdr);
}

LRESULT Control::listViewMouse(HWND self, UINT msg, Point p) {
    // Brings the selection to the row under the point. A row that is both selected and focused is
    // left alone, so clicking it again sends no LVN_ITEMCHANGED. With keepSelected, being selected
    // is enough.
    const auto selectUnder = [&](bool keepSelected) {
        int row = -1, column = -1;
        rows.hitTest(p, scrollBars(self).rows.width(), &row, &column);
        const int old = rows.selectedRow();
        if (row >= 0 && keepSelected && old == row) return;
        if (row >= 0) {
            if (old != row ||
                !(rows.rows[static_cast<std::size_t>(row)].state & ListViewItems::LVIS_FOCUSED))
                select(self, row);
        } else if (old >= 0) {
            // A click beside the rows lets go of the selected one.
            rows.select(-1);
            NMLISTVIEW nm;
            nm.hdr = {self, static_cast<std::uintptr_t>(GetDlgCtrlID(self)), LVN_ITEMCHANGED};
            // The notification names the row that was let go, with its former state, since no new
            // row took its place.
            nm.iItem = old;
            nm.uOldState = ListViewItems::LVIS_SELECTED | ListViewItems::LVIS_FOCUSED;
            notify(self, nm.hdr);
        }
        // A row selected was drawn afresh with the one it left; the one let go is drawn here.
        if (IsWindow(self) && row < 0 && old >= 0) drawItem(self, old, ODA_DRAWENTIRE);
    };
    switch (msg) {
        case WM_LBUTTONDOWN:
            leftDown_ = true;
            selectUnder(false);
            return 0;
        case WM_LBUTTONUP:
            // A release counts as a click only after a press on this control; the exchange also
            // clears the mark for the next one.
            if (std::exchange(leftDown_, false)) itemActivate(self, NM_CLICK, p);
            return 0;
        case WM_LBUTTONDBLCLK: {
            itemActivate(self, NM_DBLCLK, p);
            int row = -1, column = -1;
            // Looked up again after NM_DBLCLK, whose handler may have changed the rows. Only a row
            // can be activated, so a double click beside them ends here.
            rows.hitTest(p, scrollBars(self).rows.width(), &row, &column);
            if (row >= 0 && IsWindow(self)) itemActivate(self, LVN_ITEMACTIVATE, p);
            return 0;
        }
        case WM_RBUTTONDOWN:
            // A right click selects the row under it, unless it is selected already.
            rightDown_ = true;
            selectUnder(true);
            return 0;
        case WM_RBUTTONUP:
            if (!std::exchange(rightDown_, false)) break;
            // A nonzero answer to NM_RCLICK means that the parent dealt with it, and no context
            // menu is asked for.
            if (!itemActivate(self, NM_RCLICK, p) && IsWindow(self)) askForContextMenu(self, p);
            return 0;
        default:
            break;
    }
    return DefWindowProc(self, msg, 0, packedPoint(p));
}

// Unlike a list box, a tree selects when the button comes up, after the parent has heard NM_CLICK.
// A right click leaves the selection as it is and only sends NM_RCLICK and, if that is not taken,
// the request for a context menu.
LRESULT Control::treeMouse(HWND self, UINT msg, Point p) {
    const HTREEITEM item = treeItemAt(self, p);
    NMHDR hdr{self, static_cast<std::uintptr_t>(GetDlgCtrlID(self)), 0};
    switch (msg) {
        case WM_LBUTTONDOWN:
            leftDown_ = true;
            return 0;
        case WM_LBUTTONUP:
            if (!std::exchange(leftDown_, false)) return 0;
            // The parent hears of the click first and may keep the selection where it is.
            hdr.code = NM_CLICK;
            if (notify(self, hdr) || !IsWindow(self)) return 0;
            if (item && item != tree.selected) selectTree(self, item);
            return 0;
        case WM_LBUTTONDBLCLK:
            // Unless the parent takes it, a double click opens or closes the item.
            hdr.code = NM_DBLCLK;
            if (notify(self, hdr) || !IsWindow(self)) return 0;
            // An item without children has nothing to open, so a double click on it ends with the
            // notification.
            if (item && !tree.children(item).empty())
                expandTree(self, item, !tree.find(item)->expanded);
            return 0;
        case WM_RBUTTONDOWN:
            rightDown_ = true;
            return 0;
        case WM_RBUTTONUP:
            if (!std::exchange(rightDown_, false)) break;
            hdr.code = NM_RCLICK;
            if (!notify(self, hdr) && IsWindow(self)) askForContextMenu(self, p);
            return 0;
        default:
            break;
    }
    return DefWindowProc(self, msg, 0, packedPoint(p));
}

// Opens or closes an item between TVN_ITEMEXPANDING, which the parent can refuse with a nonzero
// answer, and TVN_ITEMEXPANDED. False means that it was refused or that the window or item is
// gone.
bool Control::expandTree(HWND self, HTREEITEM item, bool expand) {
    NMTREEVIEW nm;
    nm.hdr = {self, static_cast<std::uintptr_t>(GetDlgCtrlID(self)), TVN_ITEMEXPANDING};
    nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    nm.itemNew = item;
    if (notify(self, nm.hdr) || !IsWindow(self)) return false;
    // Looked up only after the notification, since its handler may have removed the item.
    TreeItems::Item* it = tree.find(item);
    if (!it) return false;
    it->expanded = expand;
    nm.hdr.code = TVN_ITEMEXPANDED;
    notify(self, nm.hdr);
    // The selection hidden under a closed item goes to that item.
    if (!expand && IsWindow(self)) {
        // Climbs from the parent of the selected item. With A holding B and B selected, closing A
        // meets A on the way up and selects it. If the closed item itself is selected, the climb
        // starts above it and changes nothing.
        for (HTREEITEM p = tree.selected ? tree.find(tree.selected)->parent : 0; p;
             p = tree.find(p)->parent)
            if (p == item) {
                selectTree(self, item);
                break;
            }
    }
    return true;
}

// Tells whether viewText reads the window's text. The kinds that answer false show something from
// their own state: an item, a row or a position.
bool Control::viewIsWindowText() const {
    switch (kind_) {
        case ControlKind::List:
        case ControlKind::Tab:
        case ControlKind::Tree:
        case ControlKind::ListView:
        case ControlKind::UpDown:
            return false;
        default:
            return true;
    }
}

// Gives what a person reads as the control's value: the chosen item's text, a list view row's
// first column, an up-down control's number or else the window's text. With nothing chosen it is
// empty.
std::string Control::viewText(HWND self) const {
    switch (kind_) {
        case ControlKind::List:
        case ControlKind::Tab:
            return items.valid(items.current()) ? items.at(items.current()).text : std::string{};
        case ControlKind::Tree: {
            const TreeItems::Item* it = tree.find(tree.selected);
            return it ? it->text : std::string{};
        }
        case ControlKind::ListView: {
            int r = rows.selectedRow();
            return r >= 0 ? rows.text(r, 0) : std::string{};
        }
        case ControlKind::UpDown:
            return std::to_string(updown.pos);
        case ControlKind::Combo: {
            // An owner-drawn combo box whose items hold no texts shows what its field draws.
            std::string text = GetWindowText(self);
            if (text.empty() && ownerDrawn() && items.valid(items.current()))
                text = drawnText(self, items.current());
            return text;
        }
        default:
            return GetWindowText(self);
    }
}

// Edits and combo boxes report the focus by WM_COMMAND, trees and list views by WM_NOTIFY, and a
// list box only when it has LBS_NOTIFY. The other kinds stay silent.
void Control::focusNotify(HWND self, bool gained) const {
    switch (kind_) {
        case ControlKind::Edit:
            notify(self, gained ? EN_SETFOCUS : EN_KILLFOCUS);
            break;
        case ControlKind::Combo:
            notify(self, gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
            break;
        case ControlKind::List:
            if (style_ & LBS_NOTIFY) notify(self, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
            break;
        case ControlKind::Tree:
        case ControlKind::ListView: {
            NMHDR h{self, static_cast<std::uintptr_t>(GetDlgCtrlID(self)),
                    gained ? NM_SETFOCUS : NM_KILLFOCUS};
            notify(self, h);
            break;
        }
        default:
            break;
    }
}

// Packs the control's id in the low word and the code in the high word: id 100 with code 1 gives
// 0x00010064. The parent's answer is dropped, so this form cannot be used to ask permission.
void Control::notify(HWND self, UINT code) const {
    HWND parent = GetParent(self);
    if (parent)
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(GetDlgCtrlID(self)), code),
                    static_cast<LPARAM>(self));
}

// The header must be the first member of the larger record it belongs to, because the parent turns
// its address back into that record. The record lives on the caller's stack, so the parent may use
// it only during the call. Without a parent the answer is 0, which refuses nothing.
LRESULT Control::notify(HWND self, NMHDR& hdr) const {
    HWND parent = GetParent(self);
    return parent ? SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID(self)),
                                reinterpret_cast<LPARAM>(&hdr))
                  : 0;
}

// One switch serves the messages of several kinds. List and combo box messages share their cases
// because both work on items; the cases that need a top row or another kind's data test the kind
// first. State set by these messages is mostly not reported to the parent, in contrast to click
// and select. What is not handled goes to DefWindowProc.
LRESULT Control::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const bool list = kind_ == ControlKind::List;
    switch (msg) {
        case WM_SETTEXT:
            return setText(hwnd, str(lp), false) ? 1 : 0;
        case WM_GETTEXT:
            return copyOut(GetWindowText(hwnd), wp, lp);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(GetWindowText(hwnd).size());
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            focusNotify(hwnd, msg == WM_SETFOCUS);
            // An owner-drawn control shows the focus as its owner draws it.
            if (ownerDrawn() && IsWindow(hwnd)) {
                // The row kinds redraw only their current or selected row. With none, the index is
                // -1 and drawItem refuses it; for a combo box -1 means the field.
                if (hasItems(kind_) && kind_ != ControlKind::Combo)
                    drawItem(hwnd,
                             kind_ == ControlKind::List ? items.current() : rows.selectedRow(),
                             ODA_FOCUS);
                else
                    drawItem(hwnd, kind_ == ControlKind::Combo ? -1 : 0, ODA_FOCUS);
            }
            return 0;
        case BM_GETCHECK:
            return check_;
        case BM_SETCHECK:
            // Only this button's mark changes: nothing is reported, and the other radio buttons of
            // the group keep theirs. Unchecking those belongs to click.
            check_ = static_cast<int>(wp);
            return 0;
        case BM_CLICK:
            click(hwnd);
            return 0;
        case BM_SETIMAGE:
            // Hands back the former image. The control stores just the handle, so releasing either
            // image stays with the caller.
            return static_cast<LRESULT>(std::exchange(image, static_cast<std::uintptr_t>(lp)));
        case BM_GETIMAGE:
            return static_cast<LRESULT>(image);
        case EM_LIMITTEXT:
        case CB_LIMITTEXT:
            setLimit(static_cast<int>(wp));
            return 1;
        case EM_GETLIMITTEXT:
            return limit_;
        case EM_GETSEL:
        case CB_GETEDITSEL: {
            if (wp) *reinterpret_cast<std::uint32_t*>(wp) = static_cast<std::uint32_t>(selStart);
            if (lp) *reinterpret_cast<std::uint32_t*>(lp) = static_cast<std::uint32_t>(selEnd);
            // The pointers may be null, and the answer carries the same two places: a selection
            // from 2 to 5 gives 0x00050002.
            return static_cast<LRESULT>((static_cast<unsigned>(selEnd) << 16) |
                                        (static_cast<unsigned>(selStart) & 0xFFFF));
        }
        case EM_SETSEL:
        case CB_SETEDITSEL: {
            // The edit's selection, within its text (-1 ends it at the text's end).
            const int size = static_cast<int>(GetWindowText(hwnd).size());
            // The edit message brings its ends in two parameters, the combo box message packs both
            // into one. Its halves are read as signed so that -1 stays -1.
            int from = msg == EM_SETSEL ? static_cast<int>(wp) : static_cast<short>(LOWORD(lp));
            int to = msg == EM_SETSEL ? static_cast<int>(lp) : static_cast<short>(HIWORD(lp));
            // Ends out of range move to the end of the text, and the two are then put in order: in
            // a text of 5 characters, 1 and -1 select from 1 to 5.
            if (from < 0 || from > size) from = size;
            if (to < 0 || to > size) to = size;
            selStart = std::min(from, to);
            selEnd = std::max(from, to);
            return 1;
        }
        case EM_REPLACESEL: {
            // The selection replaced by the text, within the limit; the caret after it. The
            // edit's validator does not see it: it checks what a person types.
            if (kind_ != ControlKind::Edit) return 0;
            std::string text = GetWindowText(hwnd);
            const int size = static_cast<int>(text.size());
            // The stored selection may be older than the text, so it is fitted to the present
            // length before it is used.
            const int from = std::clamp(selStart, 0, size), to = std::clamp(selEnd, from, size);
            std::string insert = lp ? str(lp) : "";
            // The replaced characters make room: with a limit of 10, a text of 8 and 3 of them
            // selected, 5 new ones fit. If the text is already over its limit, the room can be
            // negative, and nothing is inserted.
            const int room =
                limit_ > 0 ? limit_ - (size - (to - from)) : static_cast<int>(insert.size());
            if (room < static_cast<int>(insert.size()))
                insert.resize(static_cast<std::size_t>(std::max(room, 0)));
            text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from),
                         insert);
            // Stored directly and not through setText, which would put the caret back to 0. The
            // caret is set before the notification, so the handler sees both as they will stay.
            detail::storeText(hwnd, text);
            selStart = selEnd = from + static_cast<int>(insert.size());
            if (!insert.empty() || to > from) notify(hwnd, EN_CHANGE);
            return 0;
        }
        case EM_SETREADONLY:
            // Only a person's typing is held off by this flag; texts set by code still go in.
            style_ = wp ? (style_ | ES_READONLY) : (style_ & ~ES_READONLY);
            return 1;
        case CB_ADDSTRING:
        case LB_ADDSTRING:
            return items.add(str(lp));
        case CB_INSERTSTRING:
        case LB_INSERTSTRING:
            return items.insert(static_cast<int>(wp), str(lp));
        case CB_DELETESTRING:
        case LB_DELETESTRING: {
            if (!items.remove(static_cast<int>(wp))) return LB_ERR;
            // The rows below move up; no blank rows stay below the last one.
            if (list) scrollTo(hwnd, topIndex);
            return items.count();
        }
        case CB_RESETCONTENT:
        case LB_RESETCONTENT:
            items.clear();
            if (list) topIndex = 0;
            return 0;
        case LB_GETTOPINDEX:
            return list ? topIndex : LB_ERR;
        case LB_SETTOPINDEX:
            // A valid index near the end may still not become the top row, because scrollTo stops
            // at the last full page.
            if (!list || !items.valid(static_cast<int>(wp))) return LB_ERR;
            scrollTo(hwnd, static_cast<int>(wp));
            return 0;
        case LB_GETITEMRECT:
            if (!list || !lp || !items.valid(static_cast<int>(wp))) return LB_ERR;
            *reinterpret_cast<Rect*>(lp) = listItemRect(hwnd, static_cast<int>(wp));
            return 1;
        case CB_GETCOUNT:
        case LB_GETCOUNT:
            return items.count();
        case CB_GETCURSEL:
        case LB_GETCURSEL:
            return items.current();
        case CB_SETCURSEL:
        case LB_SETCURSEL: {
            const int old = items.current();
            // Chosen by code, so no selection change is reported, unlike in select. An index of -1
            // answers LB_ERR.
            bool ok = items.setCurrent(static_cast<int>(wp));
            // The combo box's field follows the choice and is emptied when no item is current.
            if (kind_ == ControlKind::Combo)
                detail::storeText(
                    hwnd, ok && items.valid(items.current()) ? items.at(items.current()).text : "");
            // A list box scrolls the chosen item into view; the rows it brought into view are
            // drawn then, else those whose state changed.
            if (ok && !(list && ensureVisible(hwnd, items.current())))
                drawChanged(hwnd, old, items.current());
            return ok && static_cast<int>(wp) >= 0 ? static_cast<LRESULT>(wp) : LB_ERR;
        }
        case CB_SHOWDROPDOWN:
            showDropDown(hwnd, wp != 0);
            return 1;
        case CB_GETDROPPEDSTATE:
            return dropped ? 1 : 0;
        case CB_GETITEMDATA:
        case LB_GETITEMDATA:
            return items.valid(static_cast<int>(wp)) ? items.at(static_cast<int>(wp)).data : LB_ERR;
        case CB_SETITEMDATA:
        case LB_SETITEMDATA:
            if (!items.valid(static_cast<int>(wp))) return LB_ERR;
            items.at(static_cast<int>(wp)).data = lp;
            return 0;
        case CB_GETITEMHEIGHT:
            return itemHeight;
        case CB_SETITEMHEIGHT:
            if (static_cast<int>(lp) <= 0 || static_cast<int>(lp) > 255) return CB_ERR;
            itemHeight = static_cast<int>(lp);
            return 0;
        case CB_GETLBTEXTLEN:
        case LB_GETTEXTLEN:
            return items.valid(static_cast<int>(wp))
                       ? static_cast<LRESULT>(items.at(static_cast<int>(wp)).text.size())
                       : LB_ERR;
        case CB_GETLBTEXT:
        case LB_GETTEXT: {
            if (!items.valid(static_cast<int>(wp))) return LB_ERR;
            const std::string& t = items.at(static_cast<int>(wp)).text;
            // The closing zero is copied as well, so the buffer must hold one character more than
            // LB_GETTEXTLEN answers.
            if (lp) std::memcpy(reinterpret_cast<char*>(lp), t.c_str(), t.size() + 1);
            return static_cast<LRESULT>(t.size());
        }
        case CB_FINDSTRING:
        case LB_FINDSTRING:
            return items.findPrefix(str(lp), static_cast<int>(static_cast<LPARAM>(wp)));
        case CB_FINDSTRINGEXACT:
        case LB_FINDSTRINGEXACT:
            return items.findExact(str(lp), static_cast<int>(static_cast<LPARAM>(wp)));
        case CB_SELECTSTRING:
        case LB_SELECTSTRING: {
            int i = items.findPrefix(str(lp), static_cast<int>(static_cast<LPARAM>(wp)));
            if (i < 0) return LB_ERR;
            // Goes through the message for setting the selection, so the field's text, the
            // scrolling and the redraw follow as they do there.
            return windowProc(hwnd, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        }
        case LB_SETSEL: {
            int i = static_cast<int>(lp);
            // An index of -1 marks or clears every item at once.
            if (i == -1) {
                for (int k = 0; k < items.count(); ++k) items.at(k).selected = wp != 0;
                return 0;
            }
            if (!items.valid(i)) return LB_ERR;
            items.at(i).selected = wp != 0;
            return 0;
        }
        case LB_GETSEL:
            return items.valid(static_cast<int>(wp))
                       ? (items.at(static_cast<int>(wp)).selected ? 1 : 0)
                       : LB_ERR;
        case LB_GETSELCOUNT:
            return static_cast<LRESULT>(items.selectedItems().size());
        case UDM_SETRANGE:
            // The upper end is in the low word and the lower end in the high word: 0x00010064 is a
            // range from 1 to 100. The position is not fitted to a new range until it is next set.
            updown.lo = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lp)));
            updown.hi = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp)));
            return 0;
        case UDM_SETRANGE32:
            updown.lo = static_cast<int>(wp);
            updown.hi = static_cast<int>(lp);
            return 0;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
            // Kept because the answer is the position before the change.
            int old = updown.pos;
            setPosition(
                hwnd,
                static_cast<int>(msg == UDM_SETPOS
                                     ? static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp)))
                                     : lp),
                false);
            return old;
        }
        case UDM_GETPOS:
        case UDM_GETPOS32:
            return updown.pos;
        case UDM_SETBUDDY:
            return static_cast<LRESULT>(std::exchange(updown.buddy, static_cast<HWND>(wp)));
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            return mouse(hwnd, msg, wp, lp);
        case LB_GETITEMHEIGHT:
            return list ? itemHeight : LB_ERR;
        case LB_SETITEMHEIGHT:
            if (!list || static_cast<int>(lp) <= 0 || static_cast<int>(lp) > 255) return LB_ERR;
            itemHeight = static_cast<int>(lp);
            return 0;
        case TVM_HITTEST: {
            if (kind_ != ControlKind::Tree || !lp) return 0;
            auto* ht = reinterpret_cast<TVHITTESTINFO*>(lp);
            ht->hItem = treeItemAt(hwnd, ht->pt);
            if (!ht->hItem) {
                const Rect client = GetClientRect(hwnd);
                // The vertical tests come first, so a point above and to the left of the tree is
                // reported as above.
                ht->flags = ht->pt.y < 0                ? TVHT_ABOVE
                            : ht->pt.y >= client.bottom ? TVHT_BELOW
                            : ht->pt.x < 0              ? TVHT_TOLEFT
                            : ht->pt.x >= client.right  ? TVHT_TORIGHT
                                                        : TVHT_NOWHERE;
            } else {
                // Before the text its indent, then the text as the tree's font measures it,
                // then the blank rest of the row.
                const int left = treeTextLeft(tree, style_, ht->hItem);
                ht->flags = ht->pt.x < left                                    ? TVHT_ONITEMINDENT
                            : ht->pt.x < left + treeTextWidth(tree, ht->hItem) ? TVHT_ONITEMLABEL
                                                                               : TVHT_ONITEMRIGHT;
            }
            return static_cast<LRESULT>(ht->hItem);
        }
        case LVM_HITTEST:
        case LVM_SUBITEMHITTEST: {
            if (kind_ != ControlKind::ListView || !lp) return -1;
            auto* ht = reinterpret_cast<LVHITTESTINFO*>(lp);
            rows.hitTest(ht->pt, scrollBars(hwnd).rows.width(), &ht->iItem, &ht->iSubItem);
            if (ht->iItem < 0) ht->iSubItem = 0;
            // The plain hit test reports no column; only LVM_SUBITEMHITTEST keeps the one that was
            // found.
            if (msg == LVM_HITTEST) ht->iSubItem = 0;
            const Rect client = GetClientRect(hwnd);
            ht->flags = ht->iItem >= 0              ? LVHT_ONITEMLABEL
                        : ht->pt.y < 0              ? LVHT_ABOVE
                        : ht->pt.y >= client.bottom ? LVHT_BELOW
                        : ht->pt.x < 0              ? LVHT_TOLEFT
                        : ht->pt.x >= client.right  ? LVHT_TORIGHT
                                                    : LVHT_NOWHERE;
            return ht->iItem;
        }
        case LVM_ENSUREVISIBLE:
            if (kind_ != ControlKind::ListView ||
                static_cast<int>(wp) >= static_cast<int>(rows.rows.size()) ||
                static_cast<int>(wp) < 0)
                return 0;
            ensureVisible(hwnd, static_cast<int>(wp));
            return 1;
        case LVM_GETTOPINDEX:
            return kind_ == ControlKind::ListView ? rows.topIndex : 0;
        case LVM_GETCOUNTPERPAGE:
            return kind_ == ControlKind::ListView ? rowsShown(hwnd) : 0;
        case LVM_GETITEMRECT:
        case LVM_GETSUBITEMRECT: {
            // The record brings the column in `top` and the part asked for in `left`.
            if (kind_ != ControlKind::ListView || !lp) return 0;
            auto* r = reinterpret_cast<Rect*>(lp);
            // The input fields are read before the result is written over the same record. For
            // LVM_GETITEMRECT the column is -1, the whole row.
            const int column = msg == LVM_GETSUBITEMRECT ? r->top : -1;
            // Column 0 with LVIR_BOUNDS also means the whole row; with another part asked for, it
            // is just the first cell.
            const Rect cell = rows.cellRect(static_cast<int>(wp),
                                            column == 0 && r->left == LVIR_BOUNDS ? -1 : column,
                                            scrollBars(hwnd).rows.width());
            // A rectangle without height means that there is no such row; the caller's record is
            // then left unchanged.
            if (cell.height() == 0) return 0;
            *r = cell;
            return 1;
        }
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

}  // namespace plat::win
