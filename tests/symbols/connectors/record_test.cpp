// The connector table's stored record: its size from the longest cell, the round trip of head,
// options and cells, and the damaged records that are refused before anything is read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "connectors/tabl_razem_record.h"

namespace conntest {
namespace {

// Builds count columns that share the same cells, so each column has as many rows as the list has
// entries. With an empty list the columns stand ready to receive what TakeTablRazemCells reads.
orvw::TablRazColumns columnsWith(int count, const std::vector<std::string>& cells) {
    orvw::TablRazColumns c;
    for (int i = 0; i < count; ++i) {
        c.Add(orvw::TDataTablRaz("C", "10.00", 0, 1, 0, 0));
        c[i].cells = cells;
    }
    return c;
}

TEST(TableRecord, ThreeColumnsOfFourRowsWithAFiveCharacterTextTake152Bytes) {
    const auto columns = columnsWith(3, {"1", "22", "abcde", ""});
    // The longest text, "abcde", has 5 characters and the field adds 2, so the length is 7. That
    // one length serves every cell, the empty one included.
    EXPECT_EQ(orvw2::MaxDlinaTablRazem(columns), 7u);
    orvw2::OpcTablRazem o;
    const std::vector<std::uint8_t> r = orvw2::MakeParTablRazem("S", o, columns);
    // The head takes 68 bytes and the cells 3 columns x 4 rows x 7 bytes = 84, which makes 152.
    ASSERT_EQ(r.size(), 152u);
    orvw2::ParTablRazemHead head{};
    ASSERT_TRUE(orvw2::TakeTablRazemHead(r.data(), r.size(), &head));
    EXPECT_EQ(head.cellSize, 7u);
    EXPECT_EQ(head.rows, 4u);
    EXPECT_EQ(head.columns, 3u);
    // The receiving columns must agree in number with the head, so three empty ones are made
    // before the cells are taken.
    auto back = columnsWith(3, {});
    ASSERT_TRUE(orvw2::TakeTablRazemCells(r.data(), r.size(), head, &back));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(back[c].cells, columns[c].cells) << c;
}

TEST(TableRecord, ATableWithoutRowsIsItsHeadAlone) {
    const auto columns = columnsWith(2, {});
    // With no cell the longest text counts as 0 and the field length is still 2. The 0 rows then
    // add nothing to the 68 bytes of the head.
    EXPECT_EQ(orvw2::MaxDlinaTablRazem(columns), 2u);
    const auto r = orvw2::MakeParTablRazem("S", orvw2::OpcTablRazem{}, columns);
    EXPECT_EQ(r.size(), 68u);
    orvw2::ParTablRazemHead head{};
    EXPECT_TRUE(orvw2::TakeTablRazemHead(r.data(), r.size(), &head));
}

TEST(TableRecord, TheOptionsComeBackAndATableWithoutHeaderKeepsItsCursorOnTheFirstRow) {
    orvw2::OpcTablRazem o;
    o.headerTop = 0;
    o.headerNone = 1;
    // Not a plain round trip: this option goes in as 0, and because the table has no header it is
    // expected back as 1.
    o.baseOnFirstRow = 0;
    o.horizontal = 1;
    o.asHostTable = 1;
    std::strcpy(o.columnGroups, "3");
    const auto r = orvw2::MakeParTablRazem("S", o, columnsWith(1, {"x"}));
    orvw2::ParTablRazemHead head{};
    ASSERT_TRUE(orvw2::TakeTablRazemHead(r.data(), r.size(), &head));
    EXPECT_EQ(head.headerPos, 2u);
    orvw2::OpcTablRazem back;
    orvw2::OptionsOfTablRazemHead(head, &back);
    EXPECT_EQ(back.headerNone, 1u);
    EXPECT_EQ(back.headerTop, 0u);
    EXPECT_EQ(back.baseOnFirstRow, 1u);
    EXPECT_EQ(back.horizontal, 1u);
    EXPECT_EQ(back.asHostTable, 1u);
    EXPECT_STREQ(back.columnGroups, "3");
}

TEST(TableRecord, ADamagedRecordIsRefusedAndOptionsTheEditorDoesNotWriteAreTaken) {
    const auto good =
        orvw2::MakeParTablRazem("S", orvw2::OpcTablRazem{}, columnsWith(2, {"12", "3"}));
    // Takes the record by value, so good stays as it was for the next case. In good the words at
    // 48, 52 and 56 are cellSize 4 ("12" and 2 more), rows 2 and columns 2, so its size is 68 + 4
    // x 2 x 2 = 84.
    const auto put = [](std::vector<std::uint8_t> r, std::size_t at, std::uint32_t w) {
        std::memcpy(r.data() + at, &w, sizeof w);
        return r;
    };
    std::vector<std::uint8_t> noZero = good;
    std::memset(noZero.data() + 68, 'z', 4);  // the first cell fills its field
    std::vector<std::uint8_t> parts0 = good;
    parts0[32] = '0';
    std::vector<std::uint8_t> longName = good;
    std::memset(longName.data(), 'n', 32);
    // Cut to 68 bytes, the record agrees with its head again, as 68 + 0 x 2 x 2 = 68. The head is
    // therefore taken, and the refusal has to come from TakeTablRazemCells.
    std::vector<std::uint8_t> noByteCells = put(good, 48, 0);
    noByteCells.resize(68);
    const struct {
        const char* what;
        std::vector<std::uint8_t> record;
        bool headTaken;
        bool cellsTaken;
    } cases[] = {
        {"shorter than its head", std::vector<std::uint8_t>(good.begin(), good.begin() + 60), false,
         false},
        {"a byte short", std::vector<std::uint8_t>(good.begin(), good.end() - 1), false, false},
        {"cellSize 0 with the cells behind", put(good, 48, 0), false, false},
        {"rows x columns overflowing", put(put(good, 52, 0x80000000u), 56, 0x80000000u), false,
         false},
        {"a name without zero", longName, false, false},
        // Options the editor does not write are taken as they stand.
        {"part count 0", parts0, true, true},
        {"header position 3", put(good, 36, 3), true, true},
        {"a check word of 2", put(good, 60, 2), true, true},
        {"a cell without a zero", noZero, true, false},
        {"cells of no byte, without their zero", noByteCells, true, false},
    };
    for (const auto& c : cases) {
        orvw2::ParTablRazemHead head{};
        const bool taken = orvw2::TakeTablRazemHead(c.record.data(), c.record.size(), &head);
        EXPECT_EQ(taken, c.headTaken) << c.what;
        if (!taken) continue;
        auto columns = columnsWith(2, {});
        EXPECT_EQ(orvw2::TakeTablRazemCells(c.record.data(), c.record.size(), head, &columns),
                  c.cellsTaken)
            << c.what;
        // A refused record must not leave the caller's columns partly filled.
        if (!c.cellsTaken) {
            EXPECT_TRUE(columns[0].cells.empty()) << c.what << ": nothing taken";
        }
    }
    // Columns other than the head's are refused too.
    orvw2::ParTablRazemHead head{};
    ASSERT_TRUE(orvw2::TakeTablRazemHead(good.data(), good.size(), &head));
    auto three = columnsWith(3, {});
    // The record holds two columns, so three receiving columns are refused although the record
    // itself is whole.
    EXPECT_FALSE(orvw2::TakeTablRazemCells(good.data(), good.size(), head, &three));
}

}  // namespace
}  // namespace conntest
