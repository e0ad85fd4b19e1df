#include "win/control.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "text/letter_case.h"
#include "win/msgbox.h"
#include "win/queue.h"

namespace plat::win {

namespace detail {
void storeText(HWND hwnd, std::string text);
}

namespace {

struct StyleWord {
    const char* word;
    UINT bits;
};

// Template style words and the bits they stand for, per kind of control.
UINT controlStyle(const plat::res::ControlTemplate& t) {
    UINT s = 0;
    auto has = [&](const char* w) { return t.hasStyle(w); };
    switch (t.kind) {
        case ControlKind::Button:
        case ControlKind::PictureButton:
            s = has("default") ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            if (has("ownerdraw")) s = BS_OWNERDRAW;
            if (t.kind == ControlKind::PictureButton || has("bitmap")) s |= BS_BITMAP;
            if (has("icon")) s |= BS_ICON;
            break;
        case ControlKind::Radio:
            s = has("manual") ? BS_RADIOBUTTON : BS_AUTORADIOBUTTON;
            break;
        case ControlKind::Check:
            s = has("3state") ? BS_AUTO3STATE : has("manual") ? BS_CHECKBOX : BS_AUTOCHECKBOX;
            break;
        case ControlKind::Group:
            s = BS_GROUPBOX;
            break;
        case ControlKind::Static:
            if (has("icon")) s |= SS_ICON;
            if (has("sunken")) s |= SS_SUNKEN;
            break;
        case ControlKind::Edit:
            s = ES_AUTOHSCROLL;
            if (has("multiline")) s |= ES_MULTILINE;
            if (has("readonly")) s |= ES_READONLY;
            if (has("number")) s |= ES_NUMBER;
            break;
        case ControlKind::Combo:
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
    std::size_t n = std::min<std::size_t>(s.size(), size - 1);
    std::memcpy(reinterpret_cast<char*>(buffer), s.data(), n);
    reinterpret_cast<char*>(buffer)[n] = '\0';
    return static_cast<LRESULT>(n);
}

const char* str(LPARAM p) {
    return p ? reinterpret_cast<const char*>(p) : "";
}

}  // namespace

HWND Control::create(HWND parent, const plat::res::ControlTemplate& t) {
    UINT ws = WS_CHILD | WS_VISIBLE;
    if (t.hasStyle("disabled")) ws |= WS_DISABLED;
    if (t.hasStyle("hidden")) ws &= ~WS_VISIBLE;
    if (t.hasStyle("group")) ws |= WS_GROUP;
    if (t.hasStyle("tabstop")) ws |= WS_TABSTOP;
    const std::span<const HWND> siblings = childrenOf(parent);
    const HWND prev = siblings.empty() ? 0 : siblings.back();
    HWND h = create(parent, t.id, t.kind, t.text, controlStyle(t) | ws, t.limit);
    if (!h) return 0;
    Control* c = controlOf(h);
    c->picture = t.picture;
    if (t.kind == ControlKind::UpDown && prev && controlOf(prev) &&
        controlOf(prev)->kind() == ControlKind::Edit)
        c->updown.buddy = prev;
    return h;
}

HWND Control::create(HWND parent, int id, ControlKind kind, std::string_view text, UINT style,
                     int limit) {
    auto c = std::make_shared<Control>(kind, style & 0xFFFFu);
    c->setLimit(limit);
    c->items.setSorted(isSorted(*c));
    CreateParams p;
    p.className = className(kind);
    p.style = style | WS_CHILD;
    if (!(style & 0xFFFF0000u)) p.style |= WS_VISIBLE;  // no window bits given: a visible control
    p.parent = parent;
    p.id = id;
    p.proc = c.get();
    HWND h = CreateWindow(p);
    if (!h) return 0;
    attachControl(h, c);
    // The initial text is stored without a change notification, as at the platform's creation.
    std::string t(text);
    if (c->limit_ > 0 && static_cast<int>(t.size()) > c->limit_)
        t.resize(static_cast<std::size_t>(c->limit_));
    detail::storeText(h, std::move(t));
    return h;
}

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

bool Control::isAutoCheck() const {
    UINT t = style_ & BS_TYPEMASK;
    return t == BS_AUTOCHECKBOX || t == BS_AUTO3STATE || t == BS_AUTORADIOBUTTON;
}

bool Control::setText(HWND self, std::string text, bool byPerson) {
    if (byPerson && kind_ == ControlKind::Edit && (style_ & ES_READONLY)) return false;
    if (byPerson && kind_ == ControlKind::Edit && (style_ & ES_NUMBER)) {
        // A digits-only edit takes the digits the person types and refuses every other
        // character with a beep, as the platform does; when nothing typed is taken, the text
        // stays as it was.
        std::string digits;
        for (const char ch : text) {
            if (ch >= '0' && ch <= '9')
                digits += ch;
            else
                MessageBeep(0);
        }
        if (!text.empty() && digits.empty()) return false;
        text = std::move(digits);
    }
    if (limit_ > 0 && static_cast<int>(text.size()) > limit_)
        text.resize(static_cast<std::size_t>(limit_));
    if (byPerson) {
        if (kind_ == ControlKind::Combo && (style_ & 0x3) == CBS_DROPDOWNLIST) return false;
        if (validator && !validator->IsValidInput(text)) {
            MessageBeep(0);
            return false;
        }
    }
    bool changed = GetWindowText(self) != text;
    // A person leaves the caret after what was typed; a text set by code starts with it at 0.
    selStart = selEnd = byPerson ? static_cast<int>(text.size()) : 0;
    detail::storeText(self, text);
    if (kind_ == ControlKind::Edit && changed) notify(self, EN_CHANGE);
    if (kind_ == ControlKind::Combo && byPerson && changed) notify(self, CBN_EDITCHANGE);
    return true;
}

bool Control::click(HWND self) {
    if (!IsWindowEnabled(self)) return false;
    if (isAutoCheck()) {
        if (kind_ == ControlKind::Radio) {
            for (HWND h : groupOf(self))
                if (h != self && isRadio(h)) controlOf(h)->setCheck(BST_UNCHECKED);
            check_ = BST_CHECKED;
        } else if ((style_ & BS_TYPEMASK) == BS_AUTO3STATE) {
            check_ = (check_ + 1) % 3;
        } else {
            check_ = check_ ? BST_UNCHECKED : BST_CHECKED;
        }
    }
    notify(self, BN_CLICKED);
    return true;
}

bool Control::select(HWND self, int index) {
    switch (kind_) {
        case ControlKind::List:
        case ControlKind::Combo: {
            if (!items.valid(index)) return false;
            items.setCurrent(index);
            if (kind_ == ControlKind::List && (style_ & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL))) {
                for (int i = 0; i < items.count(); ++i) items.at(i).selected = i == index;
            }
            if (kind_ == ControlKind::Combo) {
                detail::storeText(self, items.at(index).text);
                notify(self, CBN_SELCHANGE);
                notify(self, CBN_SELENDOK);
            } else if (style_ & LBS_NOTIFY) {
                notify(self, LBN_SELCHANGE);
            }
            return true;
        }
        case ControlKind::Tab: {
            if (!items.valid(index)) return false;
            NMHDR h{self, static_cast<std::uintptr_t>(GetDlgCtrlID(self)), TCN_SELCHANGING};
            if (notify(self, h)) return false;
            items.setCurrent(index);
            h.code = TCN_SELCHANGE;
            notify(self, h);
            return true;
        }
        case ControlKind::Tree: {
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
            nm.uOldState = old == index ? nm.uNewState : 0;
            notify(self, nm.hdr);
            return true;
        }
        case ControlKind::UpDown:
            setPosition(self, index, true);
            return true;
        default:
            return false;
    }
}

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

bool Control::selectText(HWND self, std::string_view text) {
    if (kind_ == ControlKind::Tree) {
        HTREEITEM h = tree.findText(text);
        return h && selectTree(self, h);
    }
    if (kind_ == ControlKind::ListView) {
        for (std::size_t i = 0; i < rows.rows.size(); ++i)
            if (plat::text::equalsNoCase(rows.text(static_cast<int>(i), 0), text))
                return select(self, static_cast<int>(i));
        return false;
    }
    int i = items.findExact(text);
    return i >= 0 && select(self, i);
}

void Control::setPosition(HWND self, int pos, bool byPerson) {
    int lo = std::min(updown.lo, updown.hi), hi = std::max(updown.lo, updown.hi);
    updown.pos = std::clamp(pos, lo, hi);
    if (updown.buddy && IsWindow(updown.buddy)) {
        if (Control* b = controlOf(updown.buddy))
            b->setText(updown.buddy, std::to_string(updown.pos), false);
    }
    (void)byPerson;
}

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
        default:
            return GetWindowText(self);
    }
}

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

void Control::notify(HWND self, UINT code) const {
    HWND parent = GetParent(self);
    if (parent)
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(GetDlgCtrlID(self)), code),
                    static_cast<LPARAM>(self));
}

LRESULT Control::notify(HWND self, NMHDR& hdr) const {
    HWND parent = GetParent(self);
    return parent ? SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID(self)),
                                reinterpret_cast<LPARAM>(&hdr))
                  : 0;
}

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
            return 0;
        case BM_GETCHECK:
            return check_;
        case BM_SETCHECK:
            check_ = static_cast<int>(wp);
            return 0;
        case BM_CLICK:
            click(hwnd);
            return 0;
        case BM_SETIMAGE:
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
            return static_cast<LRESULT>((static_cast<unsigned>(selEnd) << 16) |
                                        (static_cast<unsigned>(selStart) & 0xFFFF));
        }
        case EM_SETSEL:
        case CB_SETEDITSEL: {
            // The edit's selection, within its text (-1 ends it at the text's end).
            const int size = static_cast<int>(GetWindowText(hwnd).size());
            int from = msg == EM_SETSEL ? static_cast<int>(wp) : static_cast<short>(LOWORD(lp));
            int to = msg == EM_SETSEL ? static_cast<int>(lp) : static_cast<short>(HIWORD(lp));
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
            const int from = std::clamp(selStart, 0, size), to = std::clamp(selEnd, from, size);
            std::string insert = lp ? str(lp) : "";
            const int room =
                limit_ > 0 ? limit_ - (size - (to - from)) : static_cast<int>(insert.size());
            if (room < static_cast<int>(insert.size()))
                insert.resize(static_cast<std::size_t>(std::max(room, 0)));
            text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from),
                         insert);
            detail::storeText(hwnd, text);
            selStart = selEnd = from + static_cast<int>(insert.size());
            if (!insert.empty() || to > from) notify(hwnd, EN_CHANGE);
            return 0;
        }
        case EM_SETREADONLY:
            style_ = wp ? (style_ | ES_READONLY) : (style_ & ~ES_READONLY);
            return 1;
        case CB_ADDSTRING:
        case LB_ADDSTRING:
            return items.add(str(lp));
        case CB_INSERTSTRING:
        case LB_INSERTSTRING:
            return items.insert(static_cast<int>(wp), str(lp));
        case CB_DELETESTRING:
        case LB_DELETESTRING:
            return items.remove(static_cast<int>(wp)) ? items.count() : LB_ERR;
        case CB_RESETCONTENT:
        case LB_RESETCONTENT:
            items.clear();
            return 0;
        case CB_GETCOUNT:
        case LB_GETCOUNT:
            return items.count();
        case CB_GETCURSEL:
        case LB_GETCURSEL:
            return items.current();
        case CB_SETCURSEL:
        case LB_SETCURSEL: {
            bool ok = items.setCurrent(static_cast<int>(wp));
            if (kind_ == ControlKind::Combo)
                detail::storeText(
                    hwnd, ok && items.valid(items.current()) ? items.at(items.current()).text : "");
            return ok && static_cast<int>(wp) >= 0 ? static_cast<LRESULT>(wp) : LB_ERR;
        }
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
            return windowProc(hwnd, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        }
        case LB_SETSEL: {
            int i = static_cast<int>(lp);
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
            updown.lo = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lp)));
            updown.hi = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp)));
            return 0;
        case UDM_SETRANGE32:
            updown.lo = static_cast<int>(wp);
            updown.hi = static_cast<int>(lp);
            return 0;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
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
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

}  // namespace plat::win
