// The placement window's own part: its presets, layout (button bar, status panes, fitting), its
// timer, its switches and window commands, the window menu and the write-back when it goes.
// The placement commands (mirror, rotation, base point, joining, additional parameters) live
// in orvw_gr_draw_commands.cpp, the point handlers in fix_fantom.cpp.
#include "placement/orvw_gr_draw_wnd.h"

#include <algorithm>
#include <cstring>

#include "app/idle_timer_wnd.h"
#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "orvw_services.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "res/resources.h"
#include "win/gdi.h"
#include "win/idle.h"
#include "win/menu.h"
#include "win/system.h"
#include "win/timer.h"
#include "win/window.h"

namespace orvw {

using namespace plat::win;

namespace {

// Flags-word bits the window tests.
constexpr std::uint32_t kFlagCycleOn = 0x1;
constexpr std::uint32_t kFlagChangeParams = 0x2;
constexpr std::uint32_t kFlagJoinable = 0x4;
constexpr std::uint32_t kFlagNoCycle = 0x8;
constexpr std::uint32_t kFlagNoTexts = 0x10;
constexpr std::uint32_t kFlagNoAngle = 0x20;
constexpr std::uint32_t kFlagNoSnap = 0x40;
constexpr std::uint32_t kFlagNoMirror = 0x80;
constexpr std::uint32_t kFlagNoRotate = 0x100;
// Direction bits of the symbol as drawn. No bit exists here for right: when none of the three is
// set, the position is 0.
constexpr std::uint32_t kFlagUp = 0x200;
constexpr std::uint32_t kFlagDown = 0x400;
constexpr std::uint32_t kFlagLeft = 0x800;
// Counts only together with kFlagJoinable; the constructor needs both bits before it switches
// joining on.
constexpr std::uint32_t kFlagJoinOn = 0x2000;
constexpr std::uint32_t kFlagFinish = 0x4000;
constexpr std::uint32_t kFlagNoTerminals = 0x8000;
constexpr std::uint32_t kFlagNoNode = 0x10000;
constexpr std::uint32_t kFlagNoSplit = 0x20000;
constexpr std::uint32_t kFlagSplit = 0x40000;
constexpr std::uint32_t kFlagNoBasePoint = 0x80000;
constexpr std::uint32_t kFlagNoAddParams = 0x100000;
constexpr std::uint32_t kFlagNoPosition = 0x200000;

constexpr std::uintptr_t kTimerId = 1;
// Interval at which OnTimer compares the window's visibility with the host's running process.
constexpr UINT kTimerMs = 150;
constexpr int kFitSize = 2000;  // the provisional size at which the bars lay themselves out
constexpr std::uint32_t kNodeElementId = 1519;  // the junction node snaps to intersections

// The tool tips of the status panes 2 to 7.
constexpr int kStrPaneTips[6] = {kStrNodeAuto, kStrTwoLetter,   kStrTipTerminalKind,
                                 kStrTipSplit, kStrTipPosition, kStrTipSnapNode};

// Settings sheet pages.
constexpr int kPagePlacementWindows = 3;
constexpr int kPageAttributes = 8;

// Picture index -> bitmap (the button's, or the second picture of a rotate button).
constexpr int kPictureIds[21] = {kBmpDrawCycle,
                                 kBmpDrawAngleEntry,
                                 kBmpDrawSnap,
                                 kBmpDrawListData,
                                 kBmpDrawAbort,
                                 kBmpDrawBasePoint,
                                 kBmpDrawFinish,
                                 kBmpDrawMirrorX,
                                 kBmpDrawMirrorY,
                                 kBmpDrawRotateUp,
                                 kBmpDrawRotateDown,
                                 kBmpDrawRotateLeft,
                                 kBmpDrawRotateRight,
                                 kBmpDrawRotateUpNatural,
                                 kBmpDrawRotateDownNatural,
                                 kBmpDrawRotateLeftNatural,
                                 kBmpDrawRotateRightNatural,
                                 kBmpDrawChangeParams,
                                 kBmpDrawAdditionalParams,
                                 kBmpDrawJoin,
                                 kBmpDrawJoinCancel};

constexpr int kFirstStatusPane = 2;  // panes 2 to 7 carry the icons
constexpr int kStatusPanes = 8;

// The icon resource `id`, or 0 when the module has no such icon.
int loadIcon(int id) {
    return plat::res::hasIcon(kModule, id) ? id : 0;
}

}  // namespace

// Bytes not assigned below (1, 3, 4, 7 and 21) stay zero from the initialiser. The settings supply
// bytes 0 to 12.
std::array<std::uint8_t, 22> librarySnapRecord(std::uint32_t elementId,
                                               // clang-format off
                                               const std::array<std::uint8_t, 22>& hostSnap) {
    const ParPrivObozn& p = theApp.m_parData.parPrivObozn;
    std::array<std::uint8_t, 22> r{};
    r[0] = static_cast<std::uint8_t>(p.nearest);
    // Intersection snapping is passed on just for the junction node; any other element gets 0 here
    // even when the setting is on.
    r[2] = elementId == kNodeElementId ? static_cast<std::uint8_t>(p.intersection) : 0;
    r[5] = static_cast<std::uint8_t>(p.grid);
    r[6] = static_cast<std::uint8_t>(p.align);
    r[8] = static_cast<std::uint8_t>(p.onCurve);
    // Three switches packed into one word: dynamic and backLayers without showText give 1 | 4 = 5.
    const std::uint32_t bits = (p.dynamic ? 1u : 0u) | (p.showText ? 2u : 0u) |
                               (p.backLayers ? 4u : 0u);
    // The word starts at odd offset 9 and fills bytes 9 to 12, so it is copied bytewise instead of
    // being stored through a misaligned pointer.
    std::memcpy(&r[9], &bits, sizeof bits);
    // The end of the range is exclusive: eight bytes, 13 to 20, come from the host's record and
    // byte 21 remains zero.
    std::copy(hostSnap.begin() + 13, hostSnap.begin() + 21, r.begin() + 13);
    return r;
}
// clang-format on

COrvwGRDrawWnd::COrvwGRDrawWnd(COrvwObjGR* symbol) : m_pObjGR(symbol) {
    const ParDrawWnd& wnd = theApp.m_parData.parDrawWnd;
    const ParDrawObozn& draw = theApp.m_parData.parDrawObozn;
    m_xPos = wnd.xPos;
    m_yPos = wnd.yPos;
    m_sizeButton = wnd.sizeButton;
    m_bTips = wnd.tips != 0;
    m_bStatusBar = wnd.statusBar != 0;
    m_bVertical = wnd.vertical != 0;
    ORV_AnalizPosWnd(&m_xPos, &m_yPos);

    // A placed symbol being edited is finished by its one copy: no repeated dialog, no cycle.
    const bool editing = theApp.m_refMacroEdit != 0;
    // The bit is cleared in the symbol object itself, and before Flags() is read below.
    // BuildButtonBar reads the flags again later, so it then offers the abort button instead of
    // the finish button.
    if (editing && m_pObjGR) m_pObjGR->m_flags &= ~kFlagFinish;
    const std::uint32_t f = Flags();

    // The first set bit wins, in the order up, down, left: a word of 0x600 holds both up and down
    // and gives 1.
    m_nPosition = (f & kFlagUp) ? 1 : (f & kFlagDown) ? 2 : (f & kFlagLeft) ? 3 : 0;
    m_bMirrorX = m_bMirrorY = 0;
    // A forbidding bit beats everything else; otherwise either the symbol's own bit or the setting
    // is enough to start with the cycle on.
    m_bCycle = !editing && !(f & kFlagNoCycle) && ((f & kFlagCycleOn) || draw.cycle);
    m_bAngleEntry = !(f & kFlagNoAngle) && draw.angleEntry;

    // The host's snapping has to be read before ApplyLibrarySnap replaces it: the library's record
    // borrows bytes 13 to 20 from this copy, and the destructor gives the copy back to the host.
    GetSnapParam(1, m_hostSnap.data(), static_cast<std::uint32_t>(m_hostSnap.size()));
    m_bSnap = !(f & kFlagNoSnap) && draw.snap;
    if (m_bSnap) ApplyLibrarySnap();

    // For this and the next four switches the symbol's flags can only veto: the setting decides
    // the preset, and a forbidding bit forces it off.
    m_bNodeAuto = !(f & kFlagNoNode) && draw.nodeAuto;
    m_bListData = !(f & kFlagNoTexts) && draw.fillListData;
    m_bTwoLetter = !(f & kFlagNoTexts) && draw.twoLetter;
    m_bTerminalFixed = !(f & kFlagNoTerminals) && draw.terminalFixed;
    m_bTerminalSeparable = !(f & kFlagNoTerminals) && draw.terminalSeparable;
    // Joining has no preset among the settings; it follows from the symbol's two bits alone.
    m_bJoin = (f & kFlagJoinable) && (f & kFlagJoinOn);

    LoadPictures();
    RegisterEnablers();
}

// Undoes what the window set up, in a fixed order: callbacks stop first, then the position is read
// while the window still exists, the host's snapping returns, and the window itself is destroyed
// last. Every step that needs a window is skipped when Create() was not called or failed.
COrvwGRDrawWnd::~COrvwGRDrawWnd() {
    const HWND hwnd = handle();
    if (hwnd) {
        KillTimer(kTimerId);
        m_nTimer = 0;
    }
    // The idle handler captured `this`, so it must be gone before the object is. A key of -1 means
    // none was registered.
    if (m_idleKey >= 0) removeIdleHandler(m_idleKey);
    m_idleKey = -1;

    ParDrawWnd& wnd = theApp.m_parData.parDrawWnd;
    // Without a live window the members keep the last known position, and that is what goes back
    // to the settings.
    if (hwnd && IsWindow(hwnd)) SavePosition(&m_xPos, &m_yPos);
    wnd.xPos = m_xPos;
    wnd.yPos = m_yPos;
    // The position is written back in any case; the status bar and vertical choices only when the
    // settings ask for it.
    if (wnd.saveCurrent) {
        wnd.statusBar = m_bStatusBar;
        wnd.vertical = m_bVertical;
    }
    NewBasePoint(0, 0, 0);
    // The symbol may already point to another window; its pointer is cleared only if it still
    // refers to this one.
    if (m_pObjGR && m_pObjGR->m_pDrawWnd == this) m_pObjGR->m_pDrawWnd = nullptr;
    for (auto& picture : m_pictures) picture.reset();
    m_statusIcons.fill(0);
    // Mirrors the constructor: the host's record is put back only while the library's snapping is
    // on.
    if (m_bSnap) SetSnapParam(1, m_hostSnap.data(), static_cast<std::uint32_t>(m_hostSnap.size()));
    // Destroyed here and not left to the base class: while this body runs, virtual calls still
    // reach this class, including its empty PostNcDestroy.
    if (hwnd && IsWindow(hwnd)) DestroyWindow();
}

bool COrvwGRDrawWnd::Create() {
    CWnd* owner = theApp.IdleWindow();
    if (!CreateWnd(nullptr, WS_VISIBLE, owner)) return false;
    // The window's id is how a person's scenario and the help know it.
    SetWindowId(handle(), kDrawWindowId);
    return true;
}

// Fixed takes precedence: with both switches set the result is 1, not 2. SetStatusIcons tests them
// in the same order.
std::int32_t COrvwGRDrawWnd::GetTerminalKind() const {
    return m_bTerminalFixed ? 1 : m_bTerminalSeparable ? 2 : 0;
}

// Read from the symbol at each call, so a changed flag takes effect at the next rebuild or icon
// update. Without a symbol the result is 0, which forbids nothing.
std::uint32_t COrvwGRDrawWnd::Flags() const {
    return m_pObjGR ? m_pObjGR->m_flags : 0;
}

void COrvwGRDrawWnd::LoadPictures() {
    LoadButtonPictures(m_pictures, kPictureIds, m_sizeButton);
}

void COrvwGRDrawWnd::RegisterEnablers() {
    // A check button shows its switch; the rotate buttons are off while the angle is entered.
    RegisterSwitchEnablers({{kCmdMirrorX, [this] { return m_bMirrorX != 0; }},
                            {kCmdMirrorY, [this] { return m_bMirrorY != 0; }},
                            {kCmdAngleEntry, [this] { return m_bAngleEntry != 0; }},
                            {kCmdCycle, [this] { return m_bCycle != 0; }},
                            {kCmdListData, [this] { return m_bListData != 0; }},
                            {kCmdJoin, [this] { return m_bJoin != 0; }},
                            {kCmdSnap, [this] { return m_bSnap != 0; }}},
                           m_bVertical);
    const std::pair<int, int> rotations[] = {
        {kCmdRotateRight, 0}, {kCmdRotateUp, 1}, {kCmdRotateDown, 2}, {kCmdRotateLeft, 3}};
    // Each handler keeps its own copy of the position, since it runs long after the loop has
    // ended. Comparing that copy with m_nPosition lets one button of the group at most appear
    // pressed.
    for (const auto& [command, position] : rotations)
        responses().onEnable(command, [this, position = position](CommandEnabler& e) {
            // This also blocks the command itself, because OnCommand asks IsCommandEnabled before
            // running anything.
            e.Enable(!m_bAngleEntry);
            e.SetCheck(m_nPosition == position ? 1 : 0);
        });
}

// The order matters: FitWindow measures the status bar and button bar, so both come before it, and
// the pane widths come from the client area that FitWindow leaves behind.
int COrvwGRDrawWnd::OnCreate() {
    const int result = CBazeOrvwWnd::OnCreate();
    if (result == -1) return result;
    MakeToolWindow();
    // A vertical window shows no status bar, whatever the stored choice; m_bStatusBar itself is
    // left unchanged.
    SetStatusBar(m_bStatusBar && !m_bVertical);
    BuildButtonBar();
    m_nTimer = static_cast<std::uint32_t>(SetTimer(kTimerId, kTimerMs));
    FitWindow();
    SetupStatusPanes();
    // The buttons follow the switches in idle time, as the framework updates its bars.
    m_idleKey = addIdleHandler([this](long) {
        if (IsWindow(handle())) UpdateBarButtons();
        return false;
    });
    return result;
}

// Builds a complete new bar and puts it in place of the old one at the end, so it serves both the
// first layout and a later change. During the joining phase nothing but finish or abort, the
// cancel button and the setup button is offered.
void COrvwGRDrawWnd::BuildButtonBar() {
    auto bar = NewButtonBar(m_sizeButton, m_bTips != 0, m_pictures);
    // On failure the previous bar and its count stay in place.
    if (!bar) return;

    const std::uint32_t f = Flags();
    const bool joining = m_bJoinPointing != 0;
    const bool editing = theApp.m_refMacroEdit != 0;
    std::vector<ToolBar::Button>& buttons = bar->bar.buttons;
    m_nButtons = 0;
    // `picture` is an index into kPictureIds, not a resource id.
    auto add = [&](int command, int picture, UINT kind, bool checked, bool separator) {
        ToolBar::Button b;
        b.command = command;
        b.image = picture;
        b.style = kind;
        b.state = TBSTATE_ENABLED | (checked ? TBSTATE_CHECKED : 0);
        if (m_bTips) b.tip = statusTextOf(libraryString(command));
        buttons.push_back(b);
        m_nButtons += m_nButtons == 0 ? 2 : 1;  // the first counts with its separator
        if (separator) {
            ToolBar::Button s;
            s.style = TBBS_SEPARATOR;
            buttons.push_back(s);
        }
    };

    if (f & kFlagFinish)
        add(kCmdFinish, 6, TBBS_BUTTON, false, true);
    else
        add(kCmdAbort, 4, TBBS_BUTTON, false, true);
    if (!joining && !(f & kFlagNoBasePoint)) add(kCmdNewBasePoint, 5, TBBS_BUTTON, false, true);
    if (!joining && !(f & kFlagNoMirror)) {
        add(kCmdMirrorX, 7, TBBS_CHECKBOX, m_bMirrorX, false);
        add(kCmdMirrorY, 8, TBBS_CHECKBOX, m_bMirrorY, true);
    }
    if (!joining && !(f & kFlagNoRotate)) {
        // The button for the symbol's own direction gets the "natural" picture. With kFlagUp set,
        // up takes 13 and right, down and left take 12, 10 and 11; with no direction bit, right
        // takes 16.
        const bool natural = f & (kFlagUp | kFlagDown | kFlagLeft);
        add(kCmdRotateUp, (f & kFlagUp) ? 13 : 9, TBBS_CHECKGROUP, m_nPosition == 1, false);
        add(kCmdRotateRight, natural ? 12 : 16, TBBS_CHECKGROUP, m_nPosition == 0, false);
        add(kCmdRotateDown, (f & kFlagDown) ? 14 : 10, TBBS_CHECKGROUP, m_nPosition == 2, false);
        add(kCmdRotateLeft, (f & kFlagLeft) ? 15 : 11, TBBS_CHECKGROUP, m_nPosition == 3, true);
    }
    if (!joining && !(f & kFlagNoAngle)) add(kCmdAngleEntry, 1, TBBS_CHECKBOX, m_bAngleEntry, true);
    if (!joining && !(f & kFlagNoCycle) && !editing)
        add(kCmdCycle, 0, TBBS_CHECKBOX, m_bCycle, true);
    // The separator follows this button only when the additional-parameters button is absent;
    // otherwise the two stand together and the separator comes after the second.
    if (!joining && (f & kFlagChangeParams))
        add(kCmdChangeParams, 17, TBBS_BUTTON, false, (f & kFlagNoAddParams) != 0);
    if (!joining && !(f & kFlagNoAddParams)) add(kCmdAddParams, 18, TBBS_BUTTON, false, true);
    // One missing style file still leaves list data available; the button disappears when both low
    // bits are set.
    const bool bothStyleFilesMissing = (theApp.m_nStyleFilesMissing & 3u) == 3u;
    if (!joining && !(f & kFlagNoTexts) && !bothStyleFilesMissing && theApp.m_bMqaFile &&
        theApp.m_bLibBaseOpen)
        add(kCmdListData, 3, TBBS_CHECKBOX, m_bListData, true);
    if ((f & kFlagJoinable) && joining) add(kCmdJoinCancel, 20, TBBS_BUTTON, false, false);
    if ((f & kFlagJoinable) && !joining) add(kCmdJoin, 19, TBBS_CHECKBOX, m_bJoin, false);
    if (!joining && !(f & kFlagNoSnap)) add(kCmdSnap, 2, TBBS_CHECKBOX, m_bSnap, false);

    if (m_bVertical) {
        // One button a row: a row ends at each separator and at each button standing alone.
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // For mirror X, mirror Y, separator: X wraps because no separator follows it, Y does
            // not, and the separator then ends Y's row. The last entry has no successor and wraps
            // too.
            const bool separator = buttons[i].style & TBBS_SEPARATOR;
            const bool beforeSeparator =
                i + 1 < buttons.size() && (buttons[i + 1].style & TBBS_SEPARATOR);
            if (separator || !beforeSeparator) buttons[i].state |= TBSTATE_WRAP;
        }
    }
    // Added after the wrap loop, so the loop does not touch its state.
    AddSetupButton(bar.get(), m_sizeButton - 7);
    const int entries = static_cast<int>(buttons.size());
    // Turns the count into a width in buttons: entries beyond those counted, such as separators,
    // weigh a third of a button. With 13 counted and 19 entries this gives 13 + 6 / 3 + 1 = 16.
    m_nButtons = m_nButtons + (entries - m_nButtons) / 3 + 1;

    buttonBar = std::move(bar);
    SetWindowText(libraryString(m_bVertical ? kStrShortTitle : kStrDrawCaption));
    UpdateBarButtons();
}

// Works in two passes while hidden: the bars are laid out in an oversized window, their sizes are
// used to compute the real one, and the bars are then laid out again for it.
void COrvwGRDrawWnd::FitWindow() {
    ShowWindow(SW_HIDE);
    MoveWindow(Rect{m_xPos, m_yPos, m_xPos + kFitSize, m_yPos + kFitSize});
    LayoutBars();
    // A horizontal window is at least seven buttons wide, so a bar counted as 4 still gets 7 *
    // m_sizeButton.
    const int buttonsWidth = m_bVertical ? m_sizeButton : m_sizeButton * std::max(m_nButtons, 7);
    const int width = margins[0] + margins[2] + 2 * GetSystemMetrics(SM_CXDLGFRAME) + buttonsWidth;
    const int statusHeight =
        statusBarWnd ? plat::win::GetWindowRect(statusBarWnd->GetSafeHwnd()).height() : 0;
    const int height = statusHeight + ButtonBarHeight() + 2 * GetSystemMetrics(SM_CYDLGFRAME) +
                       GetSystemMetrics(SM_CYSMCAPTION);
    // The position set by the provisional move stays; only the size changes.
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LayoutBars();
    ShowWindow(SW_SHOW);
    // Showing the window can activate it, so activation goes back to the host, where the user is
    // placing the symbol.
    if (const HWND host = HostMainWindow()) plat::win::SetActiveWindow(host);
}

void COrvwGRDrawWnd::SetupStatusPanes() {
    if (!statusBarWnd) return;
    StatusBar& sb = statusBarWnd->bar;
    if (sb.panes.size() < static_cast<std::size_t>(kStatusPanes))
        sb.panes.resize(static_cast<std::size_t>(kStatusPanes));
    const Rect client = plat::win::GetClientRect(statusBarWnd->GetSafeHwnd());
    // With r = 300, h = 20 and s = 2, pane 0 is 300 - 120 - 4 = 176 wide, pane 1 is 4, and six
    // panes of 20 fill 180 to 300. In a narrow window pane 0 shrinks to 0.
    const int h = client.height(), r = client.right, s = sb.borders[2];
    // Right edges: pane 0 at r - 6h - 2s, pane 1 at r - 6h, then one pane every h to the end.
    sb.panes[0].width = std::max(0, r - 6 * h - 2 * s);
    sb.panes[1].width = 2 * s;
    for (int i = kFirstStatusPane; i < kStatusPanes; ++i) {
        StatusBar::Pane& pane = sb.panes[static_cast<std::size_t>(i)];
        pane.width = h;
        pane.tip = libraryString(kStrPaneTips[i - kFirstStatusPane]);
    }
    SetStatusIcons(true, true);
}

// A forbidding flag selects the grey icon before the switch is looked at. The chosen ids are
// stored even without a status bar; sending them to the panes is a separate step.
void COrvwGRDrawWnd::SetStatusIcons(bool groupA, bool groupB) {
    const std::uint32_t f = Flags();
    // The pane shows snapping to nodes, so it needs both the window's switch and the node option
    // of the settings.
    const bool snapNode = m_bSnap && theApp.m_parData.parPrivObozn.node;
    if (groupA) {
        m_statusIcons[0] = loadIcon((f & kFlagNoNode) ? kIconNodeGrey
                                    : m_bNodeAuto     ? kIconNodeOn
                                                      : kIconNodeOff);
        m_statusIcons[1] = loadIcon((f & kFlagNoTexts) ? kIconTwoLetterGrey
                                    : m_bTwoLetter     ? kIconTwoLetterOn
                                                       : kIconTwoLetterOff);
        m_statusIcons[2] = loadIcon((f & kFlagNoTerminals) ? kIconTerminalGrey
                                    : m_bTerminalFixed     ? kIconTerminalFixed
                                    : m_bTerminalSeparable ? kIconTerminalSeparable
                                                           : kIconTerminalNone);
        // Split and position have no switch in this window; their icons come straight from the
        // symbol's flags.
        m_statusIcons[3] = loadIcon((f & (kFlagNoSplit | kFlagNoTexts)) ? kIconSplitGrey
                                    : (f & kFlagSplit)                  ? kIconSplitOn
                                                                        : kIconSplitOff);
        m_statusIcons[4] = loadIcon((f & kFlagNoTexts)      ? kIconPositionGrey
                                    : (f & kFlagNoPosition) ? kIconPositionOff
                                                            : kIconPositionOn);
    }
    if (groupB)
        m_statusIcons[5] = loadIcon((f & kFlagNoSnap) ? kIconSnapGrey
                                    : snapNode        ? kIconSnapOn
                                                      : kIconSnapOff);
    if (!statusBarWnd || statusBarWnd->bar.panes.size() < static_cast<std::size_t>(kStatusPanes))
        return;
    // The status bar draws each icon as high as its panes less its borders.
    const int first = groupA ? 0 : 5, last = groupB ? 5 : 4;
    for (int i = first; i <= last; ++i)
        statusBarWnd->SendMessage(
            SB_SETICON, static_cast<WPARAM>(i + kFirstStatusPane),
            static_cast<LPARAM>(
                plat::win::LoadIcon(kModule, m_statusIcons[static_cast<std::size_t>(i)]).value));
}

void COrvwGRDrawWnd::ApplyLibrarySnap() {
    // Without a symbol the element id is 0, which is not the junction node, so intersection
    // snapping stays off.
    const auto record = librarySnapRecord(m_pObjGR ? m_pObjGR->m_id : 0, m_hostSnap);
    SetSnapParam(1, record.data(), static_cast<std::uint32_t>(record.size()));
}

void COrvwGRDrawWnd::OnTimer(std::uintptr_t id) {
    if (id != kTimerId) {
        CBazeOrvwWnd::OnTimer(id);
        return;
    }
    // While a dialog has the host's task access switched off, the window stays as it is.
    if (!IsEnableTaskAccess()) return;
    // The window follows the host's process: it is shown or restored while one runs and hidden
    // otherwise. ShowWindow is called only when the state differs, not at every tick.
    if (lbIsProcessRunning()) {
        if (!IsWindowVisible() || IsIconic()) ShowWindow(SW_SHOWNORMAL);
    } else if (IsWindowVisible()) {
        ShowWindow(SW_HIDE);
    }
}

bool COrvwGRDrawWnd::OnCommand(WPARAM wp, LPARAM lp) {
    const int command = static_cast<int>(LOWORD(wp));
    // A command whose update handler disables it is not run, whoever sends it.
    if (!IsCommandEnabled(command)) return true;
    // The handle is kept in a local because a command may end the placement and destroy this
    // object.
    const HWND hwnd = handle();
    const bool handled =
        OnPlacementCommand(command) || OnWindowCommand(command) || CBazeOrvwWnd::OnCommand(wp, lp);
    // No member may be touched until this test passes: the handle must still be a window and still
    // belong to this object. `this` is merely compared here.
    if (IsWindow(hwnd) && FacadeWindow::fromHandle(hwnd) == this) UpdateBarButtons();
    return handled;
}

bool COrvwGRDrawWnd::OnWindowCommand(int command) {
    switch (command) {
        case kCmdCycle:
            // The cycle, list data and join commands just flip their switch; OnCommand refreshes
            // the buttons afterwards.
            m_bCycle = !m_bCycle;
            return true;
        case kCmdListData:
            m_bListData = !m_bListData;
            return true;
        case kCmdJoin:
            m_bJoin = !m_bJoin;
            return true;
        case kCmdSnap:
            SwitchLibrarySnap(m_bSnap, m_hostSnap);
            SetStatusIcons(false, true);
            return true;
        case kCmdVertical:
        case kCmdStatusBar:
            // FitWindow moves the window to m_xPos and m_yPos, so the current position is saved
            // first; otherwise a window the user had dragged would jump back.
            SavePosition(&m_xPos, &m_yPos);
            if (command == kCmdVertical)
                m_bVertical = !m_bVertical;
            else
                m_bStatusBar = !m_bStatusBar;
            SetStatusBar(m_bStatusBar && !m_bVertical);
            // Row wrapping and the title depend on the vertical layout alone, so switching the
            // status bar keeps the existing button bar.
            if (command == kCmdVertical) BuildButtonBar();
            FitWindow();
            SetupStatusPanes();
            return true;
        case kCmdSettings:
            if (settingsSheet()) settingsSheet()(this, kPagePlacementWindows);
            return true;
        case kCmdShowLibrary:
            if (theApp.m_pOrvwWnd) {
                const HWND main = theApp.m_pOrvwWnd->GetSafeHwnd();
                if (IsWindow(main)) plat::win::ShowWindow(main, SW_SHOW);
            }
            ShowWindow(SW_SHOWNOACTIVATE);
            return true;
        default:
            return false;
    }
}

void COrvwGRDrawWnd::ShowWindowMenu(std::int32_t, std::int32_t) {
    const std::pair<UINT, int> pictures[] = {{kCmdSettings, kBmpMenuSettings},
                                             {kCmdShowLibrary, kBmpMenuLibraryWindow},
                                             {kCmdLibraryHelp, kBmpMenuHelp}};
    const HWND main = theApp.m_pOrvwWnd ? theApp.m_pOrvwWnd->GetSafeHwnd() : 0;
    // A library window that was never created or is already destroyed counts as not shown.
    const bool libraryShown = main && IsWindow(main) && plat::win::IsWindowVisible(main);
    ShowLayoutMenu(pictures, m_bVertical != 0, m_bStatusBar != 0, libraryShown);
}

void COrvwGRDrawWnd::OnContextMenu(CWnd* wnd, Point p) {
    // A right click on the snap or list data button opens the settings behind it; anywhere else
    // the base class decides.
    switch (BarCommandAt(wnd, p)) {
        case kCmdSnap:
            OpenSnapSettings(m_bSnap != 0);
            return;
        case kCmdListData:
            if (settingsSheet()) settingsSheet()(this, kPageAttributes);
            return;
        default:
            CBazeOrvwWnd::OnContextMenu(wnd, p);
    }
}

namespace {
// Nothing refers to this object by name; it works by being constructed at static initialisation,
// which connects the seam to GetTerminalKind(). Removing it as unused would break that connection.
const Binding kTerminalKind{placementSeams().windowTerminalKind, [](COrvwGRDrawWnd* wnd) {
                                return static_cast<std::uint32_t>(wnd->GetTerminalKind());
                            }};
}  // namespace

}  // namespace orvw
