// The placement window at work: its timer beside a running host process, the switches and
// window commands with the bar following them, command enabling, the window menu, the right
// clicks on two buttons and what the window writes back and gives back when it goes.
#include <functional>
#include <map>

#include "draw_wnd_fixture.h"
#include "host/process_hooks.h"
#include "text/text.h"
#include "user/actions.h"
#include "win/idle.h"
#include "win/menu.h"
#include "win/timer.h"

namespace drawwnd {
namespace {

namespace act = plat::user::act;
using plat::user::CursorAction;

using placementtest::ProcessHooks;

void runCursorProcess() {
    ProcessHooks hooks;
    lbRequestRecord request{};
    double x = 0, y = 0;
    lbCursorProcess(&request, &x, &y, nullptr);
}

// A process in which the person presses `commands` of the placement window and escapes.
void pressDuringProcess(plat::user::ProgrammablePerson& person,
                        std::initializer_list<int> commands) {
    for (int c : commands) person.cursor(act::windowCommand(orvw::kDrawWindowId, c));
    person.cursor(act::escape());
    runCursorProcess();
}

// A process in which `during` runs at the person's first turn, who then escapes.
void duringProcess(plat::user::ProgrammablePerson& person, const std::function<void()>& during) {
    bool done = false;
    person.onCursor = [&](const plat::user::CursorQuestion&) -> std::optional<CursorAction> {
        if (!done) {
            done = true;
            during();
        }
        return act::escape();
    };
    runCursorProcess();
    person.onCursor = nullptr;
}

using Timer = DrawWndTest;

TEST_F(Timer, ShowsTheWindowWhileAProcessRunsAndHidesItOtherwise) {
    COrvwGRDrawWnd& w = make(0);
    const HWND h = w.GetSafeHwnd();
    ASSERT_TRUE(IsWindowVisible(h));
    advance(149);
    EXPECT_TRUE(IsWindowVisible(h)) << "the first tick is due after 150 ms";
    advance(1);
    EXPECT_FALSE(IsWindowVisible(h)) << "no host process runs";

    bool shown = false, restored = false, keptWithoutAccess = false;
    duringProcess(*person_, [&] {
        advance(150);
        shown = IsWindowVisible(h);
        ShowWindow(h, SW_MINIMIZE);
        advance(150);
        restored = IsWindowVisible(h) && !IsIconic(h);
        // While a modal dialog has the task access off, the window is left as it is.
        ShowWindow(h, SW_HIDE);
        SetEnableTaskAccess(0);
        advance(300);
        keptWithoutAccess = !IsWindowVisible(h);
        SetEnableTaskAccess(1);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(restored);
    EXPECT_TRUE(keptWithoutAccess);

    ShowWindow(h, SW_SHOWNOACTIVATE);
    SetEnableTaskAccess(0);
    advance(300);
    EXPECT_TRUE(IsWindowVisible(h)) << "no process, but task access off";
}

using Switches = DrawWndTest;

// The switches toggle and their check buttons follow, pressed as a person's scenario presses
// them: by posting the command to window 2 while the host process runs.
TEST_F(Switches, TogglesFollowedByTheirCheckButtons) {
    theApp.m_parData.parDrawObozn.cycle = 1;
    COrvwGRDrawWnd& w = make(0x4);
    struct Case {
        int command;
        std::uint8_t COrvwGRDrawWnd::*member;
    } cases[] = {{orvw::kCmdCycle, &COrvwGRDrawWnd::m_bCycle},
                 {orvw::kCmdListData, &COrvwGRDrawWnd::m_bListData},
                 {orvw::kCmdJoin, &COrvwGRDrawWnd::m_bJoin}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const bool before = w.*c.member != 0;
        EXPECT_EQ(checked(c.command), before);
        pressDuringProcess(*person_, {c.command});
        EXPECT_EQ(w.*c.member != 0, !before);
        EXPECT_EQ(checked(c.command), !before);
        pressDuringProcess(*person_, {c.command, c.command, c.command});
        EXPECT_EQ(w.*c.member != 0, before);
        EXPECT_EQ(checked(c.command), before);
    }
}

// Snapping on and off: the host's record is taken when it goes on, the library's applied, and
// the host's own given back when it goes off; the snapping icon follows.
TEST_F(Switches, SnappingAppliesAndGivesBackTheHostRecord) {
    theApp.m_parData.parPrivObozn = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    COrvwGRDrawWnd& w = make(0);
    const auto host = hostSnapRecord();
    ASSERT_EQ(w.m_bSnap, 0);
    EXPECT_EQ(w.statusBarWnd->bar.panes[7].icon, 6679);

    command(orvw::kCmdSnap);
    EXPECT_EQ(w.m_bSnap, 1);
    EXPECT_TRUE(checked(orvw::kCmdSnap));
    EXPECT_EQ(currentHostSnap(), orvw::librarySnapRecord(obj->m_id, host));
    EXPECT_EQ(w.statusBarWnd->bar.panes[7].icon, 6678);

    command(orvw::kCmdSnap);
    EXPECT_EQ(w.m_bSnap, 0);
    EXPECT_FALSE(checked(orvw::kCmdSnap));
    EXPECT_EQ(currentHostSnap(), host);
    EXPECT_EQ(w.statusBarWnd->bar.panes[7].icon, 6679);

    // The host's options changed meanwhile: switching on again keeps the new ones to give back.
    auto changed = host;
    changed[0] = 7;
    changed[15] = 0x55;
    SetSnapParam(1, changed.data(), 22);
    command(orvw::kCmdSnap);
    EXPECT_EQ(w.m_hostSnap, changed);
    EXPECT_EQ(currentHostSnap(), orvw::librarySnapRecord(obj->m_id, changed));
    wnd.reset();
    EXPECT_EQ(currentHostSnap(), changed) << "the window gives the host's options back";
}

// Vertical layout and status bar, and the enabling of 32813 and of the rotate buttons.
TEST_F(Switches, VerticalAndStatusBarCommandsAndTheirEnabling) {
    COrvwGRDrawWnd& w = make(0);
    const HWND h = w.GetSafeHwnd();
    MoveWindow(h, Rect{300, 200, 700, 300});  // the user moved the window

    command(orvw::kCmdStatusBar);
    EXPECT_EQ(w.m_bStatusBar, 0);
    EXPECT_FALSE(w.statusBarWnd);
    EXPECT_EQ(w.m_xPos, 300);
    EXPECT_EQ(w.m_yPos, 200);
    const int withoutStatus = GetWindowRect(h).height();
    command(orvw::kCmdStatusBar);
    ASSERT_TRUE(w.statusBarWnd);
    EXPECT_EQ(w.statusBarWnd->bar.panes.size(), 8u);
    EXPECT_EQ(GetWindowRect(h).height(), withoutStatus + 20);
    EXPECT_EQ(GetWindowRect(h).left, 300);

    command(orvw::kCmdVertical);
    EXPECT_EQ(w.m_bVertical, 1);
    EXPECT_EQ(w.GetWindowText(), "ORV");
    EXPECT_FALSE(w.statusBarWnd) << "no status bar in the vertical layout";
    EXPECT_TRUE(bar().buttons[1].state & TBSTATE_WRAP);
    // 32813 is disabled there: sent anyway, it changes nothing.
    command(orvw::kCmdStatusBar);
    EXPECT_EQ(w.m_bStatusBar, 1);
    EXPECT_FALSE(w.statusBarWnd);

    command(orvw::kCmdVertical);
    EXPECT_EQ(w.m_bVertical, 0);
    EXPECT_EQ(w.GetWindowText(), res(20018));
    ASSERT_TRUE(w.statusBarWnd) << "the wanted status bar comes back";
    EXPECT_FALSE(bar().buttons[1].state & TBSTATE_WRAP);

    // The rotate buttons are disabled while angle entry is on, in idle time as well.
    for (int c :
         {orvw::kCmdRotateUp, orvw::kCmdRotateRight, orvw::kCmdRotateDown, orvw::kCmdRotateLeft})
        EXPECT_TRUE(enabled(c)) << c;
    w.m_bAngleEntry = 1;
    runIdle();
    for (int c :
         {orvw::kCmdRotateUp, orvw::kCmdRotateRight, orvw::kCmdRotateDown, orvw::kCmdRotateLeft})
        EXPECT_FALSE(enabled(c)) << c;
    EXPECT_TRUE(enabled(orvw::kCmdSnap));
    w.m_bAngleEntry = 0;
    w.m_nPosition = 3;
    runIdle();
    EXPECT_TRUE(enabled(orvw::kCmdRotateUp));
    EXPECT_TRUE(checked(orvw::kCmdRotateLeft));
    EXPECT_FALSE(checked(orvw::kCmdRotateRight));
}

TEST_F(Switches, SettingsSheetAndTheLibraryWindow) {
    std::vector<std::pair<HWND, int>> sheets;
    overrides_.put(orvw::CBazeOrvwWnd::settingsSheet(), [&](CWnd* owner, int page) {
        sheets.push_back({owner ? owner->GetSafeHwnd() : 0, page});
    });
    COrvwGRDrawWnd& w = make(0);
    command(orvw::kCmdSettings);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0], std::make_pair(w.GetSafeHwnd(), 3));

    auto main = std::make_unique<FakeMainWindow>(false);
    const HWND mainHwnd = main->hwnd;
    theApp.m_pOrvwWnd = std::move(main);
    ShowWindow(w.GetSafeHwnd(), SW_HIDE);
    SetActiveWindow(hostMain);
    command(orvw::kCmdShowLibrary);
    EXPECT_TRUE(IsWindowVisible(mainHwnd));
    EXPECT_TRUE(IsWindowVisible(w.GetSafeHwnd()));
    EXPECT_NE(GetActiveWindow(), w.GetSafeHwnd()) << "shown without being activated";

    // Without a main library window only this window is shown.
    theApp.m_pOrvwWnd.reset();
    ShowWindow(w.GetSafeHwnd(), SW_HIDE);
    command(orvw::kCmdShowLibrary);
    EXPECT_TRUE(IsWindowVisible(w.GetSafeHwnd()));
}

using WindowMenu = DrawWndTest;

struct MenuCase {
    const char* what;
    bool vertical, statusBar, help;
    int mainWindow;  // 0 none, 1 hidden, 2 visible
    std::vector<int> commands;
};

// The window menu from the set-up button: which items stand, their texts, checks and enabling.
TEST_F(WindowMenu, ItemsFollowTheWindowAndTheLibrary) {
    const MenuCase cases[] = {
        {"everything", false, true, true, 2, {32812, 32813, 32856, 0, 32830, 32833}},
        {"no help, hidden library window", false, false, false, 1, {32812, 32813, 0, 32830}},
        {"vertical, no library window", true, true, true, 0, {32812, 32813, 0, 32830, 32833}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        theApp.m_parData.parDrawWnd.vertical = c.vertical;
        theApp.m_parData.parDrawWnd.statusBar = c.statusBar;
        theApp.m_pszHelpFilePath = c.help ? "C:\\ORVW\\orvw.hlp" : "";
        if (c.mainWindow) theApp.m_pOrvwWnd = std::make_unique<FakeMainWindow>(c.mainWindow == 2);
        COrvwGRDrawWnd& w = make(0);
        SetCursorPos(321, 123);
        person_->popup(0);
        command(orvw::kCmdWindowSetup);
        const auto asked = person_->askedOf<plat::user::PopupQuestion>();
        ASSERT_EQ(asked.size(), 1u);
        std::vector<int> commands;
        for (const auto& item : asked[0].items) commands.push_back(item.command);
        EXPECT_EQ(commands, c.commands);
        for (const auto& item : asked[0].items) {
            if (item.command == 32812) {
                EXPECT_EQ(item.text,
                          plat::text::cp(c.vertical ? "Окно горизонтально" : "Вертикольное окно"));
            }
            if (item.command == 32813) {
                EXPECT_EQ(item.checked, c.statusBar);
                EXPECT_EQ(item.enabled, !c.vertical);
            }
        }
        EXPECT_EQ(w.popupMenu, nullptr) << "the menu is forgotten once closed";
        wnd.reset();
        theApp.m_pOrvwWnd.reset();
        freshPerson();
    }
}

TEST_F(WindowMenu, PicturesAndTheChosenCommand) {
    theApp.m_pOrvwWnd = std::make_unique<FakeMainWindow>(true);
    COrvwGRDrawWnd& w = make(0);
    // What the menu holds while it is shown (it is freed when it closes).
    struct Shown {
        int unchecked = -1, checked = -1;
        bool ownerDrawn = false;
    };
    std::map<UINT, Shown> shown;
    person_->onPopup = [&](const plat::user::PopupQuestion&) -> std::optional<int> {
        // The menu being shown is the one the window routes owner drawing to.
        if (!w.popupMenu) return 0;
        for (UINT c : {32812u, 32813u, 32856u, 32830u, 32833u})
            if (const plat::win::MenuItem* it =
                    menuItem(w.popupMenu->GetSafeHmenu(), c, MF_BYCOMMAND))
                shown[c] = {it->bitmapUnchecked, it->bitmapChecked,
                            (it->flags & MF_OWNERDRAW) != 0};
        return 32813;
    };
    w.ShowWindowMenu(0, 0);
    struct Picture {
        UINT command;
        int unchecked, checked;
    } pictures[] = {{32830, 6019, 6019},
                    {32856, 6114, 6114},
                    {32833, 1001, 1001},
                    {32813, 0, 6087},
                    {32812, 0, 0}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.command);
        ASSERT_EQ(shown.count(p.command), 1u);
        EXPECT_EQ(shown[p.command].unchecked, p.unchecked);
        EXPECT_EQ(shown[p.command].checked, p.checked);
        EXPECT_TRUE(shown[p.command].ownerDrawn);
    }
    // The chosen command comes back to the window as a command.
    EXPECT_EQ(w.m_bStatusBar, 1);
    pumpMessages();
    EXPECT_EQ(w.m_bStatusBar, 0);
    EXPECT_FALSE(w.statusBarWnd);
}

using RightClick = DrawWndTest;

TEST_F(RightClick, SnappingAndListDataButtonsOpenTheirSettingsPages) {
    theApp.m_parData.parDrawObozn.snap = 1;
    theApp.m_parData.parPrivObozn.nearest = 1;
    std::vector<int> pages;
    overrides_.put(orvw::CBazeOrvwWnd::settingsSheet(), [&](CWnd*, int page) {
        pages.push_back(page);
        theApp.m_parData.parPrivObozn.grid = 9;  // the user changes the snapping page
    });
    COrvwGRDrawWnd& w = make(0);
    const HWND barHwnd = w.buttonBar->GetSafeHwnd();
    auto rightClick = [&](int command) {
        const Point p = buttonPoint(command);
        SendMessage(w.GetSafeHwnd(), WM_CONTEXTMENU, barHwnd,
                    static_cast<LPARAM>(
                        MAKEWPARAM(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y))));
    };

    rightClick(orvw::kCmdSnap);
    EXPECT_EQ(pages, std::vector<int>{9});
    EXPECT_EQ(currentHostSnap()[5], 9) << "the changed options are applied at once";
    rightClick(orvw::kCmdListData);
    EXPECT_EQ(pages, (std::vector<int>{9, 8}));
    EXPECT_TRUE(person_->askedOf<plat::user::PopupQuestion>().empty());

    // Any other button: the window menu.
    rightClick(orvw::kCmdCycle);
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(person_->askedOf<plat::user::PopupQuestion>().size(), 1u);

    // With snapping switched off, the sheet does not put the library's options on the host.
    command(orvw::kCmdSnap);
    const auto host = currentHostSnap();
    rightClick(orvw::kCmdSnap);
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_EQ(currentHostSnap(), host);
}

using Destruction = DrawWndTest;

TEST_F(Destruction, WritesBackThePlaceAndLayoutAndGivesBackSnapping) {
    struct Case {
        std::uint32_t saveCurrent;
        std::uint32_t statusAfter, verticalAfter;
    } cases[] = {{0, 1, 0}, {1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveCurrent);
        theApp.m_parData.parDrawWnd = {100, 50, 25, 1, c.saveCurrent, 1, 0};
        theApp.m_parData.parDrawObozn.snap = 1;
        COrvwGRDrawWnd& w = make(0);
        const HWND h = w.GetSafeHwnd();
        ASSERT_NE(currentHostSnap(), hostSnapRecord());
        command(orvw::kCmdStatusBar);
        command(orvw::kCmdVertical);
        MoveWindow(h, Rect{222, 111, 300, 400});
        wnd.reset();
        EXPECT_FALSE(IsWindow(h));
        EXPECT_FALSE(hasTimer(h, 1));
        EXPECT_EQ(obj->m_pDrawWnd, nullptr);
        const auto& d = theApp.m_parData.parDrawWnd;
        EXPECT_EQ(d.xPos, 222);
        EXPECT_EQ(d.yPos, 111);
        EXPECT_EQ(d.statusBar, c.statusAfter);
        EXPECT_EQ(d.vertical, c.verticalAfter);
        EXPECT_EQ(currentHostSnap(), hostSnapRecord());
    }
}

TEST_F(Destruction, MinimisedWindowKeepsTheStoredPlace) {
    COrvwGRDrawWnd& w = make(0);
    MoveWindow(w.GetSafeHwnd(), Rect{400, 300, 500, 400});
    ShowWindow(w.GetSafeHwnd(), SW_MINIMIZE);
    wnd.reset();
    EXPECT_EQ(theApp.m_parData.parDrawWnd.xPos, 100);
    EXPECT_EQ(theApp.m_parData.parDrawWnd.yPos, 50);
}

}  // namespace
}  // namespace drawwnd
