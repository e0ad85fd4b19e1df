// The record layout of a parameter dialog: the size of its transfer part and where each edit's
// text starts, as the dialog reads and writes them (one u32 per radio and check box, then a
// field of len + 1 bytes per edit), and usable in constant expressions.
#include <gtest/gtest.h>

#include "common/creator_engine.h"
#include "dialogs/par_win_opc_data.h"

namespace {

using orvw2::DialogSpec;
using orvw2::EditSpec;

constexpr DialogSpec kWinding{.nEdit = 1, .edits = {{EditSpec{.len = 2}}}};
constexpr DialogSpec kStarDelta{.nRadio = 4, .nEdit = 1, .edits = {{EditSpec{.len = 5}}}};
static_assert(orvw2::TransferSize(kWinding) == 3);
static_assert(orvw2::TransferSize(kStarDelta) == 22);
static_assert(orvw2::EditOffset(kStarDelta, 0) == 16);

TEST(RecordLayout, TheTransferPartAndTheEditOffsetsFollowTheControls) {
    const struct {
        const char* what;
        DialogSpec dialog;
        std::size_t size;
        std::vector<std::size_t> offsets;
    } cases[] = {
        {"nothing", {}, 0, {}},
        {"one edit", {.nEdit = 1, .edits = {{EditSpec{.len = 6}}}}, 7, {0}},
        {"radios and checks", {.nRadio = 3, .nCheck = 2}, 20, {}},
        {"all four edits",
         {.nRadio = 1,
          .nCheck = 1,
          .nEdit = 4,
          .edits = {{EditSpec{.len = 1}, EditSpec{.len = 3}, EditSpec{.len = 5},
                     EditSpec{.len = 9}}}},
         8 + 2 + 4 + 6 + 10,
         {8, 10, 14, 20}},
        // Counts beyond the dialog's controls count as its most, negative ones as none.
        {"too many edits",
         {.nEdit = 7,
          .edits = {{EditSpec{.len = 1}, EditSpec{.len = 1}, EditSpec{.len = 1},
                     EditSpec{.len = 1}}}},
         8,
         {0, 2, 4, 6}},
        {"negative counts", {.nRadio = -2, .nCheck = -1}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(orvw2::TransferSize(c.dialog), c.size);
        for (std::size_t i = 0; i < c.offsets.size(); ++i)
            EXPECT_EQ(orvw2::EditOffset(c.dialog, static_cast<int>(i)), c.offsets[i]) << i;
        // The dialog lays the record out the same way.
        orvw::ParWinOpcData d{};
        d.nRadio = c.dialog.nRadio;
        d.nCheck = c.dialog.nCheck;
        d.nEdit = std::min(c.dialog.nEdit, 4);
        for (int i = 0; i < 4; ++i) d.editLen[i] = c.dialog.edits[static_cast<std::size_t>(i)].len;
        EXPECT_EQ(orvw::ParWinOpcRecordSize(d), c.size);
    }
}

}  // namespace
