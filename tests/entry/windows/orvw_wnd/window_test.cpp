// The main window through the host entry (creation, reuse, closing and the settings written
// back), its parts by buttons per row, its size and the closing with and without keeping the
// layout.
#include <algorithm>

#include "host_entry.h"
#include "main_wnd_fixture.h"
#include "orvw_ids.h"
#include "settings/settings_store.h"

namespace mainwndtest {
namespace {

// Wraps the application's maker of the main window in a counter, so a test can tell a reused
// window from one built again, and reads back from the registry what a closing window stored.
class WindowTest : public MainWndTest {
  protected:
    void SetUp() override {
        MainWndTest::SetUp();
        // The maker in force is taken out before the override goes in. Fetched inside the lambda
        // instead, it would be the lambda itself and the call would never end.
        auto make = orvw::appModules().newMainWindow.get();
        overrides_.put(orvw::appModules().newMainWindow, [this, make] {
            ++made;
            return make();
        });
    }
    // The parOgl value in the registry (xPos -1 when there is none).
    static orvw::ParOgl storedOgl() {
        orvw::ParOgl ogl{};
        ogl.xPos = -1;
        orvw::Settings().readValue(orvw::kSectionParOrvw, &ogl, sizeof ogl, "parOgl");
        return ogl;
    }
    COrvwWnd* current() const { return dynamic_cast<COrvwWnd*>(theApp.m_pOrvwWnd.get()); }
    int made = 0;
};

// LIBRARYENTRY runs the loop hook, and seen collects what each run finds: two entries from the
// first run, which returns early, and four from the second. The calls with 1 and 0 differ in the
// command left in the window, 65537 and 0.
TEST_F(WindowTest, EntryCreatesPostsStartReusesAndCloses) {
    std::vector<std::string> seen;
    COrvwWnd* first = nullptr;
    int loops = 0;
    plat::host::setLibraryLoopHook([&](const std::string&) -> std::int32_t {
        ++loops;
        COrvwWnd* w = current();
        if (!w) {
            seen.push_back("no window");
            return 0;
        }
        Msg queued;
        // PM_NOREMOVE leaves the start command in the queue, so the pumpMessages call below still
        // delivers it. Taking it out here would keep it from the window.
        const bool start =
            PeekMessage(&queued, w->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_NOREMOVE) &&
            queued.wParam == orvw::kCmdStartCommand;
        seen.push_back(std::string(start ? "19499 queued" : "no start command") + " with " +
                       std::to_string(w->command));
        pumpMessages();
        seen.push_back(IsWindowVisible(w->GetSafeHwnd()) ? "visible" : "hidden");
        if (loops == 1) {
            first = w;
            theApp.m_parData.parOgl.xPos = 0;  // the window writes its own place back
            MoveWindow(w->GetSafeHwnd(), Rect{222, 111, 400, 300});
            return -2;  // the host keeps the window
        }
        seen.push_back(w == first ? "same window" : "another window");
        // The entry is called again from inside its own loop. It has to raise the request to end
        // the loop, and after the 0 returned here the outer call must leave no window behind.
        LIBRARYENTRY(2);
        pumpMessages();
        seen.push_back(plat::host::libraryLoopEndRequested() ? "loop ended" : "loop runs");
        return 0;
    });
    LIBRARYENTRY(1);
    EXPECT_EQ(made, 1);
    ASSERT_NE(current(), nullptr);
    LIBRARYENTRY(0);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(theApp.m_pOrvwWnd, nullptr);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"19499 queued with 65537", "visible", "19499 queued with 0",
                                        "visible", "same window", "loop ended"}));
    EXPECT_EQ(storedOgl().xPos, 222);
    EXPECT_EQ(storedOgl().yPos, 111);
}

// menuCollapsed is the stored setting, and collapsed is the state expected from it and the row
// together: one, two and four buttons collapse the menu although the setting is 0.
struct RowCase {
    const char* name;
    std::int32_t buttonsInRow;
    std::uint32_t menuCollapsed;
    bool collapsed;
    int collapsedCaption;  // string id of the one item, 0 when not collapsed
    int title;
    bool systemMenu, statusBar, bandBar;
};

// The cases place the step between four and five buttons: with four or fewer the menu is collapsed
// and the system menu, status bar and band are not shown, with five they are. A single button also
// takes the shorter title and its own caption. Eight buttons show that collapsing by the setting
// leaves the bars alone.
TEST_F(WindowTest, PartsByButtonsPerRow) {
    // clang-format off
    const RowCase cases[] = {
        {"one", 1, 0, true, orvw::kStrCollapsedNarrow, orvw::kStrShortTitle, false, false, false},
        {"two", 2, 0, true, orvw::kStrCollapsed, orvw::kStrMainTitle, false, false, false},
        {"four", 4, 0, true, orvw::kStrCollapsed, orvw::kStrMainTitle, false, false, false},
        {"five", 5, 0, false, 0, orvw::kStrMainTitle, true, true, true},
        {"eight collapsed", 8, 1, true, orvw::kStrCollapsed, orvw::kStrMainTitle, true, true,
         true},
    };
    // clang-format on
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_parData.parOgl.buttonsInRow = c.buttonsInRow;
        theApp.m_parData.parOgl.menuCollapsed = c.menuCollapsed;
        COrvwWnd* w = openWindow();
        const HWND h = w->GetSafeHwnd();
        EXPECT_EQ(w->menuIsCollapsed(), c.collapsed);
        const HMENU bar = GetMenu(h);
        ASSERT_EQ(bar, w->frameMenu());
        if (c.collapsed) {
            ASSERT_EQ(GetMenuItemCount(bar), 1);
            EXPECT_EQ(GetMenuString(bar, 0, MF_BYPOSITION), str(c.collapsedCaption));
            EXPECT_EQ(GetSubMenu(bar, 0), w->libraryMenu());
        } else {
            EXPECT_EQ(bar, w->libraryMenu());
            EXPECT_EQ(GetMenuItemCount(bar), 5);
        }
        EXPECT_EQ(GetWindowText(h), str(c.title));
        EXPECT_EQ((GetWindowLong(h, GWL_STYLE) & WS_SYSMENU) != 0, c.systemMenu);
        EXPECT_EQ(w->statusBarWnd != nullptr, c.statusBar);
        ASSERT_NE(w->bandBar(), nullptr);
        // The band window exists in each case and is merely hidden, unlike the status bar, whose
        // pointer is null when it is off. The style bit tells the band's own state, whereas
        // IsWindowVisible would also depend on its parents.
        EXPECT_EQ((GetWindowLong(w->bandBar()->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0,
                  c.bandBar);
        EXPECT_EQ(w->ShownBandBarHeight() > 0, c.bandBar);
        EXPECT_TRUE(IsWindowVisible(h));
        theApp.m_pOrvwWnd.reset();
    }
}

struct SizeCase {
    const char* name;
    std::int32_t buttonsInRow;
    std::uint32_t statusBar, paramBar;
};

TEST_F(WindowTest, SizeFollowsTheBars) {
    const SizeCase cases[] = {
        {"all bars", 8, 1, 1},
        {"no status bar", 8, 0, 1},
        {"no band", 6, 1, 0},
        {"three a row", 3, 1, 1},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_parData.parOgl.buttonsInRow = c.buttonsInRow;
        theApp.m_parData.parOgl.statusBar = c.statusBar;
        theApp.m_parData.parOgl.paramBar = c.paramBar;
        COrvwWnd* w = openWindow();
        const Rect r = GetWindowRect(w->GetSafeHwnd());
        EXPECT_EQ(r.left, 100);
        EXPECT_EQ(r.top, 60);
        // Each button adds 30: eight give 240 + 6 = 246 and three give 90 + 6 = 96, both plus the
        // two frame sides.
        EXPECT_EQ(r.width(), c.buttonsInRow * 30 + 2 * kDlgFrameX + 3 + 3);
        auto heightOf = [](HWND bar) { return bar ? GetWindowRect(bar).height() : 0; };
        const int status = w->statusBarWnd ? heightOf(w->statusBarWnd->GetSafeHwnd()) : 0;
        // The setting and the row both have to allow the bar. Six buttons with statusBar 1 and
        // paramBar 0 give a status height above 0 and a band of 0.
        EXPECT_EQ(status > 0, c.statusBar && c.buttonsInRow > 4);
        const int band = w->ShownBandBarHeight();
        EXPECT_EQ(band > 0, c.paramBar && c.buttonsInRow > 4);
        ASSERT_NE(w->contents(), nullptr);
        const int contents = heightOf(w->contents()->GetSafeHwnd());
        EXPECT_GT(contents, 0);
        EXPECT_EQ(r.height(), status + band + contents + 2 * kDlgFrameY + kMenuBar + kCaption);
        // The bars stack in the client area, below the frame, the caption and the menu bar:
        // band, table of contents, status bar at the bottom.
        EXPECT_EQ(GetWindowRect(w->contents()->GetSafeHwnd()).top,
                  r.top + kDlgFrameY + kCaption + kMenuBar + band);
        EXPECT_EQ(GetClientRect(w->GetSafeHwnd()).height(), status + band + contents);
        theApp.m_pOrvwWnd.reset();
    }
}

TEST_F(WindowTest, HiddenWindowStaysHiddenThroughLayout) {
    COrvwWnd* w = openWindow(false);
    EXPECT_EQ(w->keptHidden, 1);
    EXPECT_FALSE(IsWindowVisible(w->GetSafeHwnd()));
    EXPECT_EQ(GetDlgCtrlID(w->GetSafeHwnd()), orvw::kMainWindowId);
    EXPECT_EQ(GetParent(w->GetSafeHwnd()), theApp.IdleWindow()->GetSafeHwnd());
    EXPECT_NE(GetWindowLong(w->GetSafeHwnd(), GWL_STYLE) & WS_MINIMIZEBOX, 0);
    w->LayoutWindow();
    EXPECT_FALSE(IsWindowVisible(w->GetSafeHwnd()));
}

// The table of contents: the catalogues that have a picture (1100 to 3800, 4400, 4500, the
// user catalogue 4700 and the graphic-symbol catalogue 4800), then the set-up button.
TEST_F(WindowTest, TableOfContentsEndsWithTheSetupButton) {
    COrvwWnd* w = openWindow();
    ASSERT_NE(w->contents(), nullptr);
    std::vector<int> commands;
    for (const auto& b : w->contents()->bar.buttons) commands.push_back(b.command);
    std::vector<int> expected;
    for (int id = 1100; id <= 3800; id += 100) expected.push_back(id);
    for (int id : {4400, 4500, 4700, 4800, static_cast<int>(orvw::kCmdWindowSetup)})
        expected.push_back(id);
    EXPECT_EQ(commands, expected);
    // Leaves out the last button, the set-up one, which is no catalogue. Writing i + 1 < size
    // keeps the bound right for an empty list, where size - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < commands.size(); ++i)
        EXPECT_TRUE(plat::res::findModule("orvw")->bitmaps.count(commands[i])) << commands[i];
}

struct CloseCase {
    const char* name;
    std::uint32_t saveOnClose;
    bool statusBarAfter;
};

// The status bar is switched off in a window that is then closed; the next window shows what
// was kept.
TEST_F(WindowTest, ClosingKeepsTheLayoutOnlyWithSaveOnClose) {
    const CloseCase cases[] = {{"kept", 1, false}, {"not kept", 0, true}};
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_parData.parOgl.statusBar = 1;
        theApp.m_parData.parOgl.saveOnClose = c.saveOnClose;
        bool hadStatusBar = false, closedWithout = false;
        plat::host::setLibraryLoopHook([&](const std::string&) -> std::int32_t {
            pumpMessages();
            COrvwWnd* w = current();
            hadStatusBar = w->statusBarWnd != nullptr;
            command(w, 32813);
            closedWithout = w->statusBarWnd == nullptr;
            PostMessage(w->GetSafeHwnd(), WM_CLOSE);
            pumpMessages();
            // Returning -2 would keep the window, so a close that failed to end the loop shows up
            // in the null check after the entry.
            return plat::host::libraryLoopEndRequested() ? 0 : -2;
        });
        LIBRARYENTRY(1);
        EXPECT_TRUE(hadStatusBar);
        EXPECT_TRUE(closedWithout);
        ASSERT_EQ(theApp.m_pOrvwWnd, nullptr);
        EXPECT_EQ(theApp.m_parData.parOgl.statusBar != 0, c.statusBarAfter);
        EXPECT_EQ(storedOgl().statusBar != 0, c.statusBarAfter);
        // The second hook just looks at the new window and keeps it with -2, which is why the case
        // has to delete the window itself at the end.
        plat::host::setLibraryLoopHook([&](const std::string&) -> std::int32_t {
            pumpMessages();
            hadStatusBar = current()->statusBarWnd != nullptr;
            return -2;
        });
        LIBRARYENTRY(1);
        EXPECT_EQ(hadStatusBar, c.statusBarAfter);
        theApp.m_pOrvwWnd.reset();
    }
}

// A close request closes every catalogue window and ends the host's loop; the window itself
// stays until the host entry deletes it.
TEST_F(WindowTest, CloseRequestClosesCatalogueWindows) {
    COrvwWnd* w = openWindow();
    const HWND kat1 = katWindow(1300, Rect{0, 0, 100, 100});
    const HWND kat2 = katWindow(2500, Rect{0, 0, 100, 100});
    // Starts at a value the hook never assigns, so a 1 afterwards proves that the hook ran and saw
    // the request.
    std::int32_t answer = 5;
    plat::host::setLibraryLoopHook([&](const std::string&) -> std::int32_t {
        // SendMessage returns after the close has been handled, so the flag can be read at once;
        // the pump that follows runs what was queued before the catalogue windows are looked for.
        SendMessage(w->GetSafeHwnd(), WM_CLOSE);
        answer = plat::host::libraryLoopEndRequested() ? 1 : 0;
        pumpMessages();
        return 0;
    });
    // The loop is run directly and not through LIBRARYENTRY, so the main window is not deleted and
    // the last check can find it alive.
    lbRunLibraryLoop("x");
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(IsWindow(kat1));
    EXPECT_FALSE(IsWindow(kat2));
    EXPECT_TRUE(IsWindow(w->GetSafeHwnd()));
}

}  // namespace
}  // namespace mainwndtest
