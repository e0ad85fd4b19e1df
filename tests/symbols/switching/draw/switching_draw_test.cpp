// The pusher turned and scaled in the sheet, its blade midpoint at the outer origin and the
// local system it leaves behind; the commutation table's fields read within their bounds and no
// table without a record. Each drawing itself is compared with its expected drawing in
// expected_drawing_test.cpp.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "switching/kontakt_draw.h"
#include "switching/switching_records.h"

namespace swdraw {
namespace {

TEST_F(DrawTest, ThePusherAtTheContactOriginIsTurnedAndScaledInTheSheet) {
    const Lines got =
        drawingdata::drawnInMacro([] { orvw2::DrawTolkatel(4, 1, 1, 20, 10, 90, 2); });
    // The bar (4.5, 8) to (10.5, 8) turned by 90 degrees about (20, 10) and doubled.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], "seg 4 19 4 31 s1");
}

// Not at the origin, the blade's midpoint of the contact lies at the outer origin: in the sheet
// the rod's piece at the blade of a button on a closed contact ends there, on an open one too.
TEST_F(DrawTest, ThePusherOffTheOriginPutsTheBladeMidpointAtTheOuterOrigin) {
    const Lines closedSheet =
        drawingdata::drawnInMacro([] { orvw2::DrawTolkatel(4, 3, 0, 0, 0, 0, 1); });
    ASSERT_EQ(closedSheet.size(), 6u);
    EXPECT_EQ(closedSheet[5], "seg 0 0.73 0 0 s2");
    nextRow();
    const Lines openSheet =
        drawingdata::drawnInMacro([] { orvw2::DrawTolkatel(4, 1, 0, 0, 0, 0, 1); });
    ASSERT_EQ(openSheet.size(), 6u);
    EXPECT_EQ(openSheet[5], "seg 0 1.27 0 0 s2");
}

TEST_F(DrawTest, ThePusherLeavesNoLocalSystemBehind) {
    orvw2::DrawTolkatel(4, 1, 1, 20, 10, 90, 2);
    // A segment drawn after it lies where it is asked for.
    Macro(1);
    LineSeg(1, 2, 3, 4, 1);
    const std::uint32_t macro = EndObj();
    const Lines got = plat::host::dumpObject(plat::host::model(), macro);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], "  seg 1 2 3 4 s1");
    EXPECT_EQ(DeleteMtr(), 0u) << "no local system is left open";
}

// ---- the commutation table

// Fixed text fields without their terminating zero are read within the field.
TEST_F(DrawTest, TheCommutationTableReadsItsFieldsWithinTheirBounds) {
    orvw2::ParTablKommut rec;
    rec.numberColumn = 0, rec.header = 0, rec.subHeader = 1, rec.extraRow = 0;
    std::memcpy(rec.columns, "1\0\0", 3);
    std::memcpy(rec.rows, "1\0\0", 3);
    std::memset(rec.subHeaderText, 'A', sizeof rec.subHeaderText);
    const Lines got = drawingdata::drawnInMacro([&] { orvw2::DrawTablKommut(&rec); });
    ASSERT_FALSE(got.empty());
    // The text in the document's current text style (none chosen).
    EXPECT_EQ(got.back(), "  text 5 -12 0 5 1 0 t0 \"" + std::string(64, 'A') + "\"");
}

TEST_F(DrawTest, NoCommutationTableWithoutARecord) {
    const Lines got = drawingdata::drawnInMacro([] { orvw2::DrawTablKommut(nullptr); });
    EXPECT_TRUE(got.empty());
}

}  // namespace
}  // namespace swdraw
