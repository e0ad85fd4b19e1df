// The connector table (element 3526) as a person edits its rows with the mouse: the host program
// plays a scenario that adds three rows to the table of the system style (one data column),
// fills their cells by double clicks in the cell editor, then does one thing more with the
// mouse; the placed table's record holds the cells as the editor left them.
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
using Cells = std::vector<std::string>;

// Three rows added, then their cells A, B and C typed in the cell editor each opens by a double
// click; the third row is the current one.
constexpr const char* kHead =
    "menu 1\nwindow 1 3500\nwindow 3500 3526\ndialog 10915\n"
    "press 9905\ndialog 10916\nedit 9920 3\nok\ndialog 10915\n"
    "dclick 9938 0 1\ndialog 10917\nedit 9960 A\nok\n"
    "dclick 9938 1 1\ndialog 10917\nedit 9960 B\nok\n"
    "dclick 9938 2 1\ndialog 10917\nedit 9960 C\nok\n"
    "dialog 10915\n";
constexpr const char* kTail = "dialog 10915\nok\nfix 20 100\n";

std::uint32_t word(const std::uint8_t* at) {
    std::uint32_t w = 0;
    std::memcpy(&w, at, sizeof w);
    return w;
}

// The cells of the one connector table of a saved drawing, row by row (UTF-8); the record
// holds them column by column, each in a field as long as the longest text and 2.
Cells cellsOf(const fs::path& document, std::string* why) {
    const auto block = testsupport::placedBlock(document, 3526, why);
    if (!block) return {};
    if (block->size() < 12 + 68) {
        *why = "a connector table's block of " + std::to_string(block->size()) + " bytes";
        return {};
    }
    const std::uint8_t* record = block->data() + 12;
    const std::uint32_t size = word(record + 48), rows = word(record + 52),
                        columns = word(record + 56);
    if (block->size() != 12 + 68 + std::size_t{size} * rows * columns) {
        *why = "a connector table's block that does not hold its cells";
        return {};
    }
    Cells out;
    for (std::uint32_t r = 0; r < rows; ++r) {
        std::string row;
        for (std::uint32_t c = 0; c < columns; ++c) {
            const char* cell = reinterpret_cast<const char*>(record + 68) + (c * rows + r) * size;
            row += (c ? "|" : "") + plat::text::u8(std::string(cell, strnlen(cell, size)));
        }
        out.push_back(row);
    }
    return out;
}

struct Case {
    const char* name;
    const char* does;       // what the person does after the head
    Cells cells;            // the rows of the placed table
    const char* pickList;   // the pick list file before the run (nullptr: none)
    const char* logHas;     // a line part the log must hold (nullptr: nothing asked)
    const char* pickAfter;  // the pick list file after the run (nullptr: as it was)
};

// Plays the head, what the person does and the tail in a home of its own named `name`, with
// the file of the library's system folder as `file` has it; the placed table holds `cells`.
// Answers the run.
testsupport::ProgramRun play(const char* name, const char* does, const Cells& cells,
                             const testsupport::SystemFileCase& file) {
    const fs::path home = plat::fs::limborHome() / name;
    testsupport::ProgramRun r =
        testsupport::playWithSystemFile(home, "table.scn", std::string(kHead) + does + kTail, file);
    if (r.exitCode != 0) return r;
    std::string why;
    EXPECT_EQ(cellsOf(home / "out" / "table.lim", &why), cells) << why << "\n" << r.output;
    return r;
}

// Plays the case with its pick list in the library's system folder.
void check(const Case& c) {
    SCOPED_TRACE(c.name);
    play(c.name, c.does, c.cells, {"orvw_mtr.ept", c.pickList, c.logHas, c.pickAfter});
}

TEST(TableEditorScenario, TheCellsAreEditedWhereThePersonClicks) {
    const Case cases[] = {
        {"second-click",
         "click 9938 1 1\nclick 9938 1 1\ndialog 10917\nedit 9960 X\nok\n",
         {"A", "X", "C"},
         nullptr,
         nullptr,
         nullptr},
        // The row moved down shows that the click made it the current one, and the line after
        // the click fits the editor, not a cell editor.
        {"first-click", "click 9938 0 1\npress 9907\n", {"B", "A", "C"}, nullptr, nullptr, nullptr},
        // The row number is no cell to edit: clicks there select the row and open nothing.
        {"number-column",
         "click 9938 1 0\nclick 9938 1 0\ndclick 9938 1 0\npress 9908\n",
         {"A", "C"},
         nullptr,
         nullptr,
         nullptr},
        // The column's texts are offered; the editor starts from the cell's own text.
        {"offered-texts",
         "dclick 9938 0 1\ndialog 10917\nselect 9960 \"C\"\nok\n"
         "dclick 9938 1 1\ndialog 10917\nok\n",
         {"C", "B", "C"},
         nullptr,
         nullptr,
         nullptr},
        {"cancelled",
         "dclick 9938 1 1\ndialog 10917\nedit 9960 Q\ncancel\n",
         {"A", "B", "C"},
         nullptr,
         nullptr,
         nullptr},
    };
    for (const Case& c : cases) check(c);
}

TEST(TableEditorScenario, ThePickListOffersItsLinesAndKeepsNewTexts) {
    const Case cases[] = {
        // The empty line is no item: the second item is the third line.
        {"pick-chosen",
         "dclick 9938 1 1\ndialog 10917\npress 9901\npopup 11\nok\n",
         {"A", "XS2", "C"},
         "XP1\r\n\r\nXS2",
         "popup: chosen 11 \"XS2\"",
         nullptr},
        {"pick-none",
         "dclick 9938 1 1\ndialog 10917\npress 9901\nok\n",
         {"A", "B", "C"},
         nullptr,
         "beep: ",
         nullptr},
        {"pick-kept",
         "dclick 9938 1 1\ndialog 10917\nedit 9960 NEW\npress 9902\nok\n",
         {"A", "NEW", "C"},
         "XP1",
         nullptr,
         "XP1\r\nNEW"},
        // A text the list holds already is not written again.
        {"pick-known",
         "dclick 9938 1 1\ndialog 10917\nedit 9960 XP1\npress 9902\nok\n",
         {"A", "XP1", "C"},
         "XP1",
         nullptr,
         "XP1"},
    };
    for (const Case& c : cases) check(c);
}

TEST(TableEditorScenario, ARightClickOpensTheEditorsMenuAtTheRow) {
    const Case cases[] = {
        // The row right-clicked becomes the current one, which the menu's Удалить deletes.
        {"menu-delete", "rclick 9938 1\npopup 3104\n", {"A", "C"}, nullptr, nullptr, nullptr},
        // Below the rows no row is current: Добавить adds at the end only.
        {"menu-add",
         "rclick 9938\npopup 3101\ndialog 10916\nok\n",
         {"A", "B", "C", ""},
         nullptr,
         nullptr,
         nullptr},
        // Копировать and Восстановить are on the menu only: the copy is what comes back.
        {"menu-copy-restore",
         "rclick 9938 0\npopup 3110\ndclick 9938 0 1\ndialog 10917\nedit 9960 Z\nok\n"
         "rclick 9938 0\npopup 3111\n",
         {"A", "B", "C"},
         nullptr,
         nullptr,
         nullptr},
    };
    for (const Case& c : cases) check(c);
}

// "Чтение ..." and "Запись ..." of the editor keep rows under a name in the text file of the
// system folder, a record a name and a style: its name line, the style's name, then the cells.
TEST(TableEditorScenario, ReadAndWriteKeepTheRowsInTheTextFileUnderTheStylesName) {
    const std::string style = plat::text::cp("Системный библиотеки ORV");
    const std::string written = "#Typical\r\n" + style + "\r\nA\r\nB\r\nC";
    // Another style's record of the same name, which the list of names does not offer.
    const std::string other = "#Typical\r\nOther\r\nQ";
    const std::string appended = other + "\r\n" + written;
    const std::string stored = other + "\r\n#Typical\r\n" + style + "\r\nX1\r\nX2";
    const char* const opened = "dialog: open 10904";
    struct TextCase {
        const char* name;
        const char* does;
        Cells cells;                       // the rows of the placed table
        testsupport::SystemFileCase file;  // orvw_tr.ept before and after, the log
        const char* logLacks;              // a line part the log must not hold (nullptr: none)
    };
    const TextCase cases[] = {
        // Writing needs no file: the dialog opens and the file is made with the record.
        {"write-new",
         "press 9904\ndialog 10904\nedit 9960 Typical\npress 9901\n",
         {"A", "B", "C"},
         {"orvw_tr.ept", nullptr, opened, written.c_str()},
         nullptr},
        {"write-appended",
         "press 9904\ndialog 10904\nedit 9960 Typical\npress 9901\n",
         {"A", "B", "C"},
         {"orvw_tr.ept", other.c_str(), opened, appended.c_str()},
         nullptr},
        // Reading without the file says so and opens no dialog: the line after the press is
        // the message's answer.
        {"read-missing",
         "press 9903\nanswer ok\n",
         {"A", "B", "C"},
         {"orvw_tr.ept", nullptr, "Чтение невозможно, нет файла", nullptr},
         opened},
        // The record of the current style replaces the rows, the other style's is passed by.
        {"read-record",
         "press 9903\ndialog 10904\npress 9902\n",
         {"X1", "X2"},
         {"orvw_tr.ept", stored.c_str(), opened, nullptr},
         nullptr},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::ProgramRun r = play(c.name, c.does, c.cells, c.file);
        if (c.logLacks) {
            EXPECT_EQ(r.output.find(c.logLacks), std::string::npos) << r.output;
        }
        if (!c.file.before && !c.file.after) {
            EXPECT_FALSE(
                fs::exists(plat::fs::limborHome() / c.name / "l" / "orvw" / "sys" / c.file.file))
                << "a read makes no file";
        }
    }
}

TEST(TableEditorScenario, TheRowsListTheMouseLinesThatFitThem) {
    const fs::path home = plat::fs::limborHome() / "explain";
    fs::remove_all(home);
    testsupport::ownDataDrive(home);
    const fs::path scenario = home / "table.scn";
    std::ofstream(scenario) << kHead;
    const testsupport::ProgramRun r = testsupport::runProgram(
        "limbor", {"run", scenario.string(), "--out", (home / "out").string(), "--explain"},
        {{"LIMBOR_HOME", home.string()}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(
        r.output.find("explain:   listview 9938 = \"3\" items [\"1 | A\", \"2 | B\", *\"3 | C\"]"
                      " headers [\"№\", \"Конт.\"] (ownerdraw, columns 2): select 9938 <index> | "
                      "select 9938 \"<text>\" | "
                      "click 9938 <index> | click 9938 <index> <column> | "
                      "dclick 9938 <index> | dclick 9938 <index> <column> | "
                      "rclick 9938 <index> | rclick 9938 <index> <column> | rclick 9938"),
        std::string::npos)
        << r.output;
}

}  // namespace
