// What a run that played its scenario to the end says with its status. A warning or an error
// that the library shows once every line has been taken, and that nobody answered, ends the run
// with 1 and one line naming the scenario's last line, after which it came: the person walked
// away from it. A question given up so stays as it was. A file of the host's own that cannot be
// written, the registry's hive among them, and a hive that cannot be read, give 2 with one line
// on standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "journal_lines.h"
#include "run_program.h"
#include "shipped_data.h"

namespace {

namespace fs = std::filesystem;

class RunEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = fs::path(getenv("LIMBOR_HOME")) / "run-end";
        fs::remove_all(home_);
        testsupport::ownDataDrive(home_);
    }

    testsupport::ProgramStreams play(const std::string& scenario,
                                     testsupport::Environment env = {}) const {
        const fs::path file = home_ / "s.scn";
        std::ofstream(file) << scenario;
        env["LIMBOR_HOME"] = home_.string();
        return testsupport::runProgramApart("limbor", {"run", file.string()}, env);
    }

    // The write of the run that goes to `file` (its name), found by failing each write in turn
    // from the state the home is in; 0 when none does.
    std::uint64_t writeTo(const std::string& scenario, const std::string& name,
                          const std::function<void()>& fromTheStart) const {
        for (std::uint64_t k = 1; k < 200; ++k) {
            fromTheStart();
            const auto r = play(scenario, {{"LIMBOR_FAIL_WRITE", std::to_string(k)}});
            if (r.out.find("to fail was not reached") != std::string::npos) return 0;
            const std::size_t at = r.out.find("host: write " + std::to_string(k) + " failed: ");
            if (at != std::string::npos &&
                r.out.find(name, at) == r.out.find('\n', at) - name.size())
                return k;
        }
        return 0;
    }

    fs::path home_;
};

// The housing's pointing on empty paper as the last line, and the library's check of its system
// folder at the start, whose probe write fails, as the only line: a warning box waits when the
// lines are used up. Answered, the run is played.
TEST_F(RunEnd, AWarningNobodyAnsweredAfterTheLastLineEndsTheRunWith1) {
    const auto housing = play("element 3316\nok\nfix 50 50\n");
    EXPECT_EQ(housing.exitCode, 1) << housing.out;
    EXPECT_NE(housing.err.find("s.scn:3: after `fix 50 50`, the scenario's last line, the library "
                               "showed a warning that nobody answered: message box \"Сообщение "
                               "библиотеки ORV\" \"Обозначение не найдено!\" [ok] (a scenario that "
                               "means it ends with `answer ok`)\n"),
              std::string::npos)
        << housing.err;
    EXPECT_EQ(std::count(housing.err.begin(), housing.err.end(), '\n'), 1) << housing.err;
    EXPECT_TRUE(testsupport::hasLine(testsupport::linesOf(housing.out), "unanswered: message box",
                                     "Обозначение не найдено!"));

    const auto answered = play("element 3316\nok\nfix 50 50\nanswer ok\n");
    EXPECT_EQ(answered.exitCode, 0) << answered.err;
    EXPECT_EQ(answered.err, "");

    const auto probe = play("menu 1\n", {{"LIMBOR_FAIL_WRITE", "1"}});
    ASSERT_NE(probe.out.find("host: write 1 failed: L:\\orvw\\sys\\"), std::string::npos)
        << probe.out;
    EXPECT_EQ(probe.exitCode, 1) << probe.out;
    EXPECT_NE(probe.err.find("s.scn:1: after `menu 1`, the scenario's last line, the library "
                             "showed a warning that nobody answered: message box "),
              std::string::npos)
        << probe.err;
    EXPECT_NE(probe.err.find("системная папка библиотеки недоступна для записи"), std::string::npos)
        << probe.err;
    const auto probeAnswered = play("menu 1\nanswer ok\n", {{"LIMBOR_FAIL_WRITE", "1"}});
    EXPECT_EQ(probeAnswered.exitCode, 0) << probeAnswered.err;
}

// A question left to the end is given up as a person who walks away gives it up, and the run
// is played: the user catalogue, empty, asks whether to set it up.
TEST_F(RunEnd, AQuestionGivenUpAtTheEndStaysAsItWas) {
    const auto r = play("menu 3\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(testsupport::hasLine(testsupport::linesOf(r.out), "unanswered: dialog ", ""))
        << r.out;
}

// The settings hive written at the end of work, once the library is closed, fails: the library's
// error box is given up, and the host says that its hive is not written, with 2.
TEST_F(RunEnd, AHiveThatCannotBeWrittenGives2WithOneLine) {
    ASSERT_EQ(play("menu 1\n").exitCode, 0);
    const fs::path registry = home_ / "registry";
    const auto fresh = [&] { fs::remove_all(registry); };
    const std::uint64_t k = writeTo("menu 1\n", "current-user.hive", fresh);
    ASSERT_NE(k, 0u) << "the run writes its settings";
    fresh();
    const auto r = play("menu 1\n", {{"LIMBOR_FAIL_WRITE", std::to_string(k)}});
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_EQ(r.err, "limbor: cannot write the registry hive " +
                         (registry / "current-user.hive").string() +
                         ": the settings the run changed there are not saved\n");
    const std::vector<std::string> log = testsupport::linesOf(r.out);
    EXPECT_TRUE(testsupport::hasLine(log, "msgbox: [stop] ", "НЕ МОГУ ЗАПИСАТЬ")) << r.out;
    // The failure of an earlier run is not this one's.
    EXPECT_EQ(play("menu 1\n").exitCode, 0);
}

// A hive whose file is there but cannot be read (a folder in its place) is left alone and takes
// none of the settings the library writes at the end of work: the run says so as for a hive that
// cannot be written, with 2 and one line. A run that changes nothing of the settings there, which
// lose nothing, ends as it would.
TEST_F(RunEnd, AHiveThatCannotBeReadGives2WithOneLine) {
    const fs::path registry = home_ / "registry";
    const struct {
        const char* hive;
        const char* scenario;
        int code;
    } cases[] = {
        {"current-user.hive", "menu 1\n", 2},
        {"current-user.hive", "host line 0 0 10 0\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        fs::remove_all(registry);
        fs::create_directories(registry / c.hive);
        const auto r = play(c.scenario);
        EXPECT_EQ(r.exitCode, c.code) << r.out;
        if (c.code == 0) {
            EXPECT_EQ(r.err, "");
            continue;
        }
        EXPECT_EQ(r.err, "limbor: cannot read the registry hive " + (registry / c.hive).string() +
                             ": the settings the run changed there are not saved\n");
        EXPECT_TRUE(testsupport::hasLine(testsupport::linesOf(r.out), "registry: the hive file ",
                                         "cannot be read; it is left alone"))
            << r.out;
        EXPECT_TRUE(fs::is_directory(registry / c.hive));
    }
    fs::remove_all(registry);
}

}  // namespace
