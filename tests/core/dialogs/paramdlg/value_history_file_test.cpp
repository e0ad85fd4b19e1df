// History files: their place and name, the format on disk, exact de-duplication, and the
// pop-up menu's columns.
#include <optional>
#include <string>

#include "dialogs/value_history.h"
#include "fake_orvw.h"
#include "fs/fs.h"
#include "paramdlg_fixture.h"
#include "win/menu.h"

namespace {

using namespace paramdlg;
using orvw::fake::services;

using HistoryFile = ParamDlgTest;

std::string fixture(const char* name) {
    return plat::fs::readFile(std::string(ORVW_SOURCE_DIR) +
                              "/tests/core/dialogs/paramdlg/fixtures/" + name)
        .value();
}

TEST_F(HistoryFile, IsNamedByTemplateAndEditNumberInTheSystemFolder) {
    EXPECT_EQ(orvw::ValueHistoryPath(11201, 1), "C:\\ORV\\SYS\\11201_2.ept");
    EXPECT_EQ(orvw::ValueHistoryPath(10915, 0), "C:\\ORV\\SYS\\10915_1.ept");
    services().sysFolder = "";
    EXPECT_EQ(orvw::ValueHistoryPath(11201, 1), "");
}

TEST_F(HistoryFile, ValuesAreSeparatedByLineBreaksWithNoneAfterTheLast) {
    std::string path = historyPath(11201, 0);
    EXPECT_TRUE(orvw::RecordValueHistory(path, "4.7"));
    EXPECT_EQ(historyBytes(11201, 0), "4.7");
    EXPECT_TRUE(orvw::RecordValueHistory(path, "12"));
    EXPECT_EQ(historyBytes(11201, 0), "4.7\r\n12");
}

TEST_F(HistoryFile, AValueIsWrittenOnceAndComparedExactly) {
    std::string path = historyPath(11201, 0);
    for (const char* v : {"4.7", "4.7", "4.70", "4.7", "4.70"})
        EXPECT_TRUE(orvw::RecordValueHistory(path, v));
    EXPECT_EQ(historyBytes(11201, 0), "4.7\r\n4.70");
}

TEST_F(HistoryFile, AValueIsKeptToTwentyNineCharactersOnWritingAndOnReading) {
    const std::string path = historyPath(11212, 2);
    const std::string text55 = std::string(29, 'a') + std::string(26, 'b');
    EXPECT_TRUE(orvw::RecordValueHistory(path, text55));
    EXPECT_EQ(historyBytes(11212, 2), std::string(29, 'a'));
    // Lines of a file written elsewhere, each read cut however long it runs: a carriage return
    // past the cut goes with the rest, one at the cut's end still ends its line.
    const std::string huge(1 << 20, 'h');
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a line of 55", text55 + "\r\n2", {std::string(29, 'a'), "2"}},
        {"a line of 29 with its line break",
         std::string(29, 'c') + "\r\n3",
         {std::string(29, 'c'), "3"}},
        {"a line of 30 without one", std::string(30, 'd'), {std::string(29, 'd')}},
        {"a line of a mebibyte between two",
         "1\n" + huge + "\r\n4",
         {"1", huge.substr(0, 29), "4"}},
        {"a carriage return inside a short line", "x\ry\r\n", {"x\ry"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeHistory(11212, 3, c.bytes);
        EXPECT_EQ(orvw::ReadValueHistory(historyPath(11212, 3)), c.lines);
    }
    // A value whose first 29 characters a line holds is there already: nothing is added, and
    // the longer line stays whole in the file.
    writeHistory(11212, 3, text55 + "\r\n2");
    EXPECT_TRUE(orvw::RecordValueHistory(historyPath(11212, 3), std::string(29, 'a') + "zzz"));
    EXPECT_EQ(historyBytes(11212, 3), text55 + "\r\n2");
}

TEST_F(HistoryFile, EmptyValuesAndValuesWithLineBreaksAreNotWritten) {
    std::string path = historyPath(11201, 0);
    EXPECT_FALSE(orvw::RecordValueHistory(path, ""));
    EXPECT_FALSE(orvw::RecordValueHistory(path, "1\r\n2"));
    EXPECT_FALSE(orvw::RecordValueHistory(path, "3\n"));
    EXPECT_FALSE(plat::fs::exists(path));
}

TEST_F(HistoryFile, FixtureFileIsReadInOrderAndAppendedAfterItsLastValue) {
    const std::string bytes = fixture("history_crlf.ept");
    writeHistory(11201, 1, bytes);
    std::string path = historyPath(11201, 1);
    EXPECT_EQ(orvw::ReadValueHistory(path), (std::vector<std::string>{"1.5", "2", "", "4.7"}));
    EXPECT_EQ(orvw::ValueHistoryMenuValues(orvw::ReadValueHistory(path)),
              (std::vector<std::string>{"1.5", "2", "4.7"}));
    EXPECT_TRUE(orvw::RecordValueHistory(path, "2"));
    EXPECT_EQ(historyBytes(11201, 1), bytes);
    EXPECT_TRUE(orvw::RecordValueHistory(path, "5"));
    EXPECT_EQ(historyBytes(11201, 1), bytes + "\r\n5");
}

TEST_F(HistoryFile, BareLineFeedsReadAsLineBreaksToo) {
    writeHistory(11201, 2, fixture("history_lf.ept"));
    EXPECT_EQ(orvw::ReadValueHistory(historyPath(11201, 2)),
              orvw::ReadValueHistory(std::string(ORVW_SOURCE_DIR) +
                                     "/tests/core/dialogs/paramdlg/fixtures/history_crlf.ept"));
}

TEST_F(HistoryFile, AMissingFileHasNoLines) {
    EXPECT_TRUE(orvw::ReadValueHistory(historyPath(11299, 0)).empty());
    EXPECT_TRUE(orvw::ReadValueHistory("").empty());
}

TEST_F(HistoryFile, AFileThatCannotBeAppendedToIsSkipped) {
    writeHistory(11201, 0, "1");
    std::string path = historyPath(11201, 0);
    ASSERT_TRUE(plat::fs::setReadOnly(path, true));
    EXPECT_FALSE(orvw::RecordValueHistory(path, "2"));
    plat::fs::setReadOnly(path, false);
    EXPECT_EQ(historyBytes(11201, 0), "1");
}

// A disk that fills while the history is written: the write fails and the file is as it was,
// absent for a new history (no empty file is left) and whole for one that had values.
TEST_F(HistoryFile, AWriteThatFailsLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        std::optional<std::string> before;
        std::size_t bytesWritten;  // how much reaches the disk before it is full
    } cases[] = {
        {"new, nothing written", std::nullopt, 0},
        {"new, cut", std::nullopt, 2},
        {"with values, nothing written", "1.5\r\n2", 0},
        {"with values, cut", "1.5\r\n2", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = historyPath(11201, 3);
        plat::fs::removeFile(path);
        if (c.before) writeHistory(11201, 3, *c.before);
        plat::fs::failNextAtomicWriteAfter(c.bytesWritten);
        EXPECT_FALSE(orvw::RecordValueHistory(path, "4.7"));
        EXPECT_EQ(plat::fs::exists(path), c.before.has_value());
        if (c.before) {
            EXPECT_EQ(historyBytes(11201, 3), *c.before);
        }
        // The next value, on a disk with room again, is written.
        EXPECT_TRUE(orvw::RecordValueHistory(path, "4.7"));
        EXPECT_EQ(historyBytes(11201, 3), c.before ? *c.before + "\r\n4.7" : "4.7");
    }
}

// Sizes of the menu's columns: a new column starts at every item with a break.
std::vector<int> columns(plat::win::HMENU menu) {
    std::vector<int> sizes;
    for (const auto& item : *plat::win::menuItems(menu)) {
        if (sizes.empty() || (item.flags & (plat::win::MF_MENUBARBREAK | plat::win::MF_MENUBREAK)))
            sizes.push_back(0);
        ++sizes.back();
    }
    return sizes;
}

TEST_F(HistoryFile, MenuColumnsHoldFifteenThenSixteenItems) {
    struct Case {
        int values;
        std::vector<int> columns;
    };
    for (const Case& c : {Case{1, {1}}, Case{15, {15}}, Case{16, {15, 1}}, Case{31, {15, 16}},
                          Case{40, {15, 16, 9}}, Case{48, {15, 16, 16, 1}}}) {
        std::vector<std::string> values;
        for (int i = 0; i < c.values; ++i) values.push_back("v" + std::to_string(i));
        plat::win::HMENU menu = orvw::CreateValueHistoryMenu(values);
        ASSERT_NE(menu, 0u) << c.values;
        EXPECT_EQ(columns(menu), c.columns) << c.values;
        const auto& items = *plat::win::menuItems(menu);
        ASSERT_EQ(items.size(), values.size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            EXPECT_EQ(items[k].id, orvw::kValueHistoryFirstCommand + k);
            EXPECT_EQ(items[k].text, values[k]);
        }
        plat::win::DestroyMenu(menu);
    }
    EXPECT_EQ(orvw::CreateValueHistoryMenu({}), 0u);
}

}  // namespace
