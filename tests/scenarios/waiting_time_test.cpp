// Time runs the same way wherever the person is waited for: at the host's loop and at the
// cursor of a host process (a placement, a placement with an angle, a pointing). A `wait` line
// lets the virtual clock run there, and a line for a library window that the library keeps
// hidden for now lets the library run until it shows the window again: the placement window,
// hidden while the base point of the symbol is moved, comes back on its own timer once the new
// base point is fixed, so that the symbol can be mirrored after the move, and moved again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "journal_lines.h"
#include "run_program.h"
#include "shipped_data.h"

namespace {

namespace fs = std::filesystem;

class WaitingTime : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::ownDataDrive();
        dir_ = fs::path(getenv("LIMBOR_HOME")) / "waiting-time";
        fs::create_directories(dir_);
    }

    testsupport::ProgramStreams run(const std::string& scenario, bool explain = false) {
        return testsupport::playApart(dir_ / "s.scn", scenario, explain);
    }

    // The drawing the last run saved, in the recorder's lines.
    std::string drawing() const {
        return testsupport::runProgram("limbor", {"dump", (dir_ / "out" / "s.lim").string()})
            .output;
    }

    fs::path dir_;
};

// The resistor with a power mark (element 2502, the power chosen by its first button), placed
// in a cycle until Escape: its leads run from its base point 20 mm to the right, the mark lies
// above them.
constexpr const char* kResistor = "element 2502\npress 9903\n";

// Each case places the resistor with its base point moved (a point of the copy at 10000 10000
// fixed as the new base point) and the drawing must be the one of a resistor placed unmoved at
// the point the move puts it: a mirror after the move keeps the copies that the cycle repeats
// where the first one stands, and two moves add up.
TEST_F(WaitingTime, AMovedBasePointCanBeMirroredAndMovedAgain) {
    const struct {
        const char* what;
        const char* moved;
        const char* unmoved;
    } cases[] = {
        {"a move", "window 2 6067\nfix 10003 10001\nfix 20 20\nescape\n", "fix 17 19\nescape\n"},
        {"a move, then the mirror about the horizontal line, with a second copy",
         "window 2 6067\nfix 10003 10001\nwindow 2 6640\nfix 20 20\nfix 40 20\nescape\n",
         "window 2 6640\nfix 17 21\nfix 37 21\nescape\n"},
        {"a move, then the mirror about the vertical line, with a second copy",
         "window 2 6067\nfix 10003 10001\nwindow 2 6641\nfix 20 20\nfix 40 20\nescape\n",
         "window 2 6641\nfix 23 19\nfix 43 19\nescape\n"},
        {"two moves",
         "window 2 6067\nfix 10003 10001\nwindow 2 6067\nfix 10002 10000\nfix 20 20\nescape\n",
         "fix 15 19\nescape\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto moved = run(std::string(kResistor) + c.moved);
        ASSERT_EQ(moved.exitCode, 0) << moved.err;
        const std::string placed = drawing();
        ASSERT_NE(placed.find("macro 1 id 2502"), std::string::npos) << placed;
        const auto unmoved = run(std::string(kResistor) + c.unmoved);
        ASSERT_EQ(unmoved.exitCode, 0) << unmoved.err;
        EXPECT_EQ(placed, drawing());
    }
}

// `wait` is taken by the cursor of every kind of host process, and the clock runs for it as at
// the host's loop.
TEST_F(WaitingTime, AWaitIsTakenWhereverACursorWaits) {
    const struct {
        const char* what;
        const char* scenario;
        const char* next;  // the journal's line of what follows the wait
    } cases[] = {
        {"a placement", "element 2513\nedit 9920 1\nok\nwait 200\nfix 10 10\n",
         "process: fix 10 10"},
        {"a placement with an angle",
         "element 2513\nedit 9920 1\nok\nwindow 2 6012\nwait 200\nfix 10 10 45\n",
         "process: fix 10 10 angle 45"},
        {"a pointing", "element 3316\nok\nwait 200\nescape\nsvg a.svg\n",
         "host: drawing written to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = run(c.scenario);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<std::string> log = testsupport::linesOf(r.out);
        const auto waited = std::find_if(log.begin(), log.end(), [](const std::string& l) {
            return l.starts_with("host: 200 ms passed (wait), the clock at ");
        });
        ASSERT_NE(waited, log.end()) << r.out;
        EXPECT_TRUE(std::any_of(waited, log.end(), [&](const std::string& l) {
            return l.starts_with(c.next);
        })) << r.out;
    }
}

// While the cursor waits, the library's timers fire as the time passes: the placement window,
// hidden for the move of the base point, is shown again on its 150 ms timer, after the second
// wait and not after the first.
TEST_F(WaitingTime, TheLibrarysTimersRunWhileTheCursorWaits) {
    const auto r =
        run("element 2513\nedit 9920 1\nok\nwindow 2 6067\nfix 10003 10001\nwait 100\nwait 100\n"
            "window 2 6640\nfix 10 10\n",
            true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> log = testsupport::linesOf(r.out);
    const auto at = [&](const std::string& start, std::vector<std::string>::const_iterator from) {
        return std::find_if(from, log.end(),
                            [&](const std::string& l) { return l.starts_with(start); });
    };
    const std::string window = "explain:   window 2 \"Параметры отрисовки\" (the placement window)";
    const auto hidden = at(window + " hidden", log.begin());
    const auto first = at("host: 100 ms passed (wait), the clock at ", hidden);
    const auto second = at("host: 100 ms passed (wait), the clock at ", std::next(first));
    ASSERT_NE(second, log.end()) << r.out;
    EXPECT_EQ(at(window + ":", hidden), at(window + ":", second)) << r.out;
    EXPECT_NE(at(window + ": window 2 rclick", second), log.end()) << r.out;
    EXPECT_FALSE(testsupport::hasLine(log, "host: ", "passed for the library")) << r.out;
    EXPECT_TRUE(testsupport::hasLine(log, "process: command 6640 of window 2", ""));
    // The listing offers the wait where the cursor waits.
    EXPECT_TRUE(testsupport::hasLine(
        log, "explain:   also: move <x> <y> | fix <x> <y> | escape | wait <milliseconds>", ""));
}

}  // namespace
