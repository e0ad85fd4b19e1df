// The interactive processes: what the callbacks get, and when a process goes on or ends.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "host/process_hooks.h"
#include "host/protocol.h"
#include "hostio_fixture.h"
#include "text/text.h"

namespace plat::host {
namespace {

using user::CursorAction;

// Scripted tests of the interactive cursor and placement processes. A test queues cursor actions
// on the fixture's person and starts a process, which calls back into cursorCallback or
// placementCallback; these append what they were given to g_calls and take their answer from
// g_answer. The test then checks the recorded calls, the returned value, the point written back
// and how many actions were left unread. The callbacks are plain functions that can capture
// nothing, so g_calls and g_answer are globals shared by the tests, and SetUp must reset them.
CursorAction move(double x, double y) {
    return {CursorAction::Kind::Move, x, y};
}
CursorAction fix(double x, double y) {
    return {CursorAction::Kind::Fix, x, y};
}
CursorAction fixAngle(double x, double y, double a) {
    return {CursorAction::Kind::Fix, x, y, a, true};
}
CursorAction escape() {
    return {CursorAction::Kind::Escape};
}
// Window and command are set by name because the braces fill members in order, and the coordinates
// come first.
CursorAction command(int window, int cmd) {
    CursorAction a{CursorAction::Kind::Command};
    a.window = window;
    a.command = cmd;
    return a;
}
// Differs from command() in its kind alone. The tests use command 0 for a click on the window's
// caption instead of on a button.
CursorAction rightClick(int window, int cmd) {
    CursorAction a = command(window, cmd);
    a.kind = CursorAction::Kind::RightClick;
    return a;
}

// What the library's callback saw, and what it answers.
struct Call {
    int comm;
    double x, y, angle;
    // Kept as addresses, so that a test can tell which record the process was using, for example
    // after lbChangeProcess.
    lbRequestRecord* request;
    lbFantomRecord* fantom;
    int dynamic;
    // Copied at the moment of the call: the process changes the record later, and reading it
    // through `request` afterwards would show the last state for every call.
    uint32_t firstPointGiven;
};
std::vector<Call> g_calls;
// When empty, the callbacks answer 1, which lets a process go on after a fix. A test that wants a
// fix to end the process must set it.
std::function<int32_t(const Call&)> g_answer;

int32_t cursorCallback(int32_t comm, double* x, double* y, lbRequestRecord* r, lbFantomRecord* f,
                       int32_t dyn) {
    // The call is recorded before the answer is asked, so g_calls.size() inside g_answer counts
    // the current call and is 1 at the first. The reference handed over holds only while g_answer
    // adds no call itself, since growth may move the vector's elements.
    g_calls.push_back({comm, *x, *y, 0, r, f, dyn, r->firstPointGiven});
    return g_answer ? g_answer(g_calls.back()) : 1;
}

int32_t placementCallback(int32_t comm, double* x, double* y, double* a, lbRequestRecord* r,
                          lbFantomRecord* f, int32_t dyn) {
    g_calls.push_back({comm, *x, *y, *a, r, f, dyn, r->firstPointGiven});
    return g_answer ? g_answer(g_calls.back()) : 1;
}

class ProcessTest : public HostIoTest {
  protected:
    void SetUp() override {
        HostIoTest::SetUp();
        g_calls.clear();
        g_answer = nullptr;
        // The record borrows the string's buffer. A test that assigns a new prompt must set this
        // pointer again.
        request.prompt = prompt.c_str();
        request.cursor = 6665;
        // The pointer loses its type here, so the compiler can't check that the function suits the
        // process. Tests whose placement process reaches a callback put placementCallback in its
        // place.
        request.callback = reinterpret_cast<void*>(&cursorCallback);
        // The 30 is the phantom's angle, which a placement process passes on until the person
        // gives one.
        fantom = {LB_FANTOM_GROUP, 0, 0, 30, 1.0, 0};
    }
    // The hooks and g_answer outlive a test, while their lambdas often capture its locals by
    // reference. Clearing them keeps a later process from calling into variables that are gone.
    void TearDown() override {
        setProcessCommandHook(nullptr);
        setProcessRightClickHook(nullptr);
        setProcessWaitingHook(nullptr);
        g_answer = nullptr;
        HostIoTest::TearDown();
    }
    int32_t runCursor() { return lbCursorProcess(&request, &x, &y, &fantom); }
    // Looks for a whole journal line, not a part of one, so the expected text must be exact.
    static bool journalHas(const std::string& line) {
        const auto& lines = user::journal().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::string prompt = "base point";
    lbRequestRecord request{};
    lbFantomRecord fantom{};
    // No scripted point here uses -1, so a coordinate the process wrote can be told from an
    // untouched one.
    double x = -1, y = -1, angle = -1;
};

TEST_F(ProcessTest, MovesCallBackWithDynamicOneAndTheFixWithZero) {
    person().cursor({move(1, 2), move(3, 4), fix(5, 6)});
    // 0 to every call: the answer to a move is not used, the one to the fix ends the process.
    g_answer = [](const Call&) { return 0; };
    EXPECT_EQ(runCursor(), 1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    ASSERT_EQ(g_calls.size(), 3u);
    // Each row is x, y and the dynamic flag: 1 while the cursor moves, 0 at the fix.
    const double want[3][3] = {{1, 2, 1}, {3, 4, 1}, {5, 6, 0}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g_calls[k].comm, LB_PROCESS_CURSOR);
        EXPECT_EQ(g_calls[k].x, want[k][0]);
        EXPECT_EQ(g_calls[k].y, want[k][1]);
        EXPECT_EQ(g_calls[k].dynamic, want[k][2]);
        EXPECT_EQ(g_calls[k].request, &request);
        EXPECT_EQ(g_calls[k].fantom, &fantom);
    }
    EXPECT_FALSE(lbIsProcessRunning());
    // The person was asked with the request's prompt.
    const auto asked = person().askedOf<user::CursorQuestion>();
    // One question for each action taken, moves included.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].prompt, prompt);
    EXPECT_FALSE(asked[0].wantsAngle);
}

TEST_F(ProcessTest, NonZeroAnswerAtAFixKeepsTheProcessRunning) {
    person().cursor({fix(1, 1), fix(2, 2), fix(3, 3), fix(4, 4)});
    // Fixes 1 and 2 are answered with 1 and the process goes on; at the third the size is 3, the
    // answer is 0 and it ends. The fourth fix stays pending.
    g_answer = [](const Call&) { return g_calls.size() < 3 ? 1 : 0; };
    EXPECT_EQ(runCursor(), 1);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(person().pending(), 1u);
    // The request is marked once a point was fixed.
    EXPECT_EQ(g_calls[0].firstPointGiven, 0u);
    EXPECT_EQ(g_calls[1].firstPointGiven, 1u);
}

TEST_F(ProcessTest, EscapeEndsTheProcessWithZero) {
    person().cursor({move(1, 2), escape(), fix(5, 6)});
    EXPECT_EQ(runCursor(), 0);
    // Only the move reached the callback. The escape ends the process without a call, and the fix
    // behind it is never read.
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(person().pending(), 1u);
    EXPECT_FALSE(lbIsProcessRunning());
}

TEST_F(ProcessTest, APersonWithNoAnswerEndsTheProcessAsEscapeDoes) {
    person().cursor({move(1, 2)});
    EXPECT_EQ(runCursor(), 0);
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_FALSE(lbIsProcessRunning());
    // The script is used up by now, so the placement process gets no action at its first question
    // and returns 0 too.
    EXPECT_EQ(lbPlacementProcess(&request, &x, &y, &angle, &fantom), 0);
}

TEST_F(ProcessTest, WithoutACallbackTheFirstFixEndsTheProcess) {
    request.callback = nullptr;
    person().cursor({move(1, 2), fix(7, 8), fix(9, 9)});
    // With nobody to answer that the process should go on, the fix at 7, 8 is final and the one at
    // 9, 9 stays unread.
    EXPECT_EQ(lbCursorProcess(&request, &x, &y, nullptr), 1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(person().pending(), 1u);
}

TEST_F(ProcessTest, PlacementPassesThePhantomsAngleOrThePersonsOne) {
    request.callback = reinterpret_cast<void*>(&placementCallback);
    person().cursor({move(1, 1), fix(2, 2), fixAngle(3, 3, 45)});
    // The move and the first fix see the phantom's 30. That fix then turns the phantom to 60, yet
    // the last call gets 45, so an angle given by the person wins over the phantom's.
    g_answer = [this](const Call& c) {
        if (!c.dynamic) fantom.angle = 60;  // the library turns its phantom after a fix
        return g_calls.size() < 3 ? 1 : 0;
    };
    EXPECT_EQ(lbPlacementProcess(&request, &x, &y, &angle, &fantom), 1);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0].comm, LB_PROCESS_PLACEMENT);
    EXPECT_EQ(g_calls[0].angle, 30);
    EXPECT_EQ(g_calls[1].angle, 30);
    EXPECT_EQ(g_calls[2].angle, 45);
    EXPECT_EQ(angle, 45);
    EXPECT_TRUE(person().askedOf<user::CursorQuestion>().at(0).wantsAngle);
}

TEST_F(ProcessTest, EndingFromTheCallbackAnswersZero) {
    person().cursor({fix(1, 1), fix(2, 2)});
    // The answer 1 would normally keep the process running, but the end requested inside the
    // callback prevails: the result is 0 and the second fix is not read.
    g_answer = [](const Call&) {
        EXPECT_TRUE(lbEndProcess());
        return 1;
    };
    EXPECT_EQ(runCursor(), 0);
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(person().pending(), 1u);
}

// A process ends once. Each way of ending it a second time, while it still runs or after it
// has returned, is a breach of the host's protocol that the host reports; a new process may be
// ended again, and so may one after the host starts afresh.
TEST_F(ProcessTest, AProcessEndedTwiceIsABreachOfTheProtocol) {
    using End = std::function<uint32_t()>;
    // lbChangeProcess belongs here because two null records mean the end of the process. The loops
    // below try all nine ordered pairs.
    const struct {
        const char* call;
        End end;
    } ends[] = {
        {"lbEndProcess", [] { return lbEndProcess(); }},
        {"lbChangeProcess", [] { return lbChangeProcess(nullptr, nullptr); }},
        {"lbEndDocumentProcess", [] { return lbEndDocumentProcess(); }},
    };
    const std::string twice = ": the process is ended twice";
    for (const auto& first : ends) {
        for (const auto& second : ends) {
            SCOPED_TRACE(std::string(first.call) + " then " + second.call);
            // Empties the list, so that the exact comparisons below see the breaches of this pair
            // alone.
            takeProtocolBreaches();
            // Twice while it runs: the process ends once, at the first.
            person().cursor({fix(1, 1)});
            g_answer = [&](const Call&) {
                EXPECT_EQ(first.end(), 1u);
                // Still 1, because the callback has not returned and the process counts as
                // running. The breach is reported apart from the return value and names the second
                // call.
                EXPECT_EQ(second.end(), 1u);
                return 1;
            };
            EXPECT_EQ(runCursor(), 0);
            EXPECT_EQ(takeProtocolBreaches(), std::vector<std::string>{second.call + twice});
            EXPECT_TRUE(journalHas(std::string("protocol: ") + second.call + twice));
            // Once more after it returned, and the host answers that none runs.
            ResultNULL();
            EXPECT_EQ(second.end(), 0u);
            EXPECT_EQ(ReturnResult(), LR_CANNOT);
            EXPECT_EQ(takeProtocolBreaches(), std::vector<std::string>{second.call + twice});
        }
    }
    // A process that the person ended, and then the library.
    person().cursor({escape()});
    EXPECT_EQ(runCursor(), 0);
    lbEndProcess();
    EXPECT_EQ(takeProtocolBreaches(), std::vector<std::string>{"lbEndProcess" + twice});
    // A new process is ended once without a breach; so is none after the host started afresh.
    person().cursor({fix(1, 1)});
    g_answer = [](const Call&) {
        EXPECT_EQ(lbEndProcess(), 1u);
        return 1;
    };
    EXPECT_EQ(runCursor(), 0);
    // The fresh start also forgets that a process was ended. The call after it still answers 0, as
    // none runs, but it is no breach.
    resetHost();
    EXPECT_EQ(lbEndProcess(), 0u);
    EXPECT_TRUE(takeProtocolBreaches().empty());
}

TEST_F(ProcessTest, ChangingTheProcessSwapsItsRecordsAndNoneNoneEndsIt) {
    std::string second = "second point";
    // A copy keeps the same callback, so calls made after the swap still land in g_calls.
    lbRequestRecord request2 = request;
    request2.prompt = second.c_str();
    lbFantomRecord fantom2{LB_FANTOM_RECT, 1, 1, 0, 1.0, 0};
    person().cursor({fix(1, 1), move(2, 2), fix(3, 3), fix(4, 4)});
    // Call 1, the first fix, swaps the records; call 2 is the move and already sees the new ones;
    // call 3, the next fix, ends the process. The last fix is not asked for.
    g_answer = [&](const Call& c) {
        if (g_calls.size() == 1) {
            EXPECT_TRUE(lbChangeProcess(&request2, &fantom2));
        }
        if (g_calls.size() == 3) {
            EXPECT_TRUE(lbChangeProcess(nullptr, nullptr));
        }
        return 1;
    };
    EXPECT_EQ(runCursor(), 0);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[1].request, &request2);
    EXPECT_EQ(g_calls[1].fantom, &fantom2);
    const auto asked = person().askedOf<user::CursorQuestion>();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].prompt, prompt);
    EXPECT_EQ(asked[1].prompt, second);
}

TEST_F(ProcessTest, AWindowCommandGoesToTheHookWhileTheProcessRuns) {
    std::vector<std::pair<int, int>> got;
    // Command 6640 leaves the process running, so the move still reaches the callback. Command
    // 6066 ends it before the fix is read, hence one recorded call and the result 0.
    setProcessCommandHook([&](int w, int c) {
        got.emplace_back(w, c);
        EXPECT_TRUE(lbIsProcessRunning());
        if (c == 6066) lbEndProcess();
    });
    person().cursor({command(7, 6640), move(1, 1), command(7, 6066), fix(2, 2)});
    EXPECT_EQ(runCursor(), 0);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{7, 6640}, {7, 6066}}));
    EXPECT_EQ(g_calls.size(), 1u);

    // With no hook the command is only journaled and the process goes on.
    setProcessCommandHook(nullptr);
    person().cursor({command(7, 6640), fix(2, 2)});
    g_answer = [](const Call&) { return 0; };
    EXPECT_EQ(runCursor(), 1);
}

TEST_F(ProcessTest, WhatWaitsIsThePromptTheCursorsLinesAndWhatTheWindowOwnerAdds) {
    // The owner of the windows adds the buttons the person may press meanwhile.
    setProcessWaitingHook([](user::Waiting& w) {
        user::WaitingEntry b;
        b.kind = "window button";
        b.window = 2;
        b.id = 6066;
        b.lines = {"window 2 6066"};
        w.entries.push_back(b);
    });
    std::vector<std::vector<std::string>> seen;
    // Answers in place of a script and takes the listing while the question is open. Escape ends
    // each process at once, which gives one listing for each of the two.
    person().onCursor = [&](const user::CursorQuestion&) -> std::optional<CursorAction> {
        seen.push_back(user::listing(user::whatWaits()));
        return escape();
    };
    prompt = text::cp("Укажите базовую точку");  // the library's texts are Windows-1251
    request.prompt = prompt.c_str();
    runCursor();
    double a = 0;
    request.callback = reinterpret_cast<void*>(&placementCallback);
    lbPlacementProcess(&request, &x, &y, &a, &fantom);
    EXPECT_EQ(user::whatWaits().kind, user::WaitingKind::None) << "the process no longer waits";
    ASSERT_EQ(seen.size(), 2u);
    // The expected lines are UTF-8 although the prompt was handed over in Windows-1251: the
    // listing converts it.
    EXPECT_EQ(seen[0],
              (std::vector<std::string>{
                  "cursor \"Укажите базовую точку\" waits", "  process: \"cursor\"",
                  "  prompt: \"Укажите базовую точку\"", "  window 2 button 6066: window 2 6066",
                  "  also: move <x> <y> | fix <x> <y> | escape"}));
    // Placement differs in its heading, in the process name and in offering a fix with an angle.
    EXPECT_EQ(seen[1],
              (std::vector<std::string>{
                  "cursor with angle \"Укажите базовую точку\" waits",
                  "  process: \"placement with an angle\"", "  prompt: \"Укажите базовую точку\"",
                  "  window 2 button 6066: window 2 6066",
                  "  also: move <x> <y> | fix <x> <y> | fix <x> <y> <angle> | escape"}));
}

TEST_F(ProcessTest, CursorPointAndPhantomDrawingWhileRunning) {
    person().cursor({move(3, 4), fix(5, 6)});
    g_answer = [](const Call& c) {
        double px = 0, py = 0;
        EXPECT_TRUE(lbGetProcessPoint(&px, &py));
        EXPECT_EQ(px, c.x);
        EXPECT_EQ(py, c.y);
        EXPECT_TRUE(lbFantomDrawing(0));
        EXPECT_FALSE(processState().fantomDrawn);
        EXPECT_TRUE(lbFantomDrawing(1));
        EXPECT_TRUE(processState().fantomDrawn);
        // Gives 1 at the move and 0 at the fix, so the fix ends the process with 1.
        return c.dynamic;
    };
    EXPECT_EQ(runCursor(), 1);
    EXPECT_EQ(g_calls.size(), 2u);
}

TEST_F(ProcessTest, CallsThatNeedAProcessFailOutsideOne) {
    double px = 0, py = 0;
    EXPECT_EQ(lbGetProcessPoint(&px, &py), 0u);
    EXPECT_EQ(lbIsProcessRunning(), 0u);
    using Call0 = std::function<uint32_t()>;
    // Each of these must answer 0 and also leave LR_CANNOT as the result; the result is cleared
    // before each call so that one can't pass on its predecessor's.
    for (const Call0& f :
         {Call0([] { return lbEndProcess(); }), Call0([] { return lbFantomDrawing(0); }),
          Call0([this] { return lbChangeProcess(&request, nullptr); })}) {
        ResultNULL();
        EXPECT_EQ(f(), 0u);
        EXPECT_EQ(ReturnResult(), LR_CANNOT);
    }
    ResultNULL();
    EXPECT_EQ(lbCursorProcess(nullptr, &x, &y, nullptr), 0);
    EXPECT_NE(ReturnResult(), 0);
}

TEST_F(ProcessTest, AProcessCannotStartInsideAnother) {
    person().cursor({fix(1, 1), fix(2, 2)});
    g_answer = [this](const Call&) {
        // The inner call gets its own coordinates, so x and y belong to the outer process alone.
        // The refused start takes no action from the script: the second fix is still pending at
        // the end.
        double ix = 0, iy = 0;
        EXPECT_EQ(lbCursorProcess(&request, &ix, &iy, nullptr), 0);
        EXPECT_EQ(ReturnResult(), LR_CANNOT);
        return 0;
    };
    EXPECT_EQ(runCursor(), 1);
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(person().pending(), 1u);
}

TEST_F(ProcessTest, ARightClickGoesToItsHookAndTheProcessGoesOn) {
    std::vector<std::pair<int, int>> got;
    setProcessRightClickHook([&](int w, int c) {
        got.emplace_back(w, c);
        EXPECT_TRUE(lbIsProcessRunning());
    });
    person().cursor({rightClick(2, 6013), rightClick(2, 0), fix(2, 2)});
    g_answer = [](const Call&) { return 0; };
    EXPECT_EQ(runCursor(), 1);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{2, 6013}, {2, 0}}));
    ASSERT_EQ(g_calls.size(), 1u) << "a right click is no point of the process";
    EXPECT_TRUE(journalHas("process: right click on button 6013 of window 2"));
    EXPECT_TRUE(journalHas("process: right click on the caption of window 2"));

    setProcessRightClickHook(nullptr);
    person().cursor({rightClick(2, 6013), fix(2, 2)});
    // With no hook set the click is noted in the journal and dropped, and the process goes on to
    // the fix, where g_answer still gives 0.
    EXPECT_EQ(runCursor(), 1);
    EXPECT_TRUE(journalHas("process: no window takes the right click"));
}

TEST_F(ProcessTest, EveryMoveIsJournaledWithWhatFollowsTheCursor) {
    // The 90 and the 12 come back in the journal line as the angle and the group. For the
    // rectangle below, 3 and 4 are the corner it starts from.
    fantom = {LB_FANTOM_GROUP, 0, 0, 90, 1.0, 12};
    person().cursor({move(1, 2), escape()});
    runCursor();
    EXPECT_TRUE(journalHas("process: move 1 2, phantom group 12 at angle 90"));

    fantom = {LB_FANTOM_RECT, 3, 4, 0, 1.0, 0};
    person().cursor({move(5, 6), escape()});
    runCursor();
    EXPECT_TRUE(journalHas("process: move 5 6, rectangle from 3 4"));

    // Without a callback (pointing at an object) the move is journaled all the same.
    request.callback = nullptr;
    person().cursor({move(7, 8), escape()});
    EXPECT_EQ(lbCursorProcess(&request, &x, &y, nullptr), 0);
    EXPECT_TRUE(journalHas("process: move 7 8"));
}

}  // namespace
}  // namespace plat::host
