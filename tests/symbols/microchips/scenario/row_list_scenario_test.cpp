// The microchip editor's row list as a person works it with the mouse: the host program plays a
// scenario that composes a microchip of an upper boundary, the pin rows 1/3 and 2/4 and a lower
// boundary, then clicks the rows and works on the one clicked (with the row buttons, or with
// the row menu a right click opens), and places the symbol; its record holds the rows. The
// label pick lists offer the labels of earlier runs and keep the new ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fs/drives.h"
#include "placed_block.h"
#include "run_program.h"
#include "shipped_data.h"
#include "system_file_play.h"
#include "text/text.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

// The rows 1 (upper boundary), 0 1/3, 0 2/4 and 2 (lower boundary); the last one is selected.
constexpr const char* kHead =
    "menu 1\nwindow 1 1400\nwindow 1400 1402\ndialog 11302\n"
    "press 9901\nedit 9920 1\nedit 9922 3\npress 9908\n"
    "edit 9920 2\nedit 9922 4\npress 9908\npress 9902\n";
constexpr const char* kTail = "dialog 11302\ncheck 9953 off\nok\nfix 30 80\n";

std::string field(const std::uint8_t* at, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(at);
    return plat::text::u8(std::string(text, strnlen(text, size)));
}

// The rows of the placed microchip: a boundary or division by its kind, a pin row as
// "0 in/out" with the labels after the pins when there are any ("0 5/6 B/").
Rows rowsOf(const fs::path& document, std::string* why) {
    const auto block = testsupport::placedBlock(document, 1402, why);
    if (!block) return {};
    // The 12-byte head, the 240-byte record, then 38 bytes a row.
    if (block->size() < 12 + 240 || (block->size() - 12 - 240) % 38 != 0) {
        *why = "a microchip's block of " + std::to_string(block->size()) + " bytes";
        return {};
    }
    Rows out;
    for (std::size_t at = 12 + 240; at < block->size(); at += 38) {
        const std::uint8_t* row = block->data() + at;
        std::int32_t kind = 0;
        std::memcpy(&kind, row, sizeof kind);
        std::string text = std::to_string(kind);
        if (kind == 0) {
            text += " " + field(row + 4, 4) + "/" + field(row + 21, 4);
            const std::string in = field(row + 16, 5), out = field(row + 33, 5);
            if (!in.empty() || !out.empty()) text += " " + in + "/" + out;
        }
        out.push_back(text);
    }
    return out;
}

struct Case {
    const char* name;
    const char* does;  // what the person does after the head
    Rows rows;         // the rows of the placed microchip
    // The input labels' history file before the run (nullptr: none), a line part the log must
    // hold, and the history file after the run (nullptr: as it was).
    const char* history = nullptr;
    const char* logHas = nullptr;
    const char* historyAfter = nullptr;
};

void check(const Case& c) {
    SCOPED_TRACE(c.name);
    const fs::path home = plat::fs::limborHome() / c.name;
    const testsupport::ProgramRun r =
        testsupport::playWithSystemFile(home, "chip.scn", std::string(kHead) + c.does + kTail,
                                        {"11302_1.ept", c.history, c.logHas, c.historyAfter});
    if (r.exitCode != 0) return;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    std::string why;
    EXPECT_EQ(rowsOf(home / "out" / "chip.lim", &why), c.rows) << why << "\n" << r.output;
}

TEST(RowListScenario, TheRowButtonsWorkOnTheRowClicked) {
    const Case cases[] = {
        // A new pin row goes in after the row clicked.
        {"insert",
         "click 9938 1\nedit 9920 5\nedit 9922 6\npress 9908\n",
         {"1", "0 1/3", "0 5/6", "0 2/4", "2"}},
        {"replace",
         "click 9938 2\nedit 9920 7\nedit 9922 8\npress 9909\n",
         {"1", "0 1/3", "0 7/8", "2"}},
        // Read back puts the clicked row's pins into the controls: its input pin stays.
        {"read-back",
         "click 9938 1\npress 9910\nedit 9922 9\npress 9909\n",
         {"1", "0 1/9", "0 2/4", "2"}},
        {"delete", "click 9938 1\npress 9911\n", {"1", "0 2/4", "2"}},
        // A double click selects the row as a click does and opens nothing.
        {"double-click", "dclick 9938 2\npress 9911\n", {"1", "0 1/3", "2"}},
    };
    for (const Case& c : cases) check(c);
}

TEST(RowListScenario, ARightClickOpensTheRowMenuForTheSelectedRow) {
    const Case cases[] = {
        {"menu-delete", "click 9938 2\nrclick 9938 2\npopup 1543\n", {"1", "0 1/3", "2"}},
        // A list box keeps its selection under a right click: the menu acts on the row
        // selected before.
        {"menu-keeps-selection", "click 9938 1\nrclick 9938 2\npopup 1543\n", {"1", "0 2/4", "2"}},
        // The row's pins read back over what was typed, the row deleted, and inserted again
        // from the controls after the row then selected.
        {"menu-read-back-insert",
         "edit 9920 7\nedit 9922 8\nclick 9938 1\nrclick 9938 1\npopup 1542\n"
         "rclick 9938 1\npopup 1543\nrclick 9938 0\npopup 1540\n",
         {"1", "0 1/3", "0 2/4", "2"}},
        {"menu-replace",
         "click 9938 2\nedit 9920 9\nedit 9922 10\nrclick 9938 2\npopup 1541\n",
         {"1", "0 1/3", "0 9/10", "2"}},
        // Below the rows too; undo brings the deleted row back at its place.
        {"menu-undo",
         "click 9938 1\npress 9911\nrclick 9938\npopup 1545\n",
         {"1", "0 1/3", "0 2/4", "2"}},
        {"menu-delete-all",
         "rclick 9938 0\npopup 1544\npress 9901\nedit 9920 5\nedit 9922 6\npress 9908\n"
         "press 9902\n",
         {"1", "0 5/6", "2"}},
    };
    for (const Case& c : cases) check(c);
}

TEST(RowListScenario, TheLabelPickListsOfferTheLabelsOfEarlierRunsAndKeepTheNewOnes) {
    const Case cases[] = {
        {"history-chosen",
         "press 9917\npopup 11\nclick 9938 2\nedit 9920 5\nedit 9922 6\npress 9908\n",
         {"1", "0 1/3", "0 2/4", "0 5/6 B/", "2"},
         "A\r\nB",
         "popup: chosen 11 \"B\""},
        {"history-none", "press 9917\n", {"1", "0 1/3", "0 2/4", "2"}, nullptr, "beep: "},
        // OK writes the label typed into the history, after the ones it holds.
        {"history-kept",
         "click 9938 2\nedit 9921 CLK\nedit 9920 5\nedit 9922 6\npress 9908\n",
         {"1", "0 1/3", "0 2/4", "0 5/6 CLK/", "2"},
         "A\r\nB",
         nullptr,
         "A\r\nB\r\nCLK"},
    };
    for (const Case& c : cases) check(c);
}

TEST(RowListScenario, TheBoundaryMarksFollowTheRowClicked) {
    // With the inputs' extra field on, the first pin row has a boundary, the second none.
    const fs::path home = plat::fs::limborHome() / "boundary";
    fs::remove_all(home);
    testsupport::ownDataDrive(home);
    const fs::path scenario = home / "chip.scn";
    std::ofstream(scenario) << "menu 1\nwindow 1 1400\nwindow 1400 1402\ndialog 11302\n"
                               "check 9951 on\npress 9901\ncheck 9955 on\nedit 9920 1\n"
                               "edit 9922 3\npress 9908\nedit 9920 2\nedit 9922 4\npress 9908\n"
                               "press 9902\nclick 9938 1\nclick 9938 2\n";
    const testsupport::ProgramRun r = testsupport::runProgram(
        "limbor", {"run", scenario.string(), "--out", (home / "out").string(), "--explain"},
        {{"LIMBOR_HOME", home.string()}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // What changed after each click, in order: the mark shown, then greyed again.
    const std::string first = "dialog: 11302 click 9938 1", second = "dialog: 11302 click 9938 2";
    const std::size_t a = r.output.find(first), b = r.output.find(second);
    ASSERT_NE(a, std::string::npos) << r.output;
    ASSERT_NE(b, std::string::npos) << r.output;
    const std::string afterFirst = r.output.substr(a, b - a), afterSecond = r.output.substr(b);
    const std::string mark = "explain:   static 9948 \"С границей\"";
    EXPECT_NE(afterFirst.find(mark + "\n"), std::string::npos) << afterFirst;
    EXPECT_NE(afterSecond.find(mark + " disabled\n"), std::string::npos) << afterSecond;
}

}  // namespace
