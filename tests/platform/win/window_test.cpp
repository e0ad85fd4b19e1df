#include "win/window.h"

#include <set>
#include <vector>

#include "win/queue.h"
#include "win/window_class.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using wintest::WinTest;

// Records the messages a window gets, with the window they were for.
struct Recorder : WindowProc {
    std::vector<std::pair<HWND, UINT>>* log;
    explicit Recorder(std::vector<std::pair<HWND, UINT>>* l) : log(l) {}
    LRESULT windowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) override {
        log->push_back({h, msg});
        return DefWindowProc(h, msg, wp, lp);
    }
};

HWND make(WindowProc* proc, HWND parent = 0, HWND owner = 0, int id = 0, UINT style = WS_VISIBLE) {
    CreateParams p;
    p.className = "Test";
    p.parent = parent;
    p.owner = owner;
    p.id = id;
    p.style = style;
    p.proc = proc;
    return CreateWindow(p);
}

using WindowModel = WinTest;

TEST_F(WindowModel, DestroyingAParentDestroysItsChildrenAndOwnedWindowsWithMessagesInOrder) {
    std::vector<std::pair<HWND, UINT>> log;
    Recorder rec(&log);
    HWND top = make(&rec);
    HWND child = make(&rec, top, 0, 7);
    HWND grandchild = make(&rec, child, 0, 8);
    HWND owned = make(&rec, 0, top);
    ASSERT_TRUE(top && child && grandchild && owned);
    EXPECT_EQ(GetDlgItem(top, 7), child);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetParent(owned), top);  // the owner answers for a top-level window
    EXPECT_EQ(GetOwner(owned), top);
    log.clear();

    EXPECT_TRUE(DestroyWindow(top));
    for (HWND h : {top, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
    std::vector<std::pair<HWND, UINT>> want = {{owned, WM_DESTROY},      {owned, WM_NCDESTROY},
                                               {top, WM_DESTROY},        {child, WM_DESTROY},
                                               {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY},
                                               {child, WM_NCDESTROY},    {top, WM_NCDESTROY}};
    EXPECT_EQ(log, want);
    EXPECT_FALSE(DestroyWindow(top));
}

TEST_F(WindowModel, HandlesAreNeverGivenOutTwice) {
    std::set<HWND> seen;
    for (int i = 0; i < 50; ++i) {
        HWND h = make(nullptr);
        EXPECT_TRUE(seen.insert(h).second);
        DestroyWindow(h);
    }
    EXPECT_EQ(seen.count(0), 0u);
}

TEST_F(WindowModel, CreationRefusedByTheHandlerLeavesNoWindow) {
    struct Refuser : WindowProc {
        LRESULT windowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) override {
            return msg == WM_CREATE ? -1 : DefWindowProc(h, msg, wp, lp);
        }
    } refuser;
    EXPECT_EQ(make(&refuser), 0u);
    EXPECT_TRUE(allWindows().empty());
}

TEST_F(WindowModel, EnumerationVisitsTopLevelWindowsOfTheThreadOldestFirst) {
    HWND a = make(nullptr, 0, 0, 1);
    make(nullptr, a, 0, 9);  // a child is not enumerated
    HWND b = make(nullptr, 0, a, 1100);
    HWND c = make(nullptr, 0, a, 4999);
    std::vector<HWND> seen;
    EnumThreadWindows(GetCurrentThreadId(), [&](HWND h) {
        seen.push_back(h);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<HWND>{a, b, c}));
    // Stopping early, as a search for the first catalogue window does.
    seen.clear();
    EnumThreadWindows(GetCurrentThreadId(), [&](HWND h) {
        seen.push_back(h);
        return GetOwner(h) != a;
    });
    EXPECT_EQ(seen, (std::vector<HWND>{a, b}));
    EXPECT_FALSE(EnumThreadWindows(GetCurrentThreadId() + 1, [](HWND) { return true; }));
}

TEST_F(WindowModel, FocusAndActivationNotifyBothWindows) {
    std::vector<std::pair<HWND, UINT>> log;
    Recorder rec(&log);
    HWND top1 = make(&rec), top2 = make(&rec);
    HWND edit = make(&rec, top1, 0, 5);
    SetFocus(edit);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(GetActiveWindow(), top1);  // focus on a child activates its top-level window
    log.clear();
    SetActiveWindow(top2);
    SetFocus(top2);
    EXPECT_EQ(GetActiveWindow(), top2);
    std::vector<std::pair<HWND, UINT>> want = {
        {top1, WM_ACTIVATE}, {top2, WM_ACTIVATE}, {edit, WM_KILLFOCUS}, {top2, WM_SETFOCUS}};
    EXPECT_EQ(log, want);
    // A disabled window cannot take the focus.
    EnableWindow(edit, false);
    SetFocus(edit);
    EXPECT_EQ(GetFocus(), top2);
    // Destroying the active window leaves none active.
    DestroyWindow(top2);
    EXPECT_EQ(GetActiveWindow(), 0u);
    EXPECT_EQ(GetFocus(), 0u);
}

TEST_F(WindowModel, ShowWindowTracksVisibilityAndMinimisedState) {
    std::vector<std::pair<HWND, UINT>> log;
    Recorder rec(&log);
    HWND top = make(&rec, 0, 0, 0, 0);
    HWND child = make(nullptr, top, 0, 1);
    EXPECT_FALSE(IsWindowVisible(child));  // a visible child of a hidden parent is not shown
    log.clear();
    EXPECT_FALSE(ShowWindow(top, SW_SHOWNOACTIVATE));
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_EQ(log, (std::vector<std::pair<HWND, UINT>>{{top, WM_SHOWWINDOW}}));
    EXPECT_EQ(GetActiveWindow(), 0u);  // no activation asked
    ShowWindow(top, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(top));
    EXPECT_TRUE(GetWindowLong(top, GWL_STYLE) & WS_MINIMIZE);
    ShowWindow(top, SW_RESTORE);
    EXPECT_FALSE(IsIconic(top));
    EXPECT_EQ(GetActiveWindow(), top);
}

TEST_F(WindowModel, ChildRectanglesAreRelativeToTheParent) {
    CreateParams p;
    p.rect = {100, 50, 500, 350};
    p.style = WS_VISIBLE;
    HWND top = CreateWindow(p);
    CreateParams c;
    c.parent = top;
    c.rect = {10, 20, 60, 40};
    c.style = WS_VISIBLE;
    HWND child = CreateWindow(c);
    EXPECT_EQ(GetWindowRect(child), (Rect{110, 70, 160, 90}));
    EXPECT_EQ(ClientToScreen(child, {1, 2}), (Point{111, 72}));
    EXPECT_EQ(ScreenToClient(top, {111, 72}), (Point{11, 22}));
    EXPECT_EQ(ChildWindowFromPoint(top, {15, 25}), child);
    EXPECT_EQ(ChildWindowFromPoint(top, {5, 5}), top);
    EXPECT_EQ(WindowFromPoint({120, 80}), child);
    EXPECT_EQ(WindowFromPoint({5, 5}), 0u);
    SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindowRect(top), (Rect{0, 0, 400, 300}));
}

TEST_F(WindowModel, CloseAndSystemCommandsTakeTheDefaultPath) {
    HWND top = make(nullptr);
    SendMessage(top, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(top));
    SendMessage(top, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(top));
    SendMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(WindowModel, ClassesAreRegisteredOnceByNameIgnoringCase) {
    WNDCLASS wc;
    wc.name = "TOrvDialog";
    wc.windowExtra = 30;
    wc.icon = 1000;
    EXPECT_TRUE(RegisterClass(wc));
    wc.name = "torvdialog";
    EXPECT_FALSE(RegisterClass(wc));
    auto info = GetClassInfo("TORVDIALOG");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->windowExtra, 30);
    EXPECT_EQ(info->icon, 1000);
    EXPECT_TRUE(UnregisterClass("TOrvDialog"));
    EXPECT_FALSE(GetClassInfo("TOrvDialog"));
}

}  // namespace
