#include "win/person_actions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "text/cp1251.h"
#include "text/text.h"
#include "user/journal.h"
#include "win/control.h"
#include "win/msgbox.h"
#include "win/queue.h"
#include "win/system.h"

namespace plat::win {

using plat::user::DialogAction;

namespace {

// The children of `container` read at once, in a buffer kept for the walks; and whether the
// container is shown, so that a child is shown when it is itself.
const std::vector<ChildView>& childViews(HWND container, bool& shown) {
    static std::vector<ChildView>& children = *new std::vector<ChildView>;
    viewChildren(container, children);
    shown = IsWindowVisible(container);
    return children;
}

}  // namespace

void viewControls(HWND container, std::vector<plat::user::ControlView>& out) {
    bool shown = false;
    const std::vector<ChildView>& children = childViews(container, shown);
    out.reserve(out.size() + children.size());
    for (const ChildView& k : children) {
        const Control* c = k.control;
        if (!c) continue;
        plat::user::ControlView& v = out.emplace_back();
        v.id = k.id;
        v.kind = c->kindName();
        v.text = c->viewIsWindowText() ? *k.text : c->viewText(k.handle);
        v.enabled = k.enabled;
        v.visible = shown && k.visibleItself;
        v.checked = c->check();
    }
}

namespace {

// A control's flags as the person sees them in its make.
std::vector<std::string> controlFlags(const Control& c) {
    std::vector<std::string> f;
    const UINT s = c.style();
    switch (c.kind()) {
        case ControlKind::Button:
        case ControlKind::PictureButton:
            if ((s & BS_TYPEMASK) == BS_DEFPUSHBUTTON) f.push_back("default");
            break;
        case ControlKind::Check:
            if ((s & BS_TYPEMASK) == BS_AUTO3STATE || (s & BS_TYPEMASK) == BS_3STATE)
                f.push_back("3state");
            break;
        case ControlKind::Edit:
            if (s & ES_READONLY) f.push_back("readonly");
            if (s & ES_MULTILINE) f.push_back("multiline");
            break;
        case ControlKind::Combo:
            if ((s & 0x3) == CBS_DROPDOWNLIST) f.push_back("droplist");
            if (s & CBS_OWNERDRAWFIXED) f.push_back("ownerdraw");
            break;
        case ControlKind::List:
            if (s & LBS_OWNERDRAWFIXED) f.push_back("ownerdraw");
            break;
        case ControlKind::ListView:
            if (s & LVS_OWNERDRAWFIXED) f.push_back("ownerdraw");
            if (!c.rows.columns.empty())
                f.push_back("columns " + std::to_string(c.rows.columns.size()));
            break;
        case ControlKind::UpDown:
            f.push_back("range " + std::to_string(std::min(c.updown.lo, c.updown.hi)) + ".." +
                        std::to_string(std::max(c.updown.lo, c.updown.hi)));
            break;
        default:
            break;
    }
    if (c.limit()) f.push_back("limit " + std::to_string(c.limit()));
    if (c.picture) f.push_back((c.isIcon() ? "icon " : "picture ") + std::to_string(c.picture));
    if (c.image) f.push_back("image " + std::to_string(c.image));
    return f;
}

// The items a person sees in a list, combo, tab, tree or list view, and the selected one.
void controlItems(HWND h, const Control& c, plat::user::WaitingEntry& e) {
    switch (c.kind()) {
        case ControlKind::List:
        case ControlKind::Combo:
        case ControlKind::Tab:
            for (int i = 0; i < c.items.count(); ++i) {
                // A check list's item with its check box, as the person sees it.
                const std::string mark = !c.checkBoxes                        ? ""
                                         : c.items.at(i).check == BST_CHECKED ? "[x] "
                                                                              : "[ ] ";
                e.items.push_back(mark + text::u8(c.items.at(i).text.empty() ? c.drawnText(h, i)
                                                                             : c.items.at(i).text));
            }
            e.selected = c.items.current();
            break;
        case ControlKind::Tree: {
            const auto shown = c.tree.walk(true);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                int depth = 0;
                for (HTREEITEM p = c.tree.find(shown[i])->parent; p; p = c.tree.find(p)->parent)
                    ++depth;
                e.items.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                                  text::u8(c.tree.find(shown[i])->text));
                if (shown[i] == c.tree.selected) e.selected = static_cast<int>(i);
            }
            break;
        }
        case ControlKind::ListView:
            for (std::size_t r = 0; r < c.rows.rows.size(); ++r) {
                const std::vector<std::string>& cells = c.rows.rows[r].texts;
                std::string line;
                for (std::size_t k = 0; k < cells.size(); ++k) line += (k ? " | " : "") + cells[k];
                const bool blank = std::all_of(cells.begin(), cells.end(),
                                               [](const std::string& t) { return t.empty(); });
                const std::string drawn = blank ? c.drawnText(h, static_cast<int>(r)) : "";
                e.items.push_back(text::u8(drawn.empty() ? line : drawn));
            }
            e.selected = c.rows.selectedRow();
            for (const std::string& header : c.rows.columns) e.headers.push_back(text::u8(header));
            break;
        default:
            break;
    }
}

bool takesInput(ControlKind k) {
    return k == ControlKind::Edit || k == ControlKind::Combo || k == ControlKind::List ||
           k == ControlKind::Tree || k == ControlKind::ListView || k == ControlKind::UpDown;
}

}  // namespace

namespace {
PictureButtonWords pictureButtonWords = nullptr;
}  // namespace

void SetPictureButtonWords(PictureButtonWords words) {
    pictureButtonWords = words;
}

void waitingControls(HWND container, std::string_view module, int templateId,
                     std::vector<plat::user::WaitingEntry>& out) {
    std::string label;  // the text of the label just before, for the input after it
    for (HWND h : GetChildren(container)) {
        const Control* c = controlOf(h);
        if (!c) continue;
        plat::user::WaitingEntry e;
        e.kind = c->kindName();
        e.id = GetDlgCtrlID(h);
        const std::string own = text::u8(GetWindowText(h));
        const ControlKind k = c->kind();
        if (takesInput(k))
            e.label = label;
        else
            e.label = own;
        if (takesInput(k) || k == ControlKind::Tab) e.value = text::u8(c->viewText(h));
        if (k == ControlKind::Radio || k == ControlKind::Check) e.check = c->check();
        controlItems(h, *c, e);
        e.flags = controlFlags(*c);
        // A button that shows only its picture is told by what it does, before its flags.
        if (k == ControlKind::PictureButton && own.empty() && pictureButtonWords)
            if (std::string does = pictureButtonWords(module, templateId, e.id); !does.empty())
                e.flags.insert(e.flags.begin(), std::move(does));
        e.enabled = IsWindowEnabled(h);
        e.visible = IsWindowVisible(h);
        plat::user::fitControl(e);
        label = k == ControlKind::Static && !c->isIcon() ? own : std::string();
        out.push_back(std::move(e));
    }
}

std::vector<std::string> dialogLines(int templateId) {
    return {"dialog " + std::to_string(templateId), "cancel", "picture dialog <path>"};
}

void appendControlsState(HWND container, std::string& out) {
    const auto add = [&out](std::int32_t n) { out.append(reinterpret_cast<const char*>(&n), 4); };
    const auto addText = [&](std::string_view text) {
        add(static_cast<std::int32_t>(text.size()));
        out += text;
    };
    bool shown = false;
    for (const ChildView& k : childViews(container, shown)) {
        const Control* c = k.control;
        if (!c) continue;
        add(k.id);
        add((k.enabled ? 1 : 0) | (shown && k.visibleItself ? 2 : 0));
        add(c->check());
        add(c->items.count());
        add(static_cast<std::int32_t>(c->tree.count()));
        add(static_cast<std::int32_t>(c->rows.rows.size()));
        if (c->viewIsWindowText())
            addText(*k.text);
        else
            addText(c->viewText(k.handle));
    }
}

std::string controlsState(HWND container) {
    std::string out;
    appendControlsState(container, out);
    return out;
}

std::string describeAction(const DialogAction& a) {
    std::string id = std::to_string(a.control);
    switch (a.kind) {
        case DialogAction::Kind::SetRadio:
            return "radio " + id;
        case DialogAction::Kind::SetCheck:
            return "check " + id + " " + std::to_string(a.value);
        case DialogAction::Kind::SetText:
            return "edit " + id + " \"" + plat::text::u8(a.text) + "\"";
        case DialogAction::Kind::Select:
            return "select " + id + " " +
                   (a.text.empty() ? std::to_string(a.value)
                                   : "\"" + plat::text::u8(a.text) + "\"");
        case DialogAction::Kind::Press:
            return "press " + id;
        case DialogAction::Kind::Cancel:
            return "cancel";
        case DialogAction::Kind::Click:
        case DialogAction::Kind::DoubleClick:
        case DialogAction::Kind::RightClick: {
            std::string line = a.kind == DialogAction::Kind::Click         ? "click "
                               : a.kind == DialogAction::Kind::DoubleClick ? "dclick "
                                                                           : "rclick ";
            line += id;
            if (a.value >= 0) line += " " + std::to_string(a.value);
            if (a.column != 0) line += " " + std::to_string(a.column);
            return line;
        }
    }
    return "?";
}

namespace {

// The person's mouse on a row of a list, tree or list view: the cursor goes to the row's text
// (the cell's, in a list view), then the buttons go down and up there, as the platform
// delivers them to the control (whose owner may have taken its messages over). What the
// control posts is handled before the next message, as the platform handles posted messages
// before input; when that opens something that waits for the person (a cell editor opened by
// the first click of two), the rest of the gesture lands there and is not delivered.
bool mouseOnRow(HWND control, Control& c, const DialogAction& a,
                const std::function<bool(const char*)>& refuse) {
    using Kind = DialogAction::Kind;
    const std::optional<Point> at = c.rowPoint(control, a.value, a.column);
    if (!at) return refuse("no such row");
    const Point screen = ClientToScreen(control, *at);
    SetCursorPos(screen.x, screen.y);
    const LPARAM lp = static_cast<LPARAM>((static_cast<std::uint32_t>(at->y & 0xFFFF) << 16) |
                                          static_cast<std::uint32_t>(at->x & 0xFFFF));
    struct Press {
        UINT msg;
        WPARAM buttons;
    };
    std::vector<Press> gesture;
    switch (a.kind) {
        case Kind::Click:
            gesture = {{WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}};
            break;
        case Kind::DoubleClick:
            gesture = {{WM_LBUTTONDOWN, MK_LBUTTON},
                       {WM_LBUTTONUP, 0},
                       {WM_LBUTTONDBLCLK, MK_LBUTTON},
                       {WM_LBUTTONUP, 0}};
            break;
        default:
            gesture = {{WM_RBUTTONDOWN, MK_RBUTTON}, {WM_RBUTTONUP, 0}};
            break;
    }
    const std::uint64_t asked = plat::user::waitsBegun();
    for (const Press& press : gesture) {
        if (!IsWindow(control)) break;
        SendMessage(control, press.msg, press.buttons, lp);
        pumpMessages();
        if (plat::user::waitsBegun() != asked) break;
    }
    return true;
}

// What a person types into an up-down reaches it as it would reach a digits-only edit: each digit
// is taken, and a minus before them where the range reaches below 0; every other character is
// dropped with a beep. The position is the number taken, kept within the range; nullopt when
// no digit was taken.
std::optional<int> typedPosition(const Control& c, std::string_view text) {
    const long long lo = std::min(c.updown.lo, c.updown.hi),
                    hi = std::max(c.updown.lo, c.updown.hi);
    std::string kept;
    for (const char ch : text) {
        if ((ch >= '0' && ch <= '9') || (ch == '-' && lo < 0 && kept.empty()))
            kept += ch;
        else
            MessageBeep(0);
    }
    if (kept.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    long long v = 0;
    const auto [at, ec] = std::from_chars(kept.data(), kept.data() + kept.size(), v);
    (void)at;
    if (ec == std::errc::result_out_of_range) v = kept.front() == '-' ? lo : hi;
    return static_cast<int>(std::clamp(v, lo, hi));
}

bool isButton(ControlKind k) {
    return k == ControlKind::Button || k == ControlKind::PictureButton || k == ControlKind::Check ||
           k == ControlKind::Radio;
}

// Why control `c` cannot take action `a`, as the person sees before acting, or null: it is of
// another kind, takes no typing, has no such state, item, row or cell.
const char* whyNot(Control& c, HWND control, const DialogAction& a) {
    using Kind = DialogAction::Kind;
    const ControlKind k = c.kind();
    switch (a.kind) {
        case Kind::SetRadio:
            return k == ControlKind::Radio ? nullptr : "not a radio button";
        case Kind::SetCheck:
            if (k != ControlKind::Check) return "not a check box";
            if (a.value == BST_INDETERMINATE && c.isAutoCheck() &&
                (c.style() & BS_TYPEMASK) != BS_AUTO3STATE)
                return "not a three-state check box";
            return nullptr;
        case Kind::SetText:
            if (k == ControlKind::UpDown) return nullptr;
            if (k != ControlKind::Edit && k != ControlKind::Combo) return "not an edit";
            if (k == ControlKind::Edit && (c.style() & ES_READONLY)) return "a read-only edit";
            if (k == ControlKind::Combo && (c.style() & 0x3) == CBS_DROPDOWNLIST)
                return "a drop-down list, which takes no typing";
            return nullptr;
        case Kind::Select:
            return c.hasItem(control, a.value, a.text) ? nullptr : "no such item";
        case Kind::Press:
            return isButton(k) ? nullptr : "not a button";
        case Kind::Click:
        case Kind::DoubleClick:
        case Kind::RightClick:
            if (k == ControlKind::Combo && a.kind == Kind::Click) {
                if ((c.style() & 0x3) == CBS_SIMPLE && a.value < 0) return "no list to drop";
                return c.rowPoint(control, a.value, a.column) ? nullptr : "no such row";
            }
            if (k != ControlKind::List && k != ControlKind::Tree && k != ControlKind::ListView)
                return "not a list";
            if (a.value < 0 && a.kind != Kind::RightClick) return "no such row";
            if (c.rowPoint(control, a.value, a.column)) return nullptr;
            if (a.column == 0) return "no such row";
            return k == ControlKind::ListView ? "no such cell" : "no columns";
        case Kind::Cancel:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

bool applyPersonAction(HWND control, const DialogAction& a, const std::string& topic) {
    // A line that names a control that is not there, cannot be reached or is of another kind.
    const auto refuse = [&](const char* why) {
        plat::user::refuse(topic, describeAction(a), why);
        return false;
    };
    // What the dialog answers the person who acts (a selection it keeps, a state its box does
    // not reach): the journal tells it, and the person goes on.
    const auto notTaken = [&](const char* why) {
        plat::user::journal().write(topic, describeAction(a) + " refused: " + why);
        return false;
    };
    std::shared_ptr<Control> keep = sharedControlOf(control);
    Control* c = keep.get();
    if (!c) return refuse("no such control");
    if (!IsWindowVisible(control)) return refuse("control hidden");
    if (!IsWindowEnabled(control)) return refuse("control disabled");
    if (const char* why = whyNot(*c, control, a)) return refuse(why);
    SetFocus(control);
    // The kill-focus handler of the control left may have closed the dialog or changed this one.
    if (!IsWindow(control) || !IsWindowEnabled(control)) return true;
    switch (a.kind) {
        case DialogAction::Kind::SetRadio:
            if (c->isAutoCheck() && c->check() == BST_CHECKED) return true;
            return c->click(control);
        case DialogAction::Kind::SetCheck:
            if (!c->isAutoCheck()) return c->click(control);
            // A person clicks until the box shows the wanted state (at most three clicks).
            for (int i = 0; i < 3 && c->check() != a.value; ++i) c->click(control);
            return c->check() == a.value ? true : notTaken("state not reachable");
        case DialogAction::Kind::SetText:
            // Typing of which the control takes nothing does nothing: the line is refused as
            // one for a control that cannot take it.
            if (c->kind() == ControlKind::UpDown) {
                const std::optional<int> position = typedPosition(*c, a.text);
                if (!position) return refuse("input not accepted");
                c->setPosition(control, *position, true);
                return true;
            }
            {
                std::string dropped;
                if (!c->setText(control, a.text, true, &dropped))
                    return refuse("input not accepted");
                // What of the typing the edit did not take, which the beeps told the person.
                if (!dropped.empty())
                    plat::user::journal().write(
                        topic, "edit " + std::to_string(a.control) + " " + dropped);
                return true;
            }
        case DialogAction::Kind::Select: {
            bool ok = a.text.empty() ? c->select(control, a.value) : c->selectText(control, a.text);
            return ok ? true : notTaken("the dialog kept its selection");
        }
        case DialogAction::Kind::Press:
            return c->click(control);
        case DialogAction::Kind::Click:
        case DialogAction::Kind::DoubleClick:
        case DialogAction::Kind::RightClick:
            return mouseOnRow(control, *c, a, refuse);
        case DialogAction::Kind::Cancel:
            return false;
    }
    return false;
}

}  // namespace plat::win
