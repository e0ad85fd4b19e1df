// The value histories of the parameter dialogs, played through the host program: OK records what
// the edits with a history hold before the dialog checks the values, and records a greyed edit
// as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

}  // namespace
