#include "win/window.h"

#include <map>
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

// Thousands of windows made and destroyed in a mixed order, some living long beside many that
// come and go (as the library's windows beside the controls of each dialog run): every live
// window is found by its handle, none that is gone, and the windows stay in creation order.
TEST_F(WindowModel, EveryLiveWindowIsFoundByItsHandleAmongThousandsMadeAndDestroyed) {
    std::vector<HWND> live, dead;
    std::map<HWND, int> made;  // the id each was made with
    std::uint32_t seed = 12345;
    const auto random = [&seed](std::size_t n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::size_t>(seed >> 8) % n;
    };
    for (int round = 0; round < 6000; ++round) {
        if (live.empty() || random(3) != 0) {
            live.push_back(make(nullptr, 0, 0, round));
            made[live.back()] = round;
        } else {
            // Mostly the newest go, now and then an old one.
            const std::size_t k = random(4) == 0 ? random(live.size()) : live.size() - 1;
            ASSERT_TRUE(DestroyWindow(live[k]));
            dead.push_back(live[k]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(k));
        }
        if (round % 500 == 0 || round == 5999) {
            for (HWND h : live) ASSERT_TRUE(IsWindow(h)) << h;
            for (HWND h : dead) ASSERT_FALSE(IsWindow(h)) << h;
            ASSERT_EQ(allWindows(), live);
        }
    }
    for (HWND h : live) EXPECT_EQ(GetDlgCtrlID(h), made.at(h)) << "each its own record";
    EXPECT_FALSE(IsWindow(0));
    for (HWND h : live) DestroyWindow(h);
    EXPECT_TRUE(allWindows().empty());
    EXPECT_NE(make(nullptr), 0u) << "the table takes windows again";
}

// Windows that live long fill part of the table, and the handles of the many that come and go
// after them come round onto their places again and again.
TEST_F(WindowModel, WindowsThatComeAndGoAroundLongLivedOnesLeaveThemFound) {
    std::vector<HWND> lasting;
    for (int i = 0; i < 200; ++i) lasting.push_back(make(nullptr, 0, 0, i));
    for (int round = 0; round < 20000; ++round) {
        HWND batch[4] = {make(nullptr), make(nullptr), make(nullptr), make(nullptr)};
        // Destroyed in an order of the round's own: first, last, middle ones first.
        static constexpr int kOrders[3][4] = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 2, 0, 3}};
        for (int k : kOrders[round % 3]) {
            ASSERT_TRUE(DestroyWindow(batch[k]));
            ASSERT_FALSE(IsWindow(batch[k]));
        }
        if (round % 1000 == 0) {
            for (std::size_t i = 0; i < lasting.size(); ++i)
                ASSERT_EQ(GetDlgCtrlID(lasting[i]), static_cast<int>(i)) << round;
        }
    }
    EXPECT_EQ(allWindows(), lasting);
}

// A dialog's controls are found by their id among its own children: the first in creation
// order when two have the same id, the next once it goes, by its new id once it is changed.
TEST_F(WindowModel, ChildrenAreFoundByTheirIdsAsTheyChange) {
    HWND dialog = make(nullptr);
    HWND other = make(nullptr);
    std::vector<HWND> kids;
    for (int id = 100; id < 140; ++id) kids.push_back(make(nullptr, dialog, 0, id));
    HWND twin = make(nullptr, dialog, 0, 105);
    HWND elsewhere = make(nullptr, other, 0, 777);
    for (int id = 100; id < 140; ++id) EXPECT_EQ(GetDlgItem(dialog, id), kids[id - 100]) << id;
    EXPECT_EQ(GetDlgItem(dialog, 777), 0u) << "a control of another window";
    EXPECT_EQ(GetDlgItem(other, 777), elsewhere);
    EXPECT_EQ(GetDlgItem(dialog, 99), 0u);
    EXPECT_EQ(GetDlgItem(0, 100), 0u);

    DestroyWindow(kids[5]);
    EXPECT_EQ(GetDlgItem(dialog, 105), twin) << "the next with that id";
    SetWindowId(twin, 200);
    EXPECT_EQ(GetDlgItem(dialog, 105), 0u);
    EXPECT_EQ(GetDlgItem(dialog, 200), twin);
    EXPECT_EQ(SetWindowLong(kids[6], GWL_ID, 300), 106);
    EXPECT_EQ(GetDlgItem(dialog, 106), 0u);
    EXPECT_EQ(GetDlgItem(dialog, 300), kids[6]);
    EXPECT_EQ(GetDlgCtrlID(kids[6]), 300);
    EXPECT_EQ(GetDlgItem(dialog, 139), kids[39]);
    const std::vector<HWND> children = GetChildren(dialog);
    EXPECT_EQ(std::vector<HWND>(childrenOf(dialog).begin(), childrenOf(dialog).end()), children);
    EXPECT_EQ(children.size(), 40u);
    EXPECT_EQ(children.back(), twin);
}

// An owned window goes with its owner however many windows lie between them, and an owner
// that lost an owned window to its own destruction keeps the others.
TEST_F(WindowModel, OwnedWindowsGoWithTheirOwnerAlone) {
    HWND owner = make(nullptr);
    HWND first = make(nullptr, 0, owner);
    std::vector<HWND> between;
    for (int i = 0; i < 300; ++i) between.push_back(make(nullptr));
    HWND second = make(nullptr, 0, owner);
    HWND stranger = make(nullptr, 0, between.front());
    DestroyWindow(first);
    EXPECT_TRUE(IsWindow(second));
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(second));
    EXPECT_TRUE(IsWindow(stranger));
    for (HWND h : between) EXPECT_TRUE(IsWindow(h));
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
