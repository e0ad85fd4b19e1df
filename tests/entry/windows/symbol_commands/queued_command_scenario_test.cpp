// What the library does later, as the person meets it through the host program: a symbol
// command pressed while another symbol is being placed ends the running placement, waits for the
// main window's timer and then runs, and the library stays open; the start command posted to a
// new library window brings the user catalogue's question or window. The host lets the library
// run until it asks, so the scenario needs no wait for any of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fs/fs.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

class QueuedCommandScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = plat::fs::limborHome();
        testsupport::ownDataDrive();
    }

    // Plays `scenario` and answers the log; the document is saved as out/queued.lim.
    std::string play(const std::string& scenario) {
        const fs::path file = home_ / "queued.scn";
        std::ofstream(file) << scenario;
        const auto r = testsupport::runProgram(
            "limbor", {"run", file.string(), "--out", (home_ / "out").string()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return r.output;
    }

    std::string dump() {
        const auto r =
            testsupport::runProgram("limbor", {"dump", (home_ / "out" / "queued.lim").string()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return r.output;
    }

    fs::path home_;
};

TEST_F(QueuedCommandScenario, ASecondSymbolWaitsForTheTimerAndTheLibraryStaysOpen) {
    // 2501 repeats after its first fix; 2502 is pressed while it waits for the next point. Its
    // dialog is the next line: the host lets the clock run until the timer has started it.
    const std::string log = play(
        "menu 1\nwindow 1 2500\nwindow 2500 2501\nfix 0 0\nwindow 2500 2502\n"
        "dialog 10501\npress 9903\nfix 20 0\nescape\npicture 1 library.svg\n");
    const auto at = [&](const std::string& line) {
        const auto p = log.find(line);
        EXPECT_NE(p, std::string::npos) << line << "\n---\n" << log;
        return p;
    };
    // The pressed command ends the running placement; the queued one starts after it, when
    // the time the journal tells of has passed.
    const auto ended = at("process: command 2502 of window 2500\nprocess: ended, answer 0\n");
    const auto passed = at(" ms passed for the library, the clock at ");
    const auto opened = at("dialog: open 10501");
    EXPECT_LT(ended, passed);
    EXPECT_EQ(log.find('\n', passed) + 1, opened) << log;
    const auto fixed = at("process: fix 20 0\n");
    EXPECT_LT(ended, opened);
    EXPECT_LT(opened, fixed);
    // The library window is still open after the queued symbol: the host writes its picture,
    // and its loop ends only with the person's end of work.
    const auto picture = at("host: window 1 written to");
    const auto endOfWork = at("host: end of work: the library window is closed");
    EXPECT_LT(fixed, picture);
    EXPECT_LT(picture, endOfWork);
    EXPECT_EQ(log.find("host: library window loop ended"),
              log.rfind("host: library window loop ended"))
        << log;
    EXPECT_TRUE(fs::exists(home_ / "out" / "library.svg"));

    // The document holds 2501 at its first point and 2502 at the point fixed after it.
    const std::string doc = dump();
    const auto first = doc.find("macro 1 id 2501");
    const auto second = doc.find("macro 1 id 2502");
    ASSERT_NE(first, std::string::npos) << doc;
    ASSERT_NE(second, std::string::npos) << doc;
    EXPECT_EQ(doc.find("macro 1 id 2501", first + 1), std::string::npos) << doc;
    EXPECT_LT(first, second);
    EXPECT_LT(doc.find("point 0 0 s0 l250 hp 1", first), second) << doc;
    EXPECT_NE(doc.find("point 20 0 s0 l250 hp 1", second), std::string::npos) << doc;
}

TEST_F(QueuedCommandScenario, TheStartCommandBringsTheUserCataloguesQuestionOrWindow) {
    // Menu command 3 opens the library window and posts it the start command, which opens the
    // user catalogue: while the catalogue is empty it asks first (declined here), once it holds
    // a symbol it opens as a window, whose button is the next line.
    const std::string asked = play("menu 3\ndialog 1001\npress 2\n");
    EXPECT_NE(asked.find("dialog: open 1001"), std::string::npos) << asked;
    EXPECT_NE(asked.find("dialog: closed 1001 result 2"), std::string::npos) << asked;
    EXPECT_EQ(asked.find("unanswered"), std::string::npos) << asked;

    // The catalogue filled on its settings page, as the question offers; the library closed
    // with the host's menu (its window stays hidden, opened for the user catalogue alone).
    const std::string filled = play(
        "menu 3\ndialog 1001\nok\nselect 6059 \"Постоянный с указанием мощности\"\n"
        "press 6013\nok\nmenu 2\n"
        "menu 3\nwindow 4700 2502\ndialog 10501\npress 9903\nfix 30 10\nescape\n");
    EXPECT_EQ(filled.find("unanswered"), std::string::npos) << filled;
    EXPECT_EQ(filled.find("dialog: open 1001"), filled.rfind("dialog: open 1001")) << filled;
    const std::string doc = dump();
    EXPECT_NE(doc.find("macro 1 id 2502"), std::string::npos) << doc;
    EXPECT_NE(doc.find("point 30 10 s0 l250 hp 1"), std::string::npos) << doc;
}

}  // namespace
