/*
 * Builds a window and its controls from a dialog template and runs them modally or modelessly.
 * makeWindow creates everything, sends WM_INITDIALOG, which fills the controls from the transfer
 * buffer, and then places the focus. execute goes on to run a loop of the person's actions until
 * endDialog stops it, while create returns with the window open. Messages arrive at windowProc,
 * which handles set-up, idle and final destruction itself and offers the others to the response
 * table before its own defaults. The methods share hwnd_, which is zero once the window is gone,
 * and loop_, which points at the loop that execute runs.
 */
#include "win/dialog.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "text/cp1251.h"
#include "user/journal.h"
#include "user/questions.h"
#include "win/control.h"
#include "win/idle.h"
#include "win/person_actions.h"
#include "win/queue.h"
#include "win/validator.h"

namespace plat::win {

namespace {

bool hasWord(const std::vector<std::string>& words, std::string_view w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

std::string quoted(std::string_view cp1251) {
    return "\"" + plat::text::u8(cp1251) + "\"";
}

// Throws rather than answering null, so a dialog constructed by module and id has a template that
// the other methods can use unchecked.
std::shared_ptr<const plat::res::DialogTemplate> lookUp(std::string_view module, int id) {
    std::shared_ptr<const plat::res::DialogTemplate> t = moduleTemplate(module, id);
    if (!t)
        throw std::runtime_error("no dialog template " + std::to_string(id) + " in module " +
                                 std::string(module));
    return t;
}

}  // namespace

Size dialogBaseUnits(const LOGFONT& font) {
    const int letters = textExtent(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average width of the 52 letters, rounded to the nearest pixel in whole numbers: an
    // extent of 345 gives 345 / 26 = 13, then (13 + 1) / 2 = 7, for an average of about 6.6.
    return {(letters / 26 + 1) / 2, fontMetrics(font).tmHeight};
}

Rect dialogUnitsToPixels(int x, int y, int cx, int cy, Size base) {
    // Each edge is mapped on its own and rounded, as the platform maps a dialog rectangle: two
    // controls whose edges meet in dialog units meet in pixels.
    const auto scaled = [](int units, int by, int per) {
        // Division truncates towards zero, so half the divisor is added with the sign of the value
        // and halves round away from zero: 7 units by 6 per 4 give (42 + 2) / 4 = 11, and -7 units
        // give -11.
        return (units * by + (units >= 0 ? per / 2 : -per / 2)) / per;
    };
    // The right and bottom edges are scaled as sums, so a pixel width depends on the position too:
    // with base width 6, x 1 and cx 1 give edges 2 and 3, one pixel wide, though one unit at x 0
    // is two pixels wide.
    return {scaled(x, base.cx, 4), scaled(y, base.cy, 8), scaled(x + cx, base.cx, 4),
            scaled(y + cy, base.cy, 8)};
}

Rect dialogUnitsToPixels(int x, int y, int cx, int cy) {
    // The dialog font's units, measured once: the faces do not change while a process runs.
    static const Size base = dialogBaseUnits(dialogLogFont());
    return dialogUnitsToPixels(x, y, cx, cy, base);
}

std::shared_ptr<const plat::res::DialogTemplate> moduleTemplate(std::string_view module, int id) {
    // The template stays where its module keeps it: a module is registered as long as the
    // library whose dialogs use it, so it is shared, not copied, and owned by no dialog.
    const plat::res::DialogTemplate* t = plat::res::loadDialog(module, id);
    // Aliasing an empty owner gives a non-null pointer that deletes nothing and keeps nothing
    // alive; an ordinary shared_ptr here would delete the module's template with its last holder.
    return t ? std::shared_ptr<const plat::res::DialogTemplate>(
                   std::shared_ptr<const plat::res::DialogTemplate>(), t)
             : nullptr;
}

// Copies the template, so the caller's object need not outlive the dialog.
Dialog::Dialog(const plat::res::DialogTemplate& t, HWND parent)
    : Dialog(std::make_shared<const plat::res::DialogTemplate>(t), parent) {}
Dialog::Dialog(std::shared_ptr<const plat::res::DialogTemplate> t, HWND parent)
    : template_(std::move(t)), parent_(parent) {}
Dialog::Dialog(std::string_view module, int id, HWND parent) : Dialog(lookUp(module, id), parent) {
    module_ = module;
}

Dialog::~Dialog() {
    // The idle handler captures this dialog, so it has to go before the object does.
    if (idleKey_) removeIdleHandler(idleKey_);
    if (hwnd_ && IsWindow(hwnd_)) {
        // The object goes first: the window must not call back into it.
        HWND h = std::exchange(hwnd_, 0);
        // With the procedure detached, WM_NCDESTROY no longer reaches windowProc; its clean-up of
        // the idle handler and hwnd_ is therefore done here beforehand.
        setWindowProc(h, nullptr);
        DestroyWindow(h);
    }
}

UINT Dialog::windowStyle() const {
    const auto& s = template_->styles;
    // A child gets this one bit: the words for frame, system menu and boxes below do not change
    // its style.
    if (hasWord(s, "child")) return WS_CHILD;
    UINT st = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    if (!hasWord(s, "nosysmenu")) st |= WS_SYSMENU;
    if (hasWord(s, "minimizebox")) st |= WS_MINIMIZEBOX;
    if (hasWord(s, "thickframe")) st |= WS_THICKFRAME;
    if (hasWord(s, "contexthelp")) st |= DS_CONTEXTHELP;
    return st;
}

bool Dialog::makeWindow(bool modal) {
    // A second call keeps the existing window and sends no second WM_INITDIALOG, so values already
    // in the controls are not overwritten.
    if (hwnd_) return true;
    CreateParams p;
    p.className = className_;
    p.text = template_->caption;
    p.style = windowStyle();
    p.exStyle = hasWord(template_->styles, "contexthelp") ? WS_EX_CONTEXTHELP : 0;
    if (hasWord(template_->styles, "toolwindow")) p.exStyle |= WS_EX_TOOLWINDOW;
    if (p.style & WS_CHILD)
        p.parent = parent_;
    else
        p.owner = parent_;
    // The template gives the client area; a top-level dialog's frame and caption lie around it.
    p.rect = dialogUnitsToPixels(0, 0, template_->cx, template_->cy);
    const Rect framed = AdjustWindowRect(p.rect, p.style, false, p.exStyle);
    // Framing a client area at the origin pushes the left and top edges below zero, so only the
    // size is kept: (-3, -23, 303, 203) becomes 306 by 226 at (0, 0).
    p.rect = {0, 0, framed.width(), framed.height()};
    // A top-level dialog opens with its top left corner on that of its owner; a child stays at the
    // origin.
    if (!(p.style & WS_CHILD) && parent_) {
        Rect o = GetWindowRect(parent_);
        p.rect = {o.left, o.top, o.left + p.rect.width(), o.top + p.rect.height()};
    }
    p.proc = this;
    hwnd_ = CreateWindow(p);
    if (!hwnd_) return false;
    for (const auto& c : template_->controls) {
        HWND h = Control::create(hwnd_, c);
        Rect r = dialogUnitsToPixels(c.x, c.y, c.cx, c.cy);
        SetWindowPos(h, 0, r.left, r.top, r.width(), r.height(), SWP_NOZORDER | SWP_NOACTIVATE);
        // Validators given before the window existed have waited in validators_ and are attached
        // now; setValidator reaches later ones directly.
        auto v = validators_.find(c.id);
        if (Control* ctl = controlOf(h); ctl && v != validators_.end()) ctl->validator = v->second;
    }
    // Sent only after all controls stand in place with their validators, because set-up fills them
    // from the transfer buffer.
    SendMessage(hwnd_, WM_INITDIALOG, 0, 0);
    if (!hwnd_) return false;  // set-up closed it
    // A modal dialog runs its enablers through the WM_KICKIDLE its loop sends, so only a modeless
    // top-level one registers an idle handler.
    if (!modal && !(p.style & WS_CHILD))
        idleKey_ = addIdleHandler([this](long) {
            runEnablers();
            return false;
        });
    if (!hasWord(template_->styles, "hidden")) ShowWindow(hwnd_, SW_SHOWNORMAL);
    // The focus goes to the first enabled, visible control, as the platform's dialog does.
    for (HWND h : GetChildren(hwnd_)) {
        Control* c = controlOf(h);
        if (c && IsWindowEnabled(h) && IsWindowVisible(h) && c->kind() != ControlKind::Static &&
            c->kind() != ControlKind::Group) {
            SetFocus(h);
            break;
        }
    }
    return true;
}

int Dialog::execute() {
    // Remembers whether this run is the one that disables the parent: a parent already disabled,
    // as by an outer modal dialog, must stay so afterwards.
    bool reenable = parent_ && IsWindow(parent_) && IsWindowEnabled(parent_);
    if (reenable) EnableWindow(parent_, false);
    ModalLoop loop(IDCANCEL);
    // Set before the window is made, so that endDialog called during set-up ends the loop instead
    // of destroying a window still being built.
    loop_ = &loop;
    auto& j = plat::user::journal();
    try {
        if (!makeWindow(true)) {
            loop_ = nullptr;
            if (reenable) EnableWindow(parent_, true);
            j.write(journalTopic(), "open " + std::to_string(template_->id) + " failed");
            return -1;
        }
        j.write(journalTopic(),
                "open " + std::to_string(template_->id) + " " + quoted(GetWindowText(hwnd_)));
        const plat::user::WaitingScope waits(plat::user::WaitingKind::Dialog,
                                             [this] { return waiting(); });
        std::string state;  // the controls' state before each action, in one buffer
        result_ = loop.run(
            [this, &loop, &state] {
                // A dialog destroyed under its loop (with the window that owns it) has ended:
                // the person is not asked about a dialog that is gone.
                if (!hwnd_ || !IsWindow(hwnd_)) {
                    plat::user::journal().write(journalTopic(),
                                                std::to_string(template_->id) + " destroyed");
                    loop.end(IDCANCEL);
                    return true;
                }
                const plat::user::DialogQuestion question(
                    template_->id, GetWindowText(hwnd_),
                    [this](std::vector<plat::user::ControlView>& out) {
                        viewControls(hwnd_, out);
                    });
                // The answered reference is to the shared buffer, which the next call clears, so
                // the text holds only until then.
                const auto a = loop.askPerson(question, [this, &state]() -> const std::string& {
                    state.clear();
                    appendControlsState(hwnd_, state);
                    return state;
                });
                return a && apply(*a);
            },
            [this] { SendMessage(hwnd_, WM_KICKIDLE, 0, 0); });
    } catch (...) {
        // An exception of a handler or of the set-up ends the run on its way out: no loop that
        // is gone, no window and no disabled owner stay behind.
        endRun(reenable);
        j.write(journalTopic(), std::to_string(template_->id) + " ended by an exception");
        throw;
    }
    endRun(reenable);
    j.write(journalTopic(),
            "closed " + std::to_string(template_->id) + " result " + std::to_string(result_));
    return result_;
}

void Dialog::endRun(bool reenableParent) {
    loop_ = nullptr;
    if (hwnd_) {
        HWND h = hwnd_;
        DestroyWindow(h);
    }
    // The parent may have been destroyed during the run, so its handle is tested again before use.
    if (reenableParent && IsWindow(parent_)) {
        EnableWindow(parent_, true);
        SetActiveWindow(parent_);
    }
}

HWND Dialog::create() {
    if (!makeWindow(false)) return 0;
    // Pages are child windows of their sheet, not modeless dialogs of their own.
    std::string how = (windowStyle() & WS_CHILD) ? "open " : "open modeless ";
    plat::user::journal().write(
        journalTopic(), how + std::to_string(template_->id) + " " + quoted(GetWindowText(hwnd_)));
    return hwnd_;
}

// In a modal run this only records the result and ends the loop, and the window lives on until
// endRun. Otherwise the window is destroyed before this returns, and callers must not count on its
// controls afterwards.
void Dialog::endDialog(int result) {
    result_ = result;
    if (loop_) {
        loop_->end(result);
        return;
    }
    if (hwnd_) DestroyWindow(hwnd_);
}

void Dialog::transferData(Direction d) {
    // Without a buffer or a window nothing is moved, so a dialog that uses no transfer passes
    // through set-up and OK unharmed.
    if (!buffer_ || !hwnd_) return;
    // The list of transferred controls is made at the first transfer if nothing was added before,
    // and kept for later ones, so filling and reading use the same list.
    if (transfer_.empty()) transfer_.addAll(hwnd_);
    if (d == Direction::SetData)
        transfer_.fill(hwnd_, buffer_);
    else
        transfer_.read(hwnd_, buffer_);
}

void Dialog::setValidator(int id, std::shared_ptr<Validator> v) {
    // The map keeps its own share before the pointer is moved into the control, so a window made
    // later still finds the validator.
    validators_[id] = v;
    if (Control* c = controlOf(item(id))) c->validator = std::move(v);
}

// Stops at the first enabled control whose text is refused and puts the focus there; disabled
// controls are passed over, hidden ones are not.
bool Dialog::validateControls() {
    for (HWND h : GetChildren(hwnd_)) {
        Control* c = controlOf(h);
        if (!c || !c->validator || !IsWindowEnabled(h)) continue;
        if (!c->validator->Valid(GetWindowText(h), hwnd_)) {
            SetFocus(h);
            return false;
        }
    }
    return true;
}

void Dialog::runEnablers() {
    if (!hwnd_) return;
    responses_.forEachEnabler([this](int id, const ResponseTable::EnableHandler& handler) {
        // The control is looked up afresh for each handler, and an id with no control in the
        // window is skipped.
        if (const HWND h = item(id)) {
            ControlEnabler e(h, id);
            handler(e);
        }
    });
}

void Dialog::setupWindow() {
    transferData(Direction::SetData);
}

// A refused close leaves dialog and buffer as they were. The data is read before endDialog,
// because that destroys a modeless window at once and the controls' values with it.
void Dialog::onOk() {
    if (!canClose()) return;
    transferData(Direction::GetData);
    endDialog(IDOK);
}

// Ends without reading the controls, so the transfer buffer keeps what it held.
void Dialog::onCancel() {
    endDialog(IDCANCEL);
}

bool Dialog::onCommand(int id, UINT code, HWND) {
    // Other notifications, such as EN_CHANGE, must not close the dialog even when their control
    // carries the id IDOK or IDCANCEL.
    if (code != BN_CLICKED && code != 1) return false;
    if (id == IDOK) {
        onOk();
        return true;
    }
    if (id == IDCANCEL) {
        onCancel();
        return true;
    }
    return false;
}

plat::user::DialogView Dialog::view() const {
    plat::user::DialogView v;
    v.templateId = template_->id;
    v.caption = GetWindowText(hwnd_);
    viewControls(hwnd_, v.controls);
    return v;
}

plat::user::Waiting Dialog::waiting() const {
    plat::user::Waiting w;
    w.kind = plat::user::WaitingKind::Dialog;
    // The view described here has an empty control list; the controls go into the entries below.
    w.what = plat::user::describe(plat::user::DialogView{template_->id, GetWindowText(hwnd_), {}});
    w.window = hwnd_;
    w.templateId = template_->id;
    w.module = module_;
    waitingControls(hwnd_, module_, template_->id, w.entries);
    w.lines = dialogLines(template_->id);
    return w;
}

bool Dialog::apply(const plat::user::DialogAction& a) {
    using Kind = plat::user::DialogAction::Kind;
    // Sent as a message rather than by calling onCancel, so a handler in the response table can
    // take it first.
    if (a.kind == Kind::Cancel) {
        // The person gives up: Escape, which the platform's dialog turns into IDCANCEL.
        SendMessage(hwnd_, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return false;
    }
    plat::user::journal().write(journalTopic(),
                                std::to_string(template_->id) + " " + describeAction(a));
    return applyPersonAction(item(a.control), a, journalTopic());
}

std::string Dialog::dump() const {
    std::string out = journalTopic() + " " + std::to_string(template_->id) + " " +
                      quoted(GetWindowText(hwnd_)) + "\n";
    for (HWND h : GetChildren(hwnd_)) {
        Control* c = controlOf(h);
        if (!c) continue;
        out += "  " + std::to_string(GetDlgCtrlID(h)) + " " + c->kindName() + " " +
               quoted(c->viewText(h));
        if (c->kind() == ControlKind::Radio || c->kind() == ControlKind::Check)
            out += " checked=" + std::to_string(c->check());
        if (c->limit()) out += " limit=" + std::to_string(c->limit());
        if (c->kind() == ControlKind::List || c->kind() == ControlKind::Combo ||
            c->kind() == ControlKind::Tab) {
            out += " sel=" + std::to_string(c->items.current()) + " items=[";
            for (int i = 0; i < c->items.count(); ++i)
                out += (i ? " " : "") + quoted(c->items.at(i).text);
            out += "]";
            if (c->checkBoxes) {
                out += " checks=[";
                for (int i = 0; i < c->items.count(); ++i)
                    out += (i ? " " : "") + std::to_string(c->items.at(i).check);
                out += "]";
            }
        }
        if (c->kind() == ControlKind::UpDown)
            out += " range=" + std::to_string(c->updown.lo) + ".." + std::to_string(c->updown.hi);
        if (c->kind() == ControlKind::Tree) out += " items=" + std::to_string(c->tree.count());
        if (c->kind() == ControlKind::ListView)
            out += " rows=" + std::to_string(c->rows.rows.size());
        if (!IsWindowEnabled(h)) out += " disabled";
        // Children of a hidden dialog count as invisible themselves, so the mark is given only
        // while the dialog is visible and says something about the control.
        if (!IsWindowVisible(h) && IsWindowVisible(hwnd_)) out += " hidden";
        out += "\n";
    }
    return out;
}

LRESULT Dialog::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // This message and the next two are handled before the response table, so no handler
    // registered there can replace set-up, enabling or the clearing of hwnd_.
    if (msg == WM_INITDIALOG) {
        setupWindow();
        return 1;
    }
    if (msg == WM_KICKIDLE) {
        runEnablers();
        return 0;
    }
    if (msg == WM_NCDESTROY) {
        // Zeroing the key as it is used keeps the destructor from removing the same handler again.
        if (idleKey_) removeIdleHandler(std::exchange(idleKey_, 0));
        bool modeless = !loop_;
        hwnd_ = 0;
        if (modeless)
            plat::user::journal().write(
                journalTopic(),
                std::string((windowStyle() & WS_CHILD) ? "closed " : "closed modeless ") +
                    std::to_string(template_->id));
        return 0;
    }
    LRESULT r = 0;
    // A handler that takes the message decides the result, and the defaults below, including OK
    // and Cancel, do not run.
    if (responses_.dispatch(msg, wp, lp, r)) return r;
    switch (msg) {
        case WM_COMMAND:
            // The answer of onCommand is dropped: WM_COMMAND yields 0 whether or not the command
            // was known.
            onCommand(static_cast<int>(LOWORD(wp)), HIWORD(wp), static_cast<HWND>(lp));
            return 0;
        case WM_CLOSE:
            onCancel();
            return 0;
        case WM_DESTROY:
            onDestroy();
            return 0;
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

}  // namespace plat::win
