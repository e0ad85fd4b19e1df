// The connector table's drawing: both layouts with their parts, headers, pin points and
// reference points, measured on what the host received.
#include <cstring>
#include <string>
#include <vector>

#include "connectors/tabl_razem_draw.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace conntest {
namespace {

using Lines = std::vector<std::string>;

class TableDrawing : public componenttest::SymbolObjectTest {
  protected:
    // The system style with fixed heights of 10 mm; a contact-number column 10 mm wide with the
    // name "N" and a 20 mm column whose header is picture 1, each with `cells` cells.
    void SetUp() override {
        SymbolObjectTest::SetUp();
        orvw::StilData rec;
        orvw::InitStil(&rec, orvw::kStilTablRazem);
        orvw::TablRazColumns ignored;
        orvw::LoadStilTablRazem(&rec, &ignored);
        style_ = rec.tablRazem;
        orvw::setFieldText(style_.headerHeight, "10.00");
        orvw::setFieldText(style_.rowHeight, "10.00");
        style_.headerHeightAuto = 0;
        style_.rowHeightAuto = 0;
    }
    orvw::TablRazColumns columns(int cells) const {
        orvw::TablRazColumns c;
        c.Add(orvw::TDataTablRaz("N", "10.00", 0, 0, 1, 1));
        c.Add(orvw::TDataTablRaz("", "20.00", 1, 0, 0, 0));
        for (auto& column : c)
            for (int i = 0; i < cells; ++i) column.cells.push_back(std::to_string(i + 1));
        return c;
    }
    Lines drawn(const orvw::TablRazColumns& c, const orvw2::OpcTablRazem& o) {
        orvw::StilTablRazem copy = style_;
        return drawingdata::drawnInMacro([&] { orvw2::DrawTablRazem(c, &copy, o); });
    }
    static int count(const Lines& lines, const std::string& part) {
        int n = 0;
        for (const std::string& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    int points(std::int32_t type) const {
        int n = 0;
        for (const auto& p : collected()) n += p.type == type ? 1 : 0;
        return n;
    }
    orvw::StilTablRazem style_{};
};

TEST_F(TableDrawing, SevenCellsInThreePartsGiveThreeRowsAcrossTheWholeWidth) {
    orvw2::OpcTablRazem o;
    std::strcpy(o.columnGroups, "3");
    o.baseOnFirstRow = 0;
    const Lines lines = drawn(columns(7), o);
    const std::string all = plat::host::joinLines(lines);
    // Two columns of 30 mm per part, three parts: 90 mm; two row separators over all of it.
    EXPECT_EQ(count(lines, "seg 0 -20 90 -20 s2"), 1) << all;
    EXPECT_EQ(count(lines, "seg 0 -30 90 -30 s2"), 1) << all;
    EXPECT_EQ(count(lines, " s2"), 2) << all;
    EXPECT_EQ(count(lines, "seg 0 -40 90 -40 s1"), 1) << "the bottom of three rows\n" << all;
    // Six part borders and the right border, from the header's top down to the rows' bottom.
    for (const char* x : {"0", "10", "30", "40", "60", "70", "90"})
        EXPECT_EQ(count(lines, std::string("seg ") + x + " 0 " + x + " -40 s1"), 1) << x;
    // The name "N" in each part, the seven cells of each column; picture 1 over each part.
    EXPECT_EQ(count(lines, "\"N\""), 3) << all;
    EXPECT_EQ(count(lines, "\"7\""), 2) << all;
    EXPECT_EQ(count(lines, "macro 1"), 3) << all;
    EXPECT_EQ(points(2), 6) << "the pins at both ends of each of the three rows";
    EXPECT_EQ(points(3), 2);
}

TEST_F(TableDrawing, WithoutHeaderTheRowsStartAtTheCursorPoint) {
    orvw2::OpcTablRazem o;
    o.headerTop = 0;
    o.headerNone = 1;
    o.baseOnFirstRow = 0;
    o.withPinPoints = 0;
    const Lines lines = drawn(columns(2), o);
    EXPECT_DOUBLE_EQ(obj_->m_hp.yOrigin, 10.0);
    EXPECT_EQ(count(lines, "\"N\""), 0);
    EXPECT_EQ(count(lines, "macro 1"), 0) << "no header picture";
    EXPECT_EQ(points(2), 0);
    // Without cells and without a header nothing is drawn at all.
    nextRow();
    EXPECT_TRUE(drawn(columns(0), o).empty());
}

TEST_F(TableDrawing, ATableWithoutCellsDrawsItsHeaderBandOnly) {
    orvw2::OpcTablRazem o;
    o.baseOnFirstRow = 0;
    const Lines lines = drawn(columns(0), o);
    const std::string all = plat::host::joinLines(lines);
    EXPECT_EQ(count(lines, "seg 0 0 30 0 s1"), 1) << all;
    EXPECT_EQ(count(lines, "seg 0 -10 30 -10 s1"), 1) << all;
    EXPECT_EQ(count(lines, "seg 10 0 10 -10 s1"), 1) << all;
    EXPECT_EQ(count(lines, " s2"), 0) << all;
}

TEST_F(TableDrawing, AHostTableHasNoReferencePointsVerticallyButAlwaysHorizontally) {
    orvw2::OpcTablRazem o;
    o.asHostTable = 1;
    drawn(columns(2), o);
    EXPECT_EQ(points(3), 0);
    nextRow();
    o.horizontal = 1;
    drawn(columns(2), o);
    EXPECT_EQ(points(3), 2);
}

TEST_F(TableDrawing, TheHorizontalLayoutOfTwoColumnsInTwoPartsHasFourBands) {
    orvw2::OpcTablRazem o;
    o.horizontal = 1;
    o.baseOnFirstRow = 0;
    std::strcpy(o.columnGroups, "2");
    const Lines lines = drawn(columns(4), o);
    const std::string all = plat::host::joinLines(lines);
    int bands = 0;
    for (const char* y : {"0", "-10", "-20", "-30", "-40"})
        bands += count(lines, std::string(" ") + y + " ") > 0 &&
                         all.find(std::string("seg 0 ") + y + " ") != std::string::npos
                     ? 1
                     : 0;
    EXPECT_EQ(bands, 5) << all;
    EXPECT_EQ(all.find("seg 0 -50 "), std::string::npos) << all;
    // The name of column 0 stands in bands 0 and 2, centred on -5 and -25.
    EXPECT_EQ(count(lines, "\"N\""), 2) << all;
    EXPECT_EQ(points(2), 4) << "two places, a pin above and below each";
}

TEST_F(TableDrawing, APartCountThatIsNoDigitCountsAsOne) {
    for (const char* text : {"0", "", "x"}) {
        orvw2::OpcTablRazem o;
        std::memcpy(o.columnGroups, text, std::strlen(text) + 1);
        EXPECT_EQ(orvw2::PartsOfTablRazem(o), 1) << text;
    }
    orvw2::OpcTablRazem o;
    o.columnGroups[0] = '9';
    o.columnGroups[1] = '9';  // no terminating zero: no digit of its own
    EXPECT_EQ(orvw2::PartsOfTablRazem(o), 1);
    std::strcpy(o.columnGroups, "9");
    EXPECT_EQ(orvw2::PartsOfTablRazem(o), 9);
}

}  // namespace
}  // namespace conntest
