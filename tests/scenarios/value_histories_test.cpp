// The value histories of the parameter dialogs, played through the host program: OK records what
// the edits with a history hold before the dialog checks the values, and records a greyed edit
// as well; a history keeps 29 characters of a text, on writing and on reading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "journal_lines.h"
#include "run_program.h"
#include "text/cp1251.h"

namespace {

namespace fs = std::filesystem;

// The bytes of a history file, or "(none)" when there is none.
std::string history(const fs::path& file) {
    if (!fs::exists(file)) return "(none)";
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ValueHistories, WhatTheEditsHoldIsRecordedBeforeTheCheckAndForAGreyedEditToo) {
    const fs::path home = fs::path(getenv("LIMBOR_HOME")) / "histories";
    fs::remove_all(home);
    const fs::path sys = testsupport::ownDataDrive(home) / "orvw" / "sys";
    const fs::path scenario = home / "histories.scn";
    // The discrete channels' dialog with a type text and a count of inputs it refuses, given up
    // after the refusal; the telegraph node's second kind, which greys its side texts.
    std::ofstream(scenario) << "menu 1\nwindow 1 3800\n"
                               "window 3800 3813\ndialog 12362\nedit 9922 HX\nedit 9920 51\nok\n"
                               "answer ok\ncancel\n"
                               "window 3800 3811\ndialog 12360\nradio 9972\nok\nescape\n"
                               "window 1 close\n";
    const auto r = testsupport::runProgramApart("limbor", {"run", scenario.string()},
                                                {{"LIMBOR_HOME", home.string()}});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("должно быть в диапазоне от 1 до 50"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("dialog: closed 12362 result 2"), std::string::npos) << r.out;
    // The type text as typed; the count has no history (its edit has an up-down control).
    EXPECT_EQ(history(sys / "12362_3.ept"), "HX");
    EXPECT_EQ(history(sys / "12362_1.ept"), "(none)");
    // The node's name, and the two greyed side texts with their defaults.
    EXPECT_EQ(history(sys / "12360_1.ept"), plat::text::cp("У-1"));
    EXPECT_EQ(history(sys / "12360_2.ept"), plat::text::cp("СКО"));
    EXPECT_EQ(history(sys / "12360_3.ept"), plat::text::cp("АЧКС"));
}

// The blank of a commutation table (2624) with a sub-header of 55 characters typed into its edit
// 9922, which takes 63; then a second table whose sub-header is picked from the edit's history.
TEST(ValueHistories, AHistoryKeepsTwentyNineCharactersOfATextOnWritingAndOnReading) {
    const std::string typed = "Подзаголовок таблицы коммутации переключателя SA1 и SA2";
    const std::string kept = "Подзаголовок таблицы коммутац";  // its first 29 letters
    const std::string older = "Таблица коммутации переключателя режимов работы привода";
    const struct {
        const char* what;
        std::string before;  // the history file as it stood, "" none
        std::string first;   // the first table's sub-header, "" none
        std::string after;   // the history file afterwards
        std::string picked;  // the menu's first item, which the second table takes
    } cases[] = {
        {"typed and offered again", "", typed, plat::text::cp(kept), kept},
        {"a longer line written elsewhere", plat::text::cp(older + "\r\n2"), "",
         plat::text::cp(older + "\r\n2"), "Таблица коммутации переключат"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path home = fs::path(getenv("LIMBOR_HOME")) / "histories-cut";
        fs::remove_all(home);
        const fs::path sys = testsupport::ownDataDrive(home) / "orvw" / "sys";
        if (!c.before.empty()) std::ofstream(sys / "11212_3.ept", std::ios::binary) << c.before;
        const fs::path scenario = home / "cut.scn";
        std::ofstream(scenario) << "menu 1\nwindow 1 2600\n"
                                << (c.first.empty() ? ""
                                                    : "window 2600 2624\ndialog 11212\nedit 9922 " +
                                                          c.first + "\nok\nfix 0 0\n")
                                << "window 2600 2624\ndialog 11212\nedit 9922 x\npress 9917\n"
                                   "popup 10\nok\nfix 100 0\nwindow 1 close\n";
        const auto r = testsupport::runProgramApart(
            "limbor", {"run", scenario.string(), "--out", (home / "out").string()},
            {{"LIMBOR_HOME", home.string()}});
        ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
        EXPECT_EQ(history(sys / "11212_3.ept"), c.after);
        EXPECT_TRUE(testsupport::hasLine(testsupport::linesOf(r.out),
                                         "popup: chosen 10 \"" + c.picked + "\"", ""))
            << r.out;
        // The tables' sub-headers as drawn: the first whole, the picked one as the menu gave it.
        const auto dump =
            testsupport::runProgram("limbor", {"dump", (home / "out" / "cut.lim").string()});
        std::vector<std::string> texts;
        for (const std::string& line : testsupport::linesOf(dump.output))
            if (line.find(" -20 0 5 1 0 t0 ") != std::string::npos) texts.push_back(line);
        std::vector<std::string> expected;
        if (!c.first.empty()) expected.push_back("  text 45 -20 0 5 1 0 t0 \"" + c.first + "\"");
        expected.push_back("  text 145 -20 0 5 1 0 t0 \"" + c.picked + "\"");
        EXPECT_EQ(texts, expected) << dump.output;
    }
}

}  // namespace
