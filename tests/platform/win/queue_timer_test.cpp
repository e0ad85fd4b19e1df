/*
 * Drives the message queue, timers, idle handlers and modal loop step by step and checks what is
 * delivered and in what order. Windows made by window() pass their messages to a Noter, which
 * appends lines to a Log shared by the test's windows, so one list shows the order across them.
 * Posted messages wait for pumpMessages() or a modal loop; timers fire as advance() moves the
 * virtual clock, which makes the expected times exact.
 */
#include <vector>

#include "win/idle.h"
#include "win/modal.h"
#include "win/queue.h"
#include "win/timer.h"
#include "win/window.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using wintest::WinTest;

struct Log {
    std::vector<std::string> lines;
};

// A window that notes each message it gets ("timer 1 @400", "cmd 19499").
struct Noter : WindowProc {
    // Borrowed, not owned: the tests declare the Log before the Noter, so it outlives it.
    Log* log;
    std::string name;
    std::function<void(HWND, UINT, WPARAM)> also;
    Noter(Log* l, std::string n) : log(l), name(std::move(n)) {}
    LRESULT windowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_TIMER)
            log->lines.push_back(name + " timer " + std::to_string(wp) + " @" +
                                 std::to_string(now()));
        if (msg == WM_COMMAND) log->lines.push_back(name + " cmd " + std::to_string(LOWORD(wp)));
        // Runs after the line is written, so the log keeps delivery order whatever the hook posts
        // or kills.
        if (also) also(h, msg, wp);
        return DefWindowProc(h, msg, wp, lp);
    }
};

HWND window(WindowProc* p) {
    CreateParams c;
    c.proc = p;
    return CreateWindow(c);
}

using Queue = WinTest;

TEST_F(Queue, PeekFindsAnyMessageOrAGivenMessageForAGivenWindow) {
    Log log;
    Noter a(&log, "a"), b(&log, "b");
    HWND ha = window(&a), hb = window(&b);
    EXPECT_FALSE(messageWaiting());
    PostMessage(ha, WM_COMMAND, 19499);
    PostMessage(hb, WM_TIMER, 1);
    Msg m;
    // Window 0 and the range 0..0 match anything, so the oldest message is found, the command for
    // a.
    EXPECT_TRUE(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.hwnd, ha);
    EXPECT_TRUE(PeekMessage(&m, hb, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    EXPECT_EQ(m.wParam, 1u);
    EXPECT_FALSE(PeekMessage(&m, ha, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    EXPECT_EQ(queueLength(), 2u);
    // Takes the second message from behind the first; the pump then has the command alone to
    // deliver, and b logs nothing.
    EXPECT_TRUE(PeekMessage(&m, hb, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(queueLength(), 1u);
    EXPECT_EQ(pumpMessages(), 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a cmd 19499"}));
}

TEST_F(Queue, MessagesForAWindowDestroyedSinceArePostedButDropped) {
    Log log;
    Noter a(&log, "a");
    HWND ha = window(&a);
    PostMessage(ha, WM_COMMAND, 1);
    DestroyWindow(ha);
    // Posting to the dead handle fails and queues nothing. The earlier message still counts in the
    // pump's result of 1, but reaches no window procedure.
    EXPECT_FALSE(PostMessage(ha, WM_COMMAND, 2));
    EXPECT_EQ(pumpMessages(), 1);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Queue, ThePumpDeliversMessagesPostedWhilePumping) {
    Log log;
    Noter a(&log, "a");
    HWND ha = window(&a);
    a.also = [&](HWND h, UINT msg, WPARAM wp) {
        // Command 1 posts 2 and 2 posts 3; 3 posts nothing, which lets the pump run dry.
        if (msg == WM_COMMAND && LOWORD(wp) < 3) PostMessage(h, WM_COMMAND, LOWORD(wp) + 1);
    };
    PostMessage(ha, WM_COMMAND, 1);
    EXPECT_EQ(pumpMessages(), 3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a cmd 1", "a cmd 2", "a cmd 3"}));
}

TEST_F(Queue, QuitStopsThePumpAndIsReportedOnce) {
    Log log;
    Noter a(&log, "a");
    HWND ha = window(&a);
    PostQuitMessage(3);
    PostMessage(ha, WM_COMMAND, 1);
    // The quit request holds back the command posted after it. That command stays queued, and the
    // last pump delivers it once takeQuit() has taken the code 3.
    EXPECT_EQ(pumpMessages(), 0);
    EXPECT_EQ(takeQuit(), 3);
    EXPECT_EQ(takeQuit(), std::nullopt);
    EXPECT_EQ(pumpMessages(), 1);
}

using Timers = WinTest;

TEST_F(Timers, FireOnTheVirtualClockInTimeOrder) {
    Log log;
    Noter main(&log, "main"), place(&log, "place");
    HWND hm = window(&main), hp = window(&place);
    SetTimer(hm, 1, 400);
    SetTimer(hp, 1, 150);
    // The clock goes from 0 to 100, short of both periods. The next 700 bring it to 800: five
    // ticks of 150 and two of 400 make 7.
    EXPECT_EQ(advance(100), 0);
    EXPECT_EQ(advance(700), 7);
    // A timer due exactly at the end of the advance fires in it.
    std::vector<std::string> want = {
        "place timer 1 @150", "place timer 1 @300", "main timer 1 @400", "place timer 1 @450",
        "place timer 1 @600", "place timer 1 @750", "main timer 1 @800"};
    EXPECT_EQ(log.lines, want);
    EXPECT_EQ(now(), 800u);
}

TEST_F(Timers, KillSetAndReplaceTakeEffectWithinOneAdvance) {
    Log log;
    Noter a(&log, "a"), b(&log, "b");
    HWND ha = window(&a), hb = window(&b);
    // The first tick of a kills b's timer, which was due later in the same advance.
    a.also = [&](HWND, UINT msg, WPARAM) {
        if (msg == WM_TIMER) KillTimer(hb, 2);
    };
    SetTimer(ha, 1, 100);
    SetTimer(hb, 2, 150);
    // Moves a's first tick to 120, still before b's 150, so the kill comes in time.
    SetTimer(ha, 1, 120);  // the same id again replaces the period
    advance(250);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a timer 1 @120", "a timer 1 @240"}));
    EXPECT_FALSE(hasTimer(hb, 2));
    // A destroyed window's timers stop.
    DestroyWindow(ha);
    log.lines.clear();
    EXPECT_EQ(advance(1000), 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(SetTimer(ha, 1, 100), 0u);
}

TEST_F(Timers, EqualDueTimesFireInTheOrderTheTimersWereSetAndPeriodsHaveAFloor) {
    Log log;
    Noter a(&log, "a");
    HWND ha = window(&a);
    SetTimer(ha, 7, 200);
    SetTimer(ha, 3, 200);
    // The period becomes 10, so this timer ticks at 10, 20 and on to 200, where the other two are
    // due as well. The order there is that of setting, 7, 3, 5, not that of the ids.
    SetTimer(ha, 5, 0);  // raised to the platform's minimum
    advance(200);
    ASSERT_GE(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "a timer 5 @10");
    std::vector<std::string> last(log.lines.end() - 3, log.lines.end());
    EXPECT_EQ(last,
              (std::vector<std::string>{"a timer 7 @200", "a timer 3 @200", "a timer 5 @200"}));
}

TEST_F(Timers, TheNextDueTimeIsTheEarliestOfTheTimersSet) {
    Log log;
    Noter a(&log, "a"), b(&log, "b");
    HWND ha = window(&a), hb = window(&b);
    EXPECT_EQ(nextDue(), std::nullopt);
    SetTimer(ha, 1, 400);
    SetTimer(hb, 2, 150);
    EXPECT_EQ(nextDue(), 150u);
    // After it fires, a periodic timer falls due again a period later.
    advance(150);
    // Due times are clock times, not delays: 150 + 150 = 300, ahead of a's 400.
    EXPECT_EQ(nextDue(), 300u);
    KillTimer(hb, 2);
    EXPECT_EQ(nextDue(), 400u);
    DestroyWindow(ha);
    EXPECT_EQ(nextDue(), std::nullopt);
}

using Idle = WinTest;

TEST_F(Idle, HandlersRunWithACounterUntilNoneHasMoreWork) {
    std::vector<long> seen;
    // The result asks for another round: true for 0 and 1, false for 2. That last round counts
    // too, hence 3.
    addIdleHandler([&](long n) {
        seen.push_back(n);
        return n < 2;
    });
    EXPECT_EQ(runIdle(), 3);
    EXPECT_EQ(seen, (std::vector<long>{0, 1, 2}));
}

TEST_F(Idle, AMessageArrivingEndsTheIdleTime) {
    HWND h = window(nullptr);
    int calls = 0;
    int key = addIdleHandler([&](long n) {
        ++calls;
        if (n == 1) PostMessage(h, WM_NULL);
        return true;
    });
    runIdle();
    EXPECT_EQ(calls, 2);
    // Left in the queue, the message posted above would end the next idle run early as well.
    clearQueue();
    // A handler that always wants more is cut off by the safety bound.
    calls = 0;
    removeIdleHandler(key);
    addIdleHandler([&](long) {
        ++calls;
        return true;
    });
    EXPECT_EQ(runIdle(), kIdleRoundLimit);
    EXPECT_EQ(calls, kIdleRoundLimit);
}

using Modal = WinTest;

TEST_F(Modal, LoopEndsWhenItsFlagIsSet) {
    ModalLoop loop(2);
    int steps = 0;
    // The step's result tells the loop whether there was progress. end(7) in the third step
    // prevents a fourth, and 7 is returned in place of the constructor's 2.
    int r = loop.run([&] {
        if (++steps == 3) loop.end(7);
        return true;
    });
    EXPECT_EQ(r, 7);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(loop.forced());
}

TEST_F(Modal, LoopWithoutProgressIsForcedToEndWithItsGiveUpResult) {
    ModalLoop loop(2);
    int steps = 0;
    // With no step reporting progress, the loop stops itself at kEmptyRoundLimit and returns the
    // constructor's 2.
    int r = loop.run([&] {
        ++steps;
        return false;  // a person who never does anything, and a refusal to end
    });
    EXPECT_EQ(r, 2);
    EXPECT_TRUE(loop.forced());
    EXPECT_EQ(steps, ModalLoop::kEmptyRoundLimit);
    EXPECT_TRUE(journalHas("modal: loop forced to end"));
}

TEST_F(Modal, LoopPumpsMessagesAndRunsIdleEachRound) {
    Log log;
    Noter a(&log, "a");
    HWND ha = window(&a);
    ModalLoop loop(2);
    int idles = 0;
    int steps = 0;
    loop.run(
        [&] {
            ++steps;
            if (steps == 1) PostMessage(ha, WM_COMMAND, 5);
            if (steps == 2) loop.end(1);
            return true;
        },
        [&] { ++idles; });
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a cmd 5"}));
    // Two steps, two idle calls: the round that ends the loop has its idle call too.
    EXPECT_EQ(idles, 2);
}

}  // namespace
