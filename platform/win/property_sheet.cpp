/*
 * Runs a tabbed modal sheet whose pages are child dialogs created when first shown. execute builds
 * the window with makeWindow, then a ModalLoop asks the person for actions and runs the enablers
 * of the shown page. Button clicks and tab changes arrive in windowProc, which passes them to the
 * press methods, leavePage and showPage. The index active_ names the shown page and changes only
 * in showPage, once the new page has accepted. A run ends in two steps: endSheet gives the loop
 * its result, and endRun then destroys the window.
 */
#include "win/property_sheet.h"

#include <algorithm>
#include <utility>

#include "text/cp1251.h"
#include "user/journal.h"
#include "user/questions.h"
#include "win/control.h"
#include "win/owner_draw.h"
#include "win/person_actions.h"
#include "win/queue.h"

namespace plat::win {

bool PropertyPage::onKillActive() {
    // A refusal returns before the transfer, so controls that fail validation are not read here.
    if (!canClose()) return false;
    transferData(Direction::GetData);
    return true;
}

PropertySheet::PropertySheet(std::string caption, HWND parent, UINT flags, int startPage)
    : caption_(std::move(caption)), parent_(parent), flags_(flags), start_(startPage) {}

PropertySheet::~PropertySheet() {
    if (hwnd_ && IsWindow(hwnd_)) {
        // The handle is cleared and the window procedure detached first, so the messages of
        // DestroyWindow do not reach an object that is being destroyed. The pages are deleted only
        // after the window is gone.
        HWND h = std::exchange(hwnd_, 0);
        setWindowProc(h, nullptr);
        DestroyWindow(h);
    }
    for (auto& e : pages_)
        if (e.owned) delete e.page;
}

void PropertySheet::addPage(PropertyPage* page, bool owned) {
    page->sheet_ = this;
    pages_.push_back({page, owned});
    // Pages added before the window exists get their tabs in makeWindow; one added while it is
    // open gets its tab here.
    if (HWND tab = GetDlgItem(hwnd_, kTabId))
        controlOf(tab)->items.add(page->dialogTemplate().caption);
}

PropertyPage* PropertySheet::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<std::size_t>(index)].page
                                             : nullptr;
}

int PropertySheet::indexOf(const PropertyPage* p) const {
    for (int i = 0; i < pageCount(); ++i)
        if (page(i) == p) return i;
    return -1;
}

bool PropertySheet::pageWindowExists(int index) const {
    PropertyPage* p = page(index);
    return p && p->windowExists();
}

void PropertySheet::setCaption(std::string caption) {
    caption_ = std::move(caption);
    if (hwnd_) SetWindowText(hwnd_, caption_);
}

// Does not ask the old page, so callers go through leavePage first. On any failure active_ and the
// old page stay as they were.
bool PropertySheet::showPage(int index) {
    PropertyPage* next = page(index);
    if (!next) return false;
    if (!next->windowExists()) {
        // The parent has to be set before create, as the page becomes a child window of the sheet.
        next->setParentWindow(hwnd_);
        if (!next->create()) return false;
        const Rect area = pageArea();
        // Only the position is set; the page keeps the size it was created with.
        SetWindowPos(next->hwnd(), 0, area.left, area.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The page is asked after its window exists, so onSetActive can work with its controls. A page
    // that refuses is hidden but keeps its window, and therefore still takes part in applyAll and
    // pressCancel.
    if (!next->onSetActive()) {
        ShowWindow(next->hwnd(), SW_HIDE);
        plat::user::journal().write("sheet",
                                    "page " + std::to_string(index) + " refused to be shown");
        return false;
    }
    // The old page is hidden only now that the new one has accepted, so a refusal leaves it in
    // view.
    if (PropertyPage* old = page(active_); old && old != next && old->hwnd())
        ShowWindow(old->hwnd(), SW_HIDE);
    ShowWindow(next->hwnd(), SW_SHOWNA);
    active_ = index;
    plat::user::journal().write("sheet", "page " + std::to_string(index) + " shown");
    return true;
}

bool PropertySheet::leavePage() {
    PropertyPage* old = page(active_);
    // With no page shown yet (active_ is -1) there is nobody to ask, which lets the first page in.
    if (!old || old->onKillActive()) return true;
    plat::user::journal().write("sheet", "page " + std::to_string(active_) + " refused to be left");
    return false;
}

bool PropertySheet::setActivePage(int index) {
    if (!page(index) || !hwnd_) return false;
    // Choosing the page already shown succeeds without calling onKillActive or onSetActive.
    if (index == active_) return true;
    if (!leavePage() || !showPage(index)) return false;
    // The tab's selection follows only after both pages have agreed.
    if (HWND tab = GetDlgItem(hwnd_, kTabId)) controlOf(tab)->items.setCurrent(index);
    return true;
}

namespace {
// The platform's sheet layout: the height of the tabs and the inset of a page in the tab control,
// pixels; in the dialog units of the dialog font, the margin around the tab control and between
// it and the buttons, the buttons' size (50 x 14) and the gap between them.
constexpr int kTabHeight = 21, kPageInset = 4;
struct Spacing {
    int margin, buttonWidth, buttonHeight, buttonGap;
};
const Spacing& spacing() {
    // Worked out at the first call and kept for the rest of the process.
    static const Spacing s = [] {
        const Rect button = dialogUnitsToPixels(0, 0, 50, 14),
                   space = dialogUnitsToPixels(0, 0, 4, 4);
        return Spacing{space.width(), button.width(), button.height(), space.width()};
    }();
    return s;
}
}  // namespace

// Width and height are maximised separately: pages of 200 x 100 and 150 x 180 pixels need 200 x
// 180. With a margin of 6 the area starts at 6 + 4 = 10 and 6 + 21 + 4 = 31, and so ends at 210
// and 211.
Rect PropertySheet::pageArea() const {
    int w = 0, h = 0;
    for (const auto& e : pages_) {
        const auto& t = e.page->dialogTemplate();
        const Rect r = dialogUnitsToPixels(0, 0, t.cx, t.cy);
        w = std::max(w, r.width());
        h = std::max(h, r.height());
    }
    const int margin = spacing().margin;
    const int left = margin + kPageInset, top = margin + kTabHeight + kPageInset;
    return {left, top, left + w, top + h};
}

bool PropertySheet::makeWindow() {
    // The sheet holds its largest page in the tab control, the buttons in a row below it.
    const Rect area = pageArea();
    const Spacing& sp = spacing();
    const Rect tabRect{sp.margin, sp.margin, area.right + kPageInset, area.bottom + kPageInset};
    const int buttonsTop = tabRect.bottom + sp.margin;
    CreateParams p;
    p.className = "#32770";
    p.text = caption_;
    p.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    p.owner = parent_;
    // The client area is at least four button widths wide, however narrow the pages are; a sheet
    // without pages gets a fixed size.
    const Rect client = pages_.empty()
                            ? Rect{0, 0, 400, 300}
                            : Rect{0, 0, std::max(tabRect.right + sp.margin, 4 * sp.buttonWidth),
                                   buttonsTop + sp.buttonHeight + sp.margin};
    // The frame and the caption lie around the client area.
    const Rect framed = AdjustWindowRect(client, p.style, false, p.exStyle);
    p.rect = {0, 0, framed.width(), framed.height()};
    p.proc = this;
    hwnd_ = CreateWindow(p);
    if (!hwnd_) return false;
    HWND tab = Control::create(hwnd_, kTabId, ControlKind::Tab);
    MoveWindow(tab, tabRect);
    // Tabs are added in the order of pages_, so a tab's index is its page's index; WM_NOTIFY
    // relies on this.
    for (auto& e : pages_) controlOf(tab)->items.add(e.page->dialogTemplate().caption);
    // The buttons as the platform of the library's users names them.
    std::vector<HWND> buttons{
        Control::create(hwnd_, IDOK, ControlKind::Button, plat::text::cp("ОК")),
        Control::create(hwnd_, IDCANCEL, ControlKind::Button, plat::text::cp("Отмена"))};
    if (!(flags_ & PSH_NOAPPLYNOW)) {
        HWND apply =
            Control::create(hwnd_, kApplyId, ControlKind::Button, plat::text::cp("Применить"));
        // Apply starts disabled, the state pressApply puts it back to after a success.
        EnableWindow(apply, false);
        buttons.push_back(apply);
    }
    if (flags_ & PSH_HASHELP)
        buttons.push_back(
            Control::create(hwnd_, IDHELP, ControlKind::Button, plat::text::cp("Справка")));
    // Right-aligned, in the order they were made.
    int x = client.width() - sp.margin -
            static_cast<int>(buttons.size()) * (sp.buttonWidth + sp.buttonGap) + sp.buttonGap;
    // The last button has no gap after it, so one gap is added back to x. With a client width of
    // 314, margin and gap of 6 and two buttons of 75, x starts at 314 - 6 - 2 * 81 + 6 = 152 and
    // the row ends at 308, one margin from the edge.
    for (HWND b : buttons) {
        MoveWindow(b, Rect{x, buttonsTop, x + sp.buttonWidth, buttonsTop + sp.buttonHeight});
        x += sp.buttonWidth + sp.buttonGap;
    }
    // A start index out of range falls back to the first page. The answer of setActivePage is not
    // looked at: the sheet opens even when that page refuses.
    int start = start_ >= 0 && start_ < pageCount() ? start_ : 0;
    if (pageCount()) setActivePage(start);
    setupWindow();
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    return true;
}

int PropertySheet::execute() {
    // Only a parent that was enabled is enabled again, so one already disabled, say by an outer
    // modal window, stays so afterwards.
    bool reenable = parent_ && IsWindow(parent_) && IsWindowEnabled(parent_);
    if (reenable) EnableWindow(parent_, false);
    auto& j = plat::user::journal();
    ModalLoop loop(IDCANCEL);
    // The loop lives on this stack frame, so loop_ must be null again on each way out: the early
    // return clears it itself, the others through endRun.
    loop_ = &loop;
    int result = IDCANCEL;
    try {
        if (!makeWindow()) {
            loop_ = nullptr;
            if (reenable) EnableWindow(parent_, true);
            return IDCANCEL;
        }
        j.write("sheet",
                "open \"" + plat::text::u8(caption_) + "\" pages " + std::to_string(pageCount()));
        const plat::user::WaitingScope waits(plat::user::WaitingKind::Sheet,
                                             [this] { return waiting(); });
        result = loop.run(
            [this, &loop] {
                // Looked up anew for each question, since the previous action may have changed the
                // page.
                PropertyPage* shown = page(active_);
                const plat::user::DialogQuestion question(
                    shown ? shown->templateId() : 0, caption_,
                    [this](std::vector<plat::user::ControlView>& out) {
                        viewControls(hwnd_, out);
                        if (PropertyPage* p = page(active_); p && p->hwnd())
                            viewControls(p->hwnd(), out);
                    });
                // The callback answers a reference while state() answers a value, so the text is
                // held here to outlive the callback's return.
                std::string shownState;
                const auto a =
                    loop.askPerson(question, [this, &shownState]() -> const std::string& {
                        shownState = state();
                        return shownState;
                    });
                return a && apply(*a);
            },
            [this] {
                if (PropertyPage* p = page(active_)) p->runEnablers();
            });
    } catch (...) {
        // An exception of a page ends the run on its way out, as a dialog's does.
        endRun(reenable);
        j.write("sheet", "\"" + plat::text::u8(caption_) + "\" ended by an exception");
        throw;
    }
    endRun(reenable);
    j.write("sheet",
            "closed \"" + plat::text::u8(caption_) + "\" result " + std::to_string(result));
    return result;
}

void PropertySheet::endRun(bool reenableParent) {
    loop_ = nullptr;
    if (hwnd_) DestroyWindow(hwnd_);
    // The parent is checked again because it may have been destroyed during the run. It is enabled
    // before it is made active.
    if (reenableParent && IsWindow(parent_)) {
        EnableWindow(parent_, true);
        SetActiveWindow(parent_);
    }
}

bool PropertySheet::applyAll() {
    // The shown page lets go first, which by default validates it and reads its controls before
    // any onApply runs.
    if (!leavePage()) return false;
    for (int i = 0; i < pageCount(); ++i) {
        PropertyPage* p = page(i);
        // A page never shown has no window and nothing the person could have changed.
        if (!p->windowExists()) continue;
        // Pages before the refusing one have already applied and are not undone: if page 2
        // refuses, pages 0 and 1 get onApply again at the next press.
        if (!p->onApply()) {
            plat::user::journal().write("sheet", "page " + std::to_string(i) + " refused to apply");
            // Going to the refusing page asks the shown page's onKillActive a second time.
            if (i != active_) setActivePage(i);
            return false;
        }
    }
    return true;
}

bool PropertySheet::pressOk() {
    if (!applyAll()) return false;
    endSheet(IDOK);
    return true;
}

bool PropertySheet::pressApply() {
    // The shown page gets onKillActive here although it stays in view, and no onSetActive follows.
    if (!applyAll()) return false;
    if (HWND a = GetDlgItem(hwnd_, kApplyId)) EnableWindow(a, false);
    return true;
}

void PropertySheet::pressCancel() {
    // onKillActive is not called, so a page cannot hold back a cancel.
    for (auto& e : pages_)
        if (e.page->windowExists()) e.page->onReset();
    endSheet(IDCANCEL);
}

void PropertySheet::endSheet(int result) {
    // During a run only the result is set; the window lives until the loop has returned and endRun
    // destroys it. Outside a run it is destroyed at once.
    if (loop_)
        loop_->end(result);
    else if (hwnd_)
        DestroyWindow(hwnd_);
}

plat::user::DialogView PropertySheet::view() const {
    plat::user::DialogView v;
    PropertyPage* p = page(active_);
    v.templateId = p ? p->templateId() : 0;
    v.caption = caption_;
    viewControls(hwnd_, v.controls);
    if (p && p->hwnd()) viewControls(p->hwnd(), v.controls);
    return v;
}

plat::user::Waiting PropertySheet::waiting() const {
    plat::user::Waiting w;
    w.kind = plat::user::WaitingKind::Sheet;
    PropertyPage* p = page(active_);
    w.templateId = p ? p->templateId() : 0;
    w.what = plat::user::describe(plat::user::DialogView{w.templateId, caption_, {}});
    w.window = hwnd_;
    if (p) w.module = p->module();
    // Counted from one for the person: active_ 0 of three pages reads "1 of 3".
    w.facts.emplace_back("page",
                         std::to_string(active_ + 1) + " of " + std::to_string(pageCount()));
    // The sheet's own tabs and buttons are made in code, so they go in with no module and template
    // 0; the page's controls carry the page's.
    waitingControls(hwnd_, {}, 0, w.entries);
    if (p && p->hwnd()) waitingControls(p->hwnd(), p->module(), p->templateId(), w.entries);
    w.lines = dialogLines(w.templateId);
    return w;
}

bool PropertySheet::apply(const plat::user::DialogAction& a) {
    if (a.kind == plat::user::DialogAction::Kind::Cancel) {
        pressCancel();
        return false;
    }
    plat::user::journal().write("sheet", describeAction(a));
    PropertyPage* p = page(active_);
    // The sheet's controls are looked up first, so an id used by both the sheet and the page means
    // the sheet's.
    HWND target = GetDlgItem(hwnd_, a.control);
    if (!target && p) target = p->item(a.control);
    return applyPersonAction(target, a, "sheet");
}

std::string PropertySheet::state() const {
    // The index comes first, so two pages whose controls read alike still give different states.
    std::string out = std::to_string(active_) + "\n" + controlsState(hwnd_);
    if (PropertyPage* p = page(active_); p && p->hwnd()) out += controlsState(p->hwnd());
    return out;
}

std::string PropertySheet::dump() const {
    std::string out =
        "sheet \"" + plat::text::u8(caption_) + "\" active " + std::to_string(active_) + "\n";
    for (int i = 0; i < pageCount(); ++i) {
        PropertyPage* p = page(i);
        out += "  page " + std::to_string(i) + " " + std::to_string(p->templateId()) +
               (p->windowExists() ? " window" : " never shown") + "\n";
    }
    if (PropertyPage* p = page(active_); p && p->hwnd()) out += p->dump();
    return out;
}

LRESULT PropertySheet::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND: {
            int id = static_cast<int>(LOWORD(wp));
            // Other notifications of the controls are swallowed; only clicks act.
            if (HIWORD(wp) != BN_CLICKED) return 0;
            if (id == IDOK)
                pressOk();
            else if (id == IDCANCEL)
                pressCancel();
            else if (id == kApplyId)
                pressApply();
            else if (id == IDHELP) {
                if (PropertyPage* p = page(active_)) p->onHelp();
            }
            return 0;
        }
        case WM_NOTIFY: {
            auto& h = *reinterpret_cast<NMHDR*>(lp);
            if (static_cast<int>(h.idFrom) != kTabId) return 0;
            // The page left may refuse (the tab keeps its selection); the page shown may refuse
            // too, and the tab goes back to the page that stays.
            if (h.code == TCN_SELCHANGING) return leavePage() ? 0 : 1;
            // The tab has already moved its selection, so current() is the page wanted while
            // active_ is still the old one. The old page was asked at TCN_SELCHANGING; calling
            // showPage rather than setActivePage keeps it from being asked twice.
            if (h.code == TCN_SELCHANGE) {
                Control* tab = controlOf(GetDlgItem(hwnd, kTabId));
                if (!showPage(tab->items.current())) tab->items.setCurrent(active_);
            }
            return 0;
        }
        case WM_DRAWITEM: {
            // The sheet draws none of its controls: an owner-drawn one draws itself, the
            // request reflected to it.
            const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            // For a menu item hwndItem holds a menu rather than a window, so there is nothing to
            // reflect the request to.
            if (!d || d->CtlType == ODT_MENU || !IsWindow(static_cast<HWND>(d->hwndItem))) return 0;
            return SendMessage(static_cast<HWND>(d->hwndItem), OCM_DRAWITEM, wp, lp);
        }
        // Handled here because the default would destroy the window at once; this way the pages
        // get onReset and the loop gets its result.
        case WM_CLOSE:
            pressCancel();
            return 0;
        // The last message a window receives. Clearing the handle keeps endRun, setCaption and the
        // destructor from using a dead window.
        case WM_NCDESTROY:
            hwnd_ = 0;
            return 0;
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

}  // namespace plat::win
