// The main library window itself: creation, the menu and its deletions, the bars and the
// layout, the drawing options, the window commands, the window menu, the chevron, the about box
// and the closing.
#include "windows/orvw_wnd.h"

#include <algorithm>
#include <cstring>

#include "app/idle_timer_wnd.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "bases/baze_orvw_dialog.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "win/menu.h"
#include "win/system.h"
#include "win/window.h"
#include "windows/kat_windows.h"
#include "windows/kat_wnd.h"

namespace orvw {

using namespace plat::win;

namespace {

constexpr int kFitSize = 2000;  // the provisional size at which the bars lay themselves out
// The same threshold is written as "> 4" in OnCreate and ApplyBars and as ">= 5" in bandShown(),
// so a change here has to be made there too.
constexpr int kFullRow = 5;     // from this many buttons a row the window has all its parts

// Popups of menu kMenuMain by position.
constexpr int kPopupParameters = 0;
// Positions count from 0 and are used on the menu as loaded, so a popup inserted ahead of one of
// these in the resource shifts the number.
constexpr int kPopupSettings = 2;
constexpr int kPopupHelp = 4;

// Window commands.
constexpr int kCmdParamBar = 32834, kCmdCollapse = 32835;
constexpr int kCmdArrangeFirst = 32836, kCmdArrangeLast = 32841;
constexpr int kCmdMinimiseAll = 32842, kCmdRestoreAll = 32843, kCmdCloseAll = 32844;
// The make-up command lies inside the help range; runWindowCommand picks it out and passes 1
// instead of its own number.
constexpr int kCmdHelpFirst = 32848, kCmdHelpLast = 32852, kCmdHelpMakeup = 32849;
constexpr int kCmdAbout = 32853, kCmdAllKatWindows = 32854;
constexpr int kCmdStyleFirst = 32793, kCmdStyleLast = 32800;
constexpr int kCmdLibrarySettings = 32803;
constexpr int kCmdSetupFirst = 32804, kCmdSetupLast = 32809;
constexpr int kCmdSnapOption = 32773;
constexpr int kCmdTerminalFixed = 32779, kCmdTerminalSeparable = 32780;
constexpr int kPageSnapping = 9;

// The drawing option a command switches, as a pointer-to-member of the settings block.
using OptionField = std::uint32_t ParDrawObozn::*;
struct Option {
    int command;
    OptionField field;
};
// One table serves the check marks of the menu, the toggling in runOption and the items of the
// chevron popup. A new row is toggled and checked with no further code, but its command must stay
// clear of the ranges in runWindowCommand, because runOption is tried first.
constexpr Option kOptions[] = {
    {32771, &ParDrawObozn::cycle},
    {32772, &ParDrawObozn::angleEntry},
    {32773, &ParDrawObozn::snap},
    {32777, &ParDrawObozn::nodeAuto},
    {kCmdTerminalFixed, &ParDrawObozn::terminalFixed},
    {kCmdTerminalSeparable, &ParDrawObozn::terminalSeparable},
    {32845, &ParDrawObozn::hideWhileRunning},
    {32846, &ParDrawObozn::minimiseWhileRunning},
    {32847, &ParDrawObozn::closeAfter},
};

// A null result is the normal answer for a command that is no drawing option, and callers use it
// as that test.
const Option* optionOf(int command) {
    for (const Option& o : kOptions)
        if (o.command == command) return &o;
    return nullptr;
}

// Reads and writes go through a copy: the settings block is packed.
bool optionOn(const Option& o) {
    const ParDrawObozn copy = theApp.m_parData.parDrawObozn;
    return copy.*o.field != 0;
}
void setOption(const Option& o, bool on) {
    ParDrawObozn copy = theApp.m_parData.parDrawObozn;
    copy.*o.field = on ? 1 : 0;
    theApp.m_parData.parDrawObozn = copy;
}

// The height a tool bar takes as laid out.
int barHeight(const ToolBar& bar) {
    // Starting from the top border makes an empty bar as high as its two borders. The maximum runs
    // over every button, so a bar wrapped into several rows is measured down to its lowest one.
    int bottom = bar.borders.top;
    for (int i = 0; i < static_cast<int>(bar.buttons.size()); ++i)
        bottom = std::max(bottom, bar.itemRect(i).bottom);
    return bottom + bar.borders.bottom;
}

// The right edge of the last button of a bar: its full width.
int barWidth(const ToolBar& bar) {
    int right = bar.borders.left;
    for (int i = 0; i < static_cast<int>(bar.buttons.size()); ++i)
        right = std::max(right, bar.itemRect(i).right);
    return right + bar.borders.right;
}

}  // namespace

bool COrvwReBar::Create(CWnd* parent) {
    // The rectangle is empty because placeBars gives the band its real size once the bars can be
    // measured.
    return CreateEx(0, "ReBarWindow32", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, Rect{}, parent,
                    AFX_IDW_REBAR);
}

// The row length and the bar switches are working copies: commands change them here, and OnDestroy
// writes them back to the settings only when saveOnClose is set.
COrvwWnd::COrvwWnd() {
    const ParOgl ogl = theApp.m_parData.parOgl;
    buttonsInRow = ogl.buttonsInRow;
    statusBarOn = ogl.statusBar != 0;
    paramBarOn = ogl.paramBar != 0;
    menuCollapsed = ogl.menuCollapsed != 0;
}

COrvwWnd::~COrvwWnd() {
    // The window is destroyed while the object is still a COrvwWnd, so a virtual call still
    // reaches this class's OnDestroy. The menus are released only afterwards, when no window uses
    // them.
    if (handle() && IsWindow(handle())) DestroyWindow();
    collapsedMenu_.reset();
    menu_.reset();
}

bool COrvwWnd::CreateLibraryWindow(bool open) {
    // This has to be set before the window is created, because OnCreate ends in LayoutWindow,
    // which shows the window unless keptHidden is set.
    keptHidden = open ? 0 : 1;
    if (!CreateWnd(libraryString(kStrMainTitle).c_str(), WS_MINIMIZEBOX | (open ? WS_VISIBLE : 0),
                   theApp.IdleWindow()))
        return false;
    // The id that tells the main window among the library's windows; also its help context.
    SetWindowId(handle(), kMainWindowId);
    return handle() != 0;
}

int COrvwWnd::OnCreate() {
    const int result = CBazeOrvwWnd::OnCreate();
    // The value -1 reports a failed creation, and nothing is built on such a window.
    if (result == -1) return result;
    BuildMenu();
    SetStatusBar(buttonsInRow > 4 && statusBarOn);
    createBandBar();
    BuildContents();
    // Layout comes last because it adds up the heights of the bars built above.
    LayoutWindow();
    return result;
}

HMENU COrvwWnd::frameMenu() const {
    // When collapsed, menu_ has given its handle away through Detach, so the collapsed menu must
    // be asked first.
    if (collapsedMenu_) return collapsedMenu_->GetSafeHmenu();
    return menu_ ? menu_->GetSafeHmenu() : 0;
}

CKatToolBarCtrl* COrvwWnd::contents() const {
    return dynamic_cast<CKatToolBarCtrl*>(buttonBar.get());
}

// Builds the whole menu anew from the resource on each call, since deleted items cannot be brought
// back and the collapsed form depends on the current row length. The frame lets go of the old menu
// before it is destroyed.
void COrvwWnd::BuildMenu() {
    SetFrameMenu(nullptr);
    // The collapsed item owns the library menu as its sub-menu: it goes first.
    collapsedMenu_.reset();
    menu_.reset();
    // Cleared first so that a failed load leaves 0, which setOptionChecks and runOption take as
    // "no menu".
    libraryMenu_ = 0;

    auto menu = std::make_unique<COrvwMenu>();
    if (!menu->LoadMenu(kMenuMain)) return;
    // The raw handle is kept apart from menu_ because it stays valid after the menu is detached
    // and moved into the collapsed item.
    libraryMenu_ = menu->GetSafeHmenu();
    menu_ = std::move(menu);
    setOptionChecks();

    const HMENU params = GetSubMenu(libraryMenu_, kPopupParameters);
    DeleteMenu(libraryMenu_, 32775, MF_BYCOMMAND);
    // Position 3 is counted after item 32775 has been deleted, so these two deletions must keep
    // their order.
    if (params) DeleteMenu(params, 3, MF_BYPOSITION);
    // No element base and no wire base is ever open in this system.
    if (const HMENU settings = GetSubMenu(libraryMenu_, kPopupSettings))
        DeleteMenu(settings, 8, MF_BYPOSITION);
    DeleteMenu(libraryMenu_, 32810, MF_BYCOMMAND);
    DeleteMenu(libraryMenu_, 32811, MF_BYCOMMAND);
    // Without a help file the whole help range goes, and then whatever has become the first entry
    // of the help popup. The deletion by position relies on the range having been removed before
    // it.
    if (!ORV_IsFileHelpOrv()) {
        for (UINT id = kCmdHelpFirst; id <= kCmdHelpLast; ++id)
            DeleteMenu(libraryMenu_, id, MF_BYCOMMAND);
        if (const HMENU help = GetSubMenu(libraryMenu_, kPopupHelp))
            DeleteMenu(help, 0, MF_BYPOSITION);
    }
    // Some of these ids fall in the style and set-up ranges that runWindowCommand still handles;
    // only their menu entries are removed here.
    for (UINT id : {32778u, 32797u, 32798u, 32799u, 32800u, 32801u, 32802u, 32805u, 32808u, 32809u})
        DeleteMenu(libraryMenu_, id, MF_BYCOMMAND);

    // A short row forces the collapsed form whatever the user's switch says: with 4 buttons the
    // menu collapses even if menuCollapsed is 0, and with 5 the switch decides.
    if (buttonsInRow < kFullRow || menuCollapsed) {
        auto collapsed = std::make_unique<COrvwMenu>();
        if (collapsed->CreateMenu()) {
            // The library menu becomes one pop-up; its first level is now drawn as its popups.
            makeOwnerDrawn(libraryMenu_);
            // Detaching hands the menu handle to the collapsed menu, so it has a single owner. The
            // menu_ object itself stays alive because it holds the pictures of the items.
            const HMENU carried = menu_->Detach();
            collapsed->AppendMenu(
                MF_POPUP, carried,
                libraryString(buttonsInRow == 1 ? kStrCollapsedNarrow : kStrCollapsed));
            collapsedMenu_ = std::move(collapsed);
            SetFrameMenu(collapsedMenu_.get());
            return;
        }
    }
    // Also reached when the collapsed menu could not be created; menu_ still owns its handle then,
    // and the full menu is shown instead.
    SetFrameMenu(menu_.get());
}

void COrvwWnd::setOptionChecks() {
    if (!libraryMenu_) return;
    // A lookup by command searches the nested popups as well, so the options are found at whatever
    // depth they sit.
    for (const Option& o : kOptions)
        CheckMenuItem(libraryMenu_, static_cast<UINT>(o.command),
                      MF_BYCOMMAND | (optionOn(o) ? MF_CHECKED : MF_UNCHECKED));
}

void COrvwWnd::createBandBar() {
    if (reBar) {
        // Destroying the band's window takes its child window, the tool bar, along with it; the
        // tool bar object is released after that.
        reBar->DestroyWindow();
        reBar.reset();
    }
    paramBar_.reset();
    auto band = std::make_unique<COrvwReBar>();
    if (!band->Create(this)) return;
    auto bar = std::make_unique<COrvwToolBarCtrl>();
    const ParOgl ogl = theApp.m_parData.parOgl;
    // If the tool bar cannot be made, the band is dropped too and both members stay null. The
    // layout and the chevron test for that and treat the band as having no height.
    if (!bar->Create(band.get(), ogl.sizeToolButton, ogl.tipsTool != 0)) {
        band->DestroyWindow();
        return;
    }
    band->band.child = bar->GetSafeHwnd();
    band->band.chevron = true;
    // The band takes both measures from the laid-out buttons: the height keeps all rows visible,
    // and the ideal width is what the band is compared with when it decides on a chevron.
    band->band.minChildHeight = barHeight(bar->bar);
    band->band.idealWidth = barWidth(bar->bar);
    // The band is created even when it should be hidden, so that ApplyBars can show it later
    // without rebuilding it.
    band->ShowWindow(bandShown() ? SW_SHOW : SW_HIDE);
    reBar = std::move(band);
    paramBar_ = std::move(bar);
}

// Changes only which bars exist or are visible. The caller must run LayoutWindow afterwards, as
// toggleBar and resizeWindow do, or the window keeps its old size.
void COrvwWnd::ApplyBars() {
    SetStatusBar(buttonsInRow > 4 && statusBarOn);
    if (reBar) reBar->ShowWindow(bandShown() ? SW_SHOW : SW_HIDE);
}

void COrvwWnd::BuildContents() {
    // The row length is fixed when the button bar is created, so a new length needs a new bar. If
    // creation fails, buttonBar stays null and counts as height 0.
    if (buttonBar) {
        buttonBar->DestroyWindow();
        buttonBar.reset();
    }
    const ParOgl ogl = theApp.m_parData.parOgl;
    auto bar =
        std::make_unique<CKatToolBarCtrl>(kFirstSymbolCommand, CKatToolBarCtrl::kMaxSlots, false);
    if (bar->Create(this, buttonsInRow, ogl.sizeKatButton, ogl.tipsKat != 0)) {
        AddSetupButton(bar.get(), ogl.sizeKatButton - 7);
        buttonBar = std::move(bar);
    }
    // A row of fewer than five buttons also loses the system menu; the other branch restores it
    // when the window is widened again.
    if (buttonsInRow < kFullRow)
        ModifyStyle(WS_SYSMENU, 0);
    else
        ModifyStyle(0, WS_SYSMENU);
    SetWindowText(libraryString(buttonsInRow < 2 ? kStrShortTitle : kStrMainTitle));
}

int COrvwWnd::contentsHeight() const {
    return buttonBar ? barHeight(buttonBar->bar) : 0;
}

int COrvwWnd::bandHeight() const {
    // A hidden band counts as 0 although its object exists, which lets the table of contents move
    // up to the top of the client area.
    return reBar && paramBar_ && bandShown() ? barHeight(paramBar_->bar) : 0;
}

int COrvwWnd::statusHeight() const {
    return statusBarWnd ? plat::win::GetWindowRect(statusBarWnd->GetSafeHwnd()).height() : 0;
}

std::int32_t COrvwWnd::ShownBandBarHeight() const {
    // ArrangeKatWindows adds this to the top of the client area to place catalogue windows below
    // the band.
    return bandHeight();
}

// Stacks the band from the top, the table of contents directly under it and the status bar against
// the bottom edge. With a band of 30 and contents of 120, the contents take y from 30 to 150.
void COrvwWnd::placeBars() {
    Rect client;
    GetClientRect(&client);
    const int band = bandHeight();
    if (reBar) {
        reBar->MoveWindow(Rect{0, 0, client.right, band});
        // ShowChevron later compares the buttons' right edges with this width, so it must follow
        // every change of the client width.
        reBar->band.width = client.right;
        if (paramBar_) {
            paramBar_->MoveWindow(Rect{0, 0, client.right, band});
            paramBar_->bar.origin = Point{0, 0};
        }
    }
    if (buttonBar) {
        buttonBar->MoveWindow(Rect{0, band, client.right, band + contentsHeight()});
        buttonBar->bar.origin = Point{0, band};
    }
    if (statusBarWnd) {
        const int h = statusHeight();
        statusBarWnd->MoveWindow(Rect{0, client.bottom - h, client.right, client.bottom});
        statusBarWnd->bar.totalWidth = client.right;
    }
}

// Sizes the window around its bars in two passes: the bars are first placed in an oversized
// window, their heights give the wanted size, and they are placed again in the final client area.
// Hiding the window first keeps the provisional size off the screen.
void COrvwWnd::LayoutWindow() {
    const ParOgl ogl = theApp.m_parData.parOgl;
    ShowWindow(SW_HIDE);
    MoveWindow(Rect{ogl.xPos, ogl.yPos, ogl.xPos + kFitSize, ogl.yPos + kFitSize});
    placeBars();
    // The width follows from the row alone. With 6 buttons of 32, frames of 3 and margins of 2 on
    // each side it is 192 + 6 + 4 = 202.
    const int width = buttonsInRow * ogl.sizeKatButton + 2 * GetSystemMetrics(SM_CXDLGFRAME) +
                      margins[0] + margins[2];
    const int bars = statusHeight() + bandHeight() + contentsHeight();
    int height = bars + 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYMENU) +
                 GetSystemMetrics(SM_CYCAPTION);
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar wrapped into more lines leaves the client area lower than the bars.
    Rect client;
    GetClientRect(&client);
    // The first height assumes a menu bar of one line. If the bars need 150 and the client area
    // came out at 131, the window grows by the missing 19.
    if (client.height() < bars) {
        height += bars - client.height();
        SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    placeBars();
    if (!keptHidden) ShowWindow(SW_SHOW);
}

void COrvwWnd::savePosition() {
    // Through locals: the settings block is packed.
    std::int32_t x = theApp.m_parData.parOgl.xPos, y = theApp.m_parData.parOgl.yPos;
    // The locals start with the stored position, so if SavePosition leaves them alone the settings
    // keep their values.
    SavePosition(&x, &y);
    theApp.m_parData.parOgl.xPos = x;
    theApp.m_parData.parOgl.yPos = y;
}

bool COrvwWnd::IsCommandEnabled(int command) const {
    switch (command) {
        case kCmdStatusBar:
        case kCmdParamBar:
        case kCmdCollapse:
            // A narrower window has neither bar and always a collapsed menu, so these switches
            // would have no visible effect there.
            return buttonsInRow >= kFullRow;
        case kCmdMinimiseAll:
        case kCmdRestoreAll: {
            // Restoring needs at least one minimised catalogue window and minimising at least one
            // that is not, so with a mixture both commands are enabled.
            const bool wantMinimised = command == kCmdRestoreAll;
            for (HWND w : KatWindows())
                if (plat::win::IsIconic(w) == wantMinimised) return true;
            return false;
        }
        case kCmdCloseAll:
        case kCmdAllKatWindows:
            return !KatWindows().empty();
        default:
            if (command >= kCmdArrangeFirst && command <= kCmdArrangeLast)
                return !KatWindows().empty();
            // Commands without a rule count as enabled, including ids that this class does not
            // handle.
            return true;
    }
}

// Walks the menu and its nested popups and greys each command by IsCommandEnabled. Popups are
// entered but never greyed themselves, and a handle without items is ignored.
void COrvwWnd::UpdateMenuEnabling(HMENU menu) const {
    const std::vector<MenuItem>* items = menuItems(menu);
    if (!items) return;
    for (std::size_t pos = 0; pos < items->size(); ++pos) {
        const MenuItem& it = (*items)[pos];
        if (it.popup) {
            UpdateMenuEnabling(it.popup);
            continue;
        }
        if (it.flags & MF_SEPARATOR) continue;
        EnableMenuItem(
            menu, static_cast<UINT>(pos),
            MF_BYPOSITION | (IsCommandEnabled(static_cast<int>(it.id)) ? MF_ENABLED : MF_GRAYED));
    }
}

// Flips one drawing option and returns false for any other command, which lets OnCommand go on to
// runWindowCommand.
bool COrvwWnd::runOption(int command) {
    const Option* o = optionOf(command);
    if (!o) return false;
    const bool on = !optionOn(*o);
    setOption(*o, on);
    // The option is shown in two places, and either may be missing after a failed creation, so
    // each is tested separately.
    auto show = [this](int id, bool state) {
        if (libraryMenu_)
            CheckMenuItem(libraryMenu_, static_cast<UINT>(id),
                          MF_BYCOMMAND | (state ? MF_CHECKED : MF_UNCHECKED));
        if (paramBar_) paramBar_->bar.check(id, state);
    };
    show(command, on);
    // The two kinds of terminal exclude each other.
    if (on && (command == kCmdTerminalFixed || command == kCmdTerminalSeparable)) {
        const int other = command == kCmdTerminalFixed ? kCmdTerminalSeparable : kCmdTerminalFixed;
        setOption(*optionOf(other), false);
        show(other, false);
    }
    return true;
}

void COrvwWnd::toggleBar(int command) {
    // LayoutWindow moves the window to the stored position, so the current one is stored first;
    // otherwise the window would jump back to where it was last saved.
    savePosition();
    if (command == kCmdStatusBar) statusBarOn = !statusBarOn;
    if (command == kCmdParamBar) paramBarOn = !paramBarOn;
    if (command == kCmdCollapse) menuCollapsed = !menuCollapsed;
    ApplyBars();
    // The menu is rebuilt before the layout because a collapsed menu can take fewer lines, which
    // changes the height needed.
    BuildMenu();
    LayoutWindow();
}

void COrvwWnd::resizeWindow() {
    std::int32_t value = buttonsInRow;
    // A false result leaves the row length and the window untouched.
    if (!RunOrvwWndSize(handle(), &value)) return;
    buttonsInRow = value;
    savePosition();
    // The menu, the bars and the contents all depend on the new row length, and the layout
    // measures them, so it comes last.
    BuildMenu();
    ApplyBars();
    BuildContents();
    LayoutWindow();
}

// Returns true when the command belongs to the window, even if it had nothing to do; false passes
// it on to the base class.
bool COrvwWnd::runWindowCommand(int command) {
    if (command >= kCmdStyleFirst && command <= kCmdStyleLast) {
        // The style is passed as an offset from the first command: 32795 gives 2. The set-up
        // commands below work the same way.
        GetNameAndSetParamTekStil(command - kCmdStyleFirst);
        return true;
    }
    if (command >= kCmdSetupFirst && command <= kCmdSetupLast) {
        SetParamNastrObozn(command - kCmdSetupFirst);
        return true;
    }
    if (command >= kCmdArrangeFirst && command <= kCmdArrangeLast) {
        // Here the full command number is passed, not an offset, because ArrangeKatWindows
        // switches on it.
        ArrangeKatWindows(static_cast<std::uint32_t>(command), KatWindows());
        return true;
    }
    if (command >= kCmdHelpFirst && command <= kCmdHelpLast) {
        ORV_WinHelp(command == kCmdHelpMakeup ? 1u : static_cast<std::uint32_t>(command));
        return true;
    }
    switch (command) {
        case kCmdLibrarySettings:
            // The settings sheet is reached through a hook that may be empty; the command then
            // does nothing but still counts as handled.
            if (settingsSheet()) settingsSheet()(this, 0);
            return true;
        case kCmdStatusBar:
        case kCmdParamBar:
        case kCmdCollapse:
            toggleBar(command);
            return true;
        case kCmdWindowSize:
            resizeWindow();
            return true;
        case kCmdMinimiseAll:
        case kCmdRestoreAll:
            for (HWND w : KatWindows())
                plat::win::ShowWindow(w, command == kCmdMinimiseAll ? SW_MINIMIZE : SW_RESTORE);
            return true;
        case kCmdCloseAll:
            // The message is posted, so each window closes when it handles the message and not in
            // the middle of this loop.
            for (HWND w : KatWindows()) plat::win::PostMessage(w, WM_CLOSE);
            return true;
        case kCmdAbout: {
            CBazeOrvwDialog about(kDlgAbout);
            about.DoModal();
            return true;
        }
        case kCmdAllKatWindows:
            RunWndAllKat(handle());
            return true;
        default:
            return false;
    }
}

bool COrvwWnd::OnCommand(WPARAM wp, LPARAM lp) {
    const int id = static_cast<int>(LOWORD(wp));
    // A command can come from somewhere other than a greyed menu item, so the rules are checked
    // again here. A disabled command is swallowed and does not reach the base class.
    if (!IsCommandEnabled(id)) return true;
    if (id == kCmdStartCommand) {
        RunStartCommand();
        return true;
    }
    if (id >= kFirstSymbolCommand && id <= kLastSymbolCommand) {
        RunLibraryCommand(id);
        return true;
    }
    // The order matters: options first, then window commands, and the base class sees only what
    // neither of them took.
    if (runOption(id) || runWindowCommand(id)) return true;
    return CBazeOrvwWnd::OnCommand(wp, lp);
}

bool COrvwWnd::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
    // Only a chevron of this window's own band is answered here; other notifications go to the
    // base class.
    if (hdr && hdr->code == RBN_CHEVRONPUSHED && reBar && hdr->hwndFrom == reBar->GetSafeHwnd()) {
        ShowChevron();
        if (result) *result = 0;
        return true;
    }
    return CBazeOrvwWnd::OnNotify(wp, lp, result);
}

bool COrvwWnd::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // Windows sends this message just before a popup opens, with the popup's handle in wp, so the
    // greying matches the catalogue windows open at that moment.
    if (msg == WM_INITMENUPOPUP) UpdateMenuEnabling(static_cast<HMENU>(wp));
    return CBazeOrvwWnd::dispatchFramework(msg, wp, lp, result);
}

void COrvwWnd::ShowWindowMenu(std::int32_t x, std::int32_t y) {
    CBazeOrvwMenu menu;
    if (!menu.LoadMenu(kMenuMainWindow)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    const HMENU items = popup->GetSafeHmenu();
    for (UINT id : {static_cast<UINT>(kCmdCollapse), static_cast<UINT>(kCmdStatusBar),
                    static_cast<UINT>(kCmdParamBar)})
        menu.SetCheckPicture(id);
    // The menu items refer to these bitmaps, so the array has to live until TrackPopupMenu
    // returns.
    COrvwBitmap bitmaps[std::size(kWindowMenuPictures)];
    SetMenuItemPictures(items, kWindowMenuPictures, bitmaps);
    const std::pair<UINT, bool> checks[] = {{kCmdCollapse, menuCollapsed != 0},
                                            {kCmdStatusBar, statusBarOn != 0},
                                            {kCmdParamBar, paramBarOn != 0}};
    for (const auto& [id, on] : checks)
        CheckMenuItem(items, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    if (!ORV_IsFileHelpOrv()) DeleteMenu(items, kCmdLibraryHelp, MF_BYCOMMAND);
    UpdateMenuEnabling(items);
    // popupMenu points to a local menu and is valid only while the popup is being tracked; it is
    // cleared before that menu goes out of scope.
    popupMenu = &menu;
    popup->TrackPopupMenu(TPM_LEFTBUTTON | TPM_RIGHTBUTTON, x, y, this);
    popupMenu = nullptr;
}

// Starts from the full chevron menu and deletes what need not be shown, leaving the commands whose
// buttons the band cuts off wholly or in part.
void COrvwWnd::ShowChevron() {
    if (!reBar || !paramBar_) return;
    CBazeOrvwMenu menu;
    if (!menu.LoadMenu(kMenuChevron)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    const HMENU items = popup->GetSafeHmenu();
    const ToolBar& bar = paramBar_->bar;
    const int visible = reBar->band.width;
    // Owns the pictures until the popup has closed, since the menu only refers to them.
    std::vector<std::unique_ptr<COrvwBitmap>> bitmaps;
    // Going backwards keeps the positions still to be visited unchanged when an item is deleted.
    for (int pos = GetMenuItemCount(items) - 1; pos >= 0; --pos) {
        const MenuItem* it = menuItem(items, static_cast<UINT>(pos), MF_BYPOSITION);
        if (!it || (it->flags & MF_SEPARATOR) || it->popup) continue;
        const int id = static_cast<int>(it->id);
        const int index = bar.commandToIndex(id);
        // An item goes if the bar has no such button or shows it whole. With a visible width of
        // 120, a button ending at 120 is removed from the popup and one ending at 132 stays.
        if (index < 0 || bar.itemRect(index).right <= visible) {
            DeleteMenu(items, static_cast<UINT>(pos), MF_BYPOSITION);
            continue;
        }
        const int image = bar.buttons[static_cast<std::size_t>(index)].image;
        if (image >= 0 && image < static_cast<int>(COrvwToolBarCtrl::kPictureIds.size())) {
            auto picture = std::make_unique<COrvwBitmap>();
            if (picture->LoadScaled(
                    static_cast<UINT>(
                        COrvwToolBarCtrl::kPictureIds[static_cast<std::size_t>(image)]),
                    COrvwBitmap::kSourceSize, greyTo(COLOR_MENU))) {
                SetMenuItemBitmaps(items, static_cast<UINT>(pos), MF_BYPOSITION, picture->id,
                                   picture->id);
                bitmaps.push_back(std::move(picture));
            }
        }
        if (const Option* o = optionOf(id))
            CheckMenuItem(items, static_cast<UINT>(pos),
                          MF_BYPOSITION | (optionOn(*o) ? MF_CHECKED : MF_UNCHECKED));
    }
    // Deleting commands can leave separators at the top of the popup, so they are stripped until a
    // real item or nothing remains.
    while (GetMenuItemCount(items) > 0) {
        const MenuItem* first = menuItem(items, 0, MF_BYPOSITION);
        if (!first || !(first->flags & MF_SEPARATOR)) break;
        DeleteMenu(items, 0, MF_BYPOSITION);
    }
    // No popup opens when every button fits.
    if (GetMenuItemCount(items) <= 0) return;
    const Rect band = plat::win::GetWindowRect(reBar->GetSafeHwnd());
    popupMenu = &menu;
    popup->TrackPopupMenu(TPM_LEFTBUTTON | TPM_RIGHTBUTTON, band.right, band.bottom, this);
    popupMenu = nullptr;
}

void COrvwWnd::OnContextMenu(CWnd* wnd, Point p) {
    const HWND target = wnd ? wnd->GetSafeHwnd() : 0;
    if (target && reBar && paramBar_ &&
        (target == reBar->GetSafeHwnd() || target == paramBar_->GetSafeHwnd())) {
        const ToolBar& bar = paramBar_->bar;
        // The point arrives in screen coordinates, while the hit test works in those of the tool
        // bar.
        const int index = bar.hitTest(plat::win::ScreenToClient(paramBar_->GetSafeHwnd(), p));
        // A right click on the snap button opens the settings on the snapping page; anywhere else
        // the usual context menu follows.
        if (index >= 0 && bar.buttons[static_cast<std::size_t>(index)].command == kCmdSnapOption) {
            if (settingsSheet()) settingsSheet()(this, kPageSnapping);
            return;
        }
    }
    CBazeOrvwWnd::OnContextMenu(wnd, p);
}

// Closing asks the catalogue windows to close and ends the library loop. It does not destroy the
// window itself, because the host entry deletes the object after the loop.
void COrvwWnd::OnClose() {
    for (HWND w : KatWindows()) plat::win::PostMessage(w, WM_CLOSE);
    lbEndLibraryLoop();
}

void COrvwWnd::OnDestroy() {
    // The position is stored in the settings on every closing, while the row length and the bar
    // switches are stored only with saveOnClose.
    savePosition();
    if (theApp.m_parData.parOgl.saveOnClose) {
        theApp.m_parData.parOgl.buttonsInRow = buttonsInRow;
        theApp.m_parData.parOgl.statusBar = statusBarOn;
        theApp.m_parData.parOgl.paramBar = paramBarOn;
        theApp.m_parData.parOgl.menuCollapsed = menuCollapsed;
    }
    // Windows destroys a menu still attached to a window along with that window. Detaching it
    // first leaves the menus to their owning pointers.
    SetFrameMenu(nullptr);
    CBazeOrvwWnd::OnDestroy();
}

namespace {
// Supplies the function that makes the main window, so the application can create one through
// MainLibraryWindow without knowing this class.
const Binding kMainWindow{appModules().newMainWindow,
                          [] { return std::unique_ptr<MainLibraryWindow>(new COrvwWnd()); }};
}  // namespace

}  // namespace orvw
