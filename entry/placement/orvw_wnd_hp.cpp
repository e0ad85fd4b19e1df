/*
 * Keeps the hot-point tool window and the CHotPointSet it serves in step. Create reads the
 * symbol's stored flags into the set and the snapping members first, because OnCreate builds the
 * button bar from them. Commands write the chosen operation and the text-point switch straight
 * into the set, and the enablers read them back to show which buttons are down. A timer hides or
 * shows the window, while an idle handler refreshes the buttons. The host's snapping record, saved
 * in the constructor, goes back in the destructor if the library's snapping is still on.
 */
#include "placement/orvw_wnd_hp.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/idle_timer_wnd.h"
#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "win/idle.h"
#include "win/menu.h"
#include "win/system.h"
#include "win/timer.h"
#include "win/window.h"

namespace orvw {

using namespace plat::win;

namespace {

// A symbol whose stored flags carry this bit gets neither the library's snapping nor the snap
// button.
constexpr std::uint32_t kFlagNoSnap = 0x40;
// Element 4900 keeps a copy from being made while its flags carry this bit.
constexpr std::uint32_t kFlagNoCopy4900 = 0x40000;
constexpr std::uint32_t kCopyRuledElement = 4900;

constexpr std::uintptr_t kTimerId = 1;
constexpr UINT kTimerMs = 150;
constexpr int kFitSize = 2000;      // the provisional size at which the bars lay themselves out
constexpr int kButtonsAcross = 10;  // the horizontal window's width in buttons
constexpr int kPageHotWindows = 3;  // the settings sheet's page of the two windows
constexpr const char* kInfoTopic = "OnInfo";

// Picture index -> bitmap, in the window's order; the button of a command uses its index.
constexpr int kPictureIds[8] = {kBmpHotShift, kBmpHotRotate, kBmpDrawMirrorX,   kBmpDrawMirrorY,
                                kBmpHotCopy,  kBmpHotInfo,   kBmpHotTextPoints, kBmpDrawSnap};

// The operation buttons in bar order, with their operation and picture index.
struct OperationButton {
    int command;
    HotPointOperation operation;
    int picture;
};
// The last number indexes kPictureIds, so the two tables must change together. BuildButtonBar uses
// pictures 6 and 7 by literal index.
constexpr OperationButton kOperations[] = {{kCmdHotShift, kHotShift, 0},
                                           {kCmdHotRotate, kHotRotate, 1},
                                           {kCmdMirrorX, kHotMirrorX, 2},
                                           {kCmdMirrorY, kHotMirrorY, 3},
                                           {kCmdHotCopy, kHotCopy, 4}};

// The flags word stored in the parameter block of `macro`, 0 without one.
std::uint32_t storedFlags(std::uint32_t macro) {
    std::uint32_t flags = 0, id = 0;
    // Flags of 0 after a failed read mean no restriction: copying and snapping both stay possible.
    if (!macro || !GR_GetMacroParamOrvFunck(macro, &flags, &id)) flags = 0;
    ResultNULL();
    return flags;
}

}  // namespace

COrvwWndHP::COrvwWndHP() {
    const ParHotWnd& wnd = theApp.m_parData.parHotWnd;
    m_sizeButton = wnd.sizeButton;
    m_bTips = wnd.tips != 0;
    m_bVertical = wnd.vertical != 0;
    m_bStatusBar = wnd.statusBar != 0;
    m_dx = wnd.dx;
    m_dy = wnd.dy;
    // This must come before any ApplyLibrarySnap: the record is both what the host gets back at
    // the end and the base from which the library's own record is made.
    GetSnapParam(1, m_hostSnap.data(), static_cast<std::uint32_t>(m_hostSnap.size()));
    m_bSnapOn = 0;
    LoadPictures();
    RegisterEnablers();
}

// The set must still be alive here, since its back pointer is cleared through m_pSet.
COrvwWndHP::~COrvwWndHP() {
    const HWND hwnd = handle();
    if (hwnd) KillTimer(kTimerId);
    m_nTimer = 0;
    // The idle handler captures this, so it must not outlive the object.
    if (m_idleKey >= 0) removeIdleHandler(m_idleKey);
    m_idleKey = -1;
    ParHotWnd& wnd = theApp.m_parData.parHotWnd;
    if (wnd.saveCurrent) {
        wnd.statusBar = m_bStatusBar;
        wnd.vertical = m_bVertical;
    }
    for (auto& picture : m_pictures) picture.reset();
    if (m_bSnapOn)
        SetSnapParam(1, m_hostSnap.data(), static_cast<std::uint32_t>(m_hostSnap.size()));
    // The set may meanwhile point to another window, whose pointer must stay.
    if (m_pSet && m_pSet->pWnd == this) m_pSet->pWnd = nullptr;
    if (hwnd && IsWindow(hwnd)) DestroyWindow();
}

bool COrvwWndHP::Create(CHotPointSet* set) {
    m_pSet = set;
    const std::uint32_t flags = storedFlags(set ? set->refMacro : 0);
    // For example, element 4900 with flags 0x40040 gets bCopyAllowed 0 and no snapping; element
    // 4901 with the same flags may be copied but has no snapping either.
    if (set) set->bCopyAllowed = set->id != kCopyRuledElement || !(flags & kFlagNoCopy4900) ? 1 : 0;
    m_bSnapCapable = !(flags & kFlagNoSnap);
    m_bSnapOn = m_bSnapCapable && theApp.m_parData.parDrawObozn.snap;
    // Snapping is switched before the window exists. If CreateWnd then fails, m_bSnapOn stays set
    // and the destructor still restores the host's record.
    if (m_bSnapOn) ApplyLibrarySnap();
    if (!CreateWnd(nullptr, WS_VISIBLE, theApp.IdleWindow())) return false;
    SetWindowId(handle(), kHotPointWindowId);
    return true;
}

void COrvwWndHP::LoadPictures() {
    LoadButtonPictures(m_pictures, kPictureIds, m_sizeButton);
}

void COrvwWndHP::RegisterEnablers() {
    // The operation's button shows the operation chosen, the switches' buttons their state.
    std::vector<SwitchButton> switches;
    // The conditions look at m_pSet each time they are asked, so they can be registered in the
    // constructor, before Create supplies the set.
    for (const OperationButton& b : kOperations)
        switches.push_back(
            {b.command, [this, op = b.operation] { return m_pSet && m_pSet->operation == op; }});
    switches.push_back({kCmdHotTextPoints, [this] { return m_pSet && m_pSet->bTextPoints; }});
    switches.push_back({kCmdSnap, [this] { return m_bSnapOn != 0; }});
    RegisterSwitchEnablers(switches, m_bVertical);
}

int COrvwWndHP::OnCreate() {
    const int result = CBazeOrvwWnd::OnCreate();
    // Leaving here means that no timer or idle handler exists yet and the set does not point to
    // this window.
    if (result == -1) return result;
    if (m_pSet) m_pSet->pWnd = this;
    MakeToolWindow();
    // The vertical layout has no status bar, but m_bStatusBar keeps the choice for the return to
    // the horizontal one.
    SetStatusBar(m_bStatusBar && !m_bVertical);
    BuildButtonBar();
    // OnTimer compares the active document with this one to decide whether the window may be seen.
    m_document = lbGetCurrentDocument(0);
    ResultNULL();
    m_nTimer = static_cast<std::uint32_t>(SetTimer(kTimerId, kTimerMs));
    PositionWindow();
    m_idleKey = addIdleHandler([this](long) {
        if (IsWindow(handle())) UpdateBarButtons();
        return false;
    });
    return result;
}

void COrvwWndHP::BuildButtonBar() {
    auto bar = NewButtonBar(m_sizeButton, m_bTips != 0, m_pictures);
    // The present bar is replaced only at the end, so a failure here leaves it in place.
    if (!bar) return;

    std::vector<ToolBar::Button>& buttons = bar->bar.buttons;
    auto add = [&](int command, int picture, UINT kind, bool checked) {
        ToolBar::Button b;
        b.command = command;
        b.image = picture;
        b.style = kind;
        b.state = TBSTATE_ENABLED | (checked ? TBSTATE_CHECKED : 0);
        // In the vertical layout each button has a row of its own; copying shares its row with
        // the separator after it.
        if (m_bVertical && command != kCmdHotCopy) b.state |= TBSTATE_WRAP;
        if (m_bTips) b.tip = statusTextOf(libraryString(command));
        buttons.push_back(b);
    };
    auto separator = [&] {
        ToolBar::Button s;
        s.style = TBBS_SEPARATOR;
        if (m_bVertical) s.state |= TBSTATE_WRAP;
        buttons.push_back(s);
    };
    const HotPointOperation current = m_pSet ? HotPointOperation(m_pSet->operation) : kHotShift;
    // Adjacent check-group buttons release one another; the separator after them ends the group,
    // so the text-point and snap buttons switch independently.
    for (const OperationButton& b : kOperations)
        add(b.command, b.picture, TBBS_CHECKGROUP, b.operation == current);
    separator();
    add(kCmdHotTextPoints, 6, TBBS_CHECKBOX, m_pSet && m_pSet->bTextPoints);
    separator();
    if (m_bSnapCapable) add(kCmdSnap, 7, TBBS_CHECKBOX, m_bSnapOn != 0);

    buttonBar = std::move(bar);
    SetWindowText(libraryString(m_bVertical ? kStrShortTitle : kStrHotCaption));
    UpdateBarButtons();
}

// Needs the bars already built, because the final size is measured from them. The window is laid
// out twice: once at a provisional size to learn the bar heights, then at the final size.
void COrvwWndHP::PositionWindow() {
    ShowWindow(SW_HIDE);
    Point cursor;
    GetCursorPos(&cursor);
    std::int32_t x = cursor.x + m_dx, y = cursor.y + m_dy;
    ORV_AnalizPosWnd(&x, &y);
    MoveWindow(Rect{x, y, x + kFitSize, y + kFitSize});
    LayoutBars();
    const int buttonsWidth = m_sizeButton * (m_bVertical ? 1 : kButtonsAcross);
    // With 24-pixel buttons, margins of 2 and a frame of 3, the horizontal width is 2 + 2 + 6 +
    // 240 = 250, and the vertical one 2 + 2 + 6 + 24 = 34.
    const int width = margins[0] + margins[2] + 2 * GetSystemMetrics(SM_CXDLGFRAME) + buttonsWidth;
    const int statusHeight =
        statusBarWnd ? plat::win::GetWindowRect(statusBarWnd->GetSafeHwnd()).height() : 0;
    const int height = statusHeight + ButtonBarHeight() + 2 * GetSystemMetrics(SM_CYDLGFRAME) +
                       GetSystemMetrics(SM_CYSMCAPTION);
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LayoutBars();
    ShowWindow(SW_SHOW);
    // SW_SHOW activates this window, so activation is handed back to the host.
    if (const HWND host = HostMainWindow()) plat::win::SetActiveWindow(host);
}

void COrvwWndHP::HideForDrag() {
    // Without this flag the next timer tick would show the window again in the middle of the drag.
    m_bHiddenByDrag = 1;
    if (IsWindow(handle())) ShowWindow(SW_HIDE);
}

void COrvwWndHP::ShowAtCursor() {
    m_bHiddenByDrag = 0;
    if (IsWindow(handle())) PositionWindow();
}

void COrvwWndHP::ApplyLibrarySnap() {
    const auto record = librarySnapRecord(m_pSet ? m_pSet->id : 0, m_hostSnap);
    SetSnapParam(1, record.data(), static_cast<std::uint32_t>(record.size()));
}

void COrvwWndHP::OnTimer(std::uintptr_t id) {
    if (id != kTimerId) {
        CBazeOrvwWnd::OnTimer(id);
        return;
    }
    // While a dialog has the host's task access switched off, the window stays as it is.
    if (!IsEnableTaskAccess()) return;
    const std::uint32_t document = lbGetCurrentDocument(0);
    ResultNULL();
    if (!m_bHiddenByDrag && document == m_document) {
        // Shown without activation, so a tick does not take the focus from the host.
        if (!IsWindowVisible()) ShowWindow(SW_SHOWNOACTIVATE);
    } else if (IsWindowVisible()) {
        ShowWindow(SW_HIDE);
    }
}

// The argument picks which switch is flipped, not its new value: true toggles the vertical layout,
// false the status bar.
void COrvwWndHP::Relayout(bool vertical) {
    Point cursor;
    GetCursorPos(&cursor);
    const Rect before = plat::win::GetWindowRect(handle());
    if (vertical)
        m_bVertical = !m_bVertical;
    else
        m_bStatusBar = !m_bStatusBar;
    SetStatusBar(m_bStatusBar && !m_bVertical);
    BuildButtonBar();
    PositionWindow();
    // The cursor keeps its place on the window, which now stands elsewhere.
    const Rect after = plat::win::GetWindowRect(handle());
    // If the window moves from (100, 100) to (150, 140) with the cursor at (130, 120), the cursor
    // goes to (180, 160).
    SetCursorPos(after.left + (cursor.x - before.left), after.top + (cursor.y - before.top));
}

bool COrvwWndHP::OnCommand(WPARAM wp, LPARAM lp) {
    const int command = static_cast<int>(LOWORD(wp));
    // A disabled command counts as handled and goes no further.
    if (!IsCommandEnabled(command)) return true;
    const HWND hwnd = handle();
    bool handled = true;
    const auto op =
        std::find_if(std::begin(kOperations), std::end(kOperations),
                     [command](const OperationButton& b) { return b.command == command; });
    if (op != std::end(kOperations)) {
        if (m_pSet) m_pSet->operation = op->operation;
    } else {
        switch (command) {
            case kCmdHotTextPoints:
                if (m_pSet) m_pSet->bTextPoints = !m_pSet->bTextPoints;
                break;
            case kCmdHotInfo:
                lbShowTopic(kInfoTopic);
                break;
            case kCmdSnap:
                if (m_bSnapCapable) SwitchLibrarySnap(m_bSnapOn, m_hostSnap);
                break;
            case kCmdVertical:
            case kCmdStatusBar:
                Relayout(command == kCmdVertical);
                break;
            case kCmdSettings:
                if (settingsSheet()) settingsSheet()(this, kPageHotWindows);
                break;
            default:
                handled = CBazeOrvwWnd::OnCommand(wp, lp);
        }
    }
    // A command may have destroyed the window, so the handle saved beforehand is checked, and must
    // still belong to this object, before the buttons are touched.
    if (IsWindow(hwnd) && FacadeWindow::fromHandle(hwnd) == this) UpdateBarButtons();
    return handled;
}

void COrvwWndHP::ShowWindowMenu(std::int32_t, std::int32_t) {
    const std::pair<UINT, int> pictures[] = {{kCmdSettings, kBmpMenuSettings},
                                             {kCmdLibraryHelp, kBmpMenuLibraryWindow}};
    ShowLayoutMenu(pictures, m_bVertical != 0, m_bStatusBar != 0, false);
}

void COrvwWndHP::OnContextMenu(CWnd* wnd, Point p) {
    // A right click on the snap button opens the snapping settings; elsewhere it brings up the
    // layout menu.
    if (BarCommandAt(wnd, p) == kCmdSnap) {
        OpenSnapSettings(m_bSnapOn != 0);
        return;
    }
    ShowWindowMenu(p.x, p.y);
}

}  // namespace orvw
