// The tolerance comparison, the colour of a line style and the junction dot.
#include <cstring>
#include <limits>

#include "drawsvc_fixture.h"
#include "interface/orvw2_exports.h"

namespace {

struct RavnoCase {
    double a, b;
    bool equal;
    friend std::ostream& operator<<(std::ostream& o, const RavnoCase& c) {
        return o << "Ravno(" << c.a << ", " << c.b << ")";
    }
};

class RavnoBounds : public ::testing::TestWithParam<RavnoCase> {};

// Every ordered comparison with NaN is false, so a test written as "not further apart than the
// tolerance" would wrongly answer true for it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST_P(RavnoBounds, TrueWithinBothBoundsIncludedFalseOutsideOrForNaN) {
    const RavnoCase& c = GetParam();
    EXPECT_EQ(Ravno(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

INSTANTIATE_TEST_SUITE_P(
    DrawPrimitives, RavnoBounds,
    ::testing::Values(RavnoCase{10.0, 10.0, true}, RavnoCase{10.0, 10.01, true},
                      RavnoCase{10.01, 10.0, true}, RavnoCase{10.0, 10.0101, false},
                      RavnoCase{10.0101, 10.0, false}, RavnoCase{-5.0, -5.01, true},
                      RavnoCase{-5.0, -5.0101, false}, RavnoCase{0.0, 0.02, false},
                      RavnoCase{kNaN, 1.0, false}, RavnoCase{1.0, kNaN, false},
                      RavnoCase{kNaN, kNaN, false}));

TEST_F(DrawServicesTest, SysLineColorIsTheColourOfTheStyleRecord) {
    // Two styles get different colours, so an answer that ignored the number would fail one of the
    // checks.
    doc().lineStyles[1].colour = 0x00123456;
    doc().lineStyles[4].colour = 0x00ABCDEF;
    EXPECT_EQ(GetSysLineColor(1), 0x00123456u);
    EXPECT_EQ(GetSysLineColor(4), 0x00ABCDEFu);
}

TEST_F(DrawServicesTest, SysLineColorOfAStyleAddedToTheDocument) {
    unsigned char record[147] = {};
    record[0] = 'X';
    const std::uint32_t colour = 0x000A0B0C;
    // The colour takes bytes 128 to 131 and the weight follows at 132, which is not a multiple of
    // 8; memcpy avoids a misaligned store.
    std::memcpy(record + 128, &colour, 4);
    const double weight = 0.5;
    std::memcpy(record + 132, &weight, 8);
    const std::uint32_t style = AddStyle(1, record, sizeof record, 0);
    // 0 means the style was not added. It has to be ruled out before the number is narrowed to 16
    // bits and looked up.
    ASSERT_NE(style, 0u);
    EXPECT_EQ(GetSysLineColor(static_cast<std::uint16_t>(style)), colour);
}

TEST_F(DrawServicesTest, SysLineColorOfAnUnknownStyleIsBlack) {
    // Style 1 is made white so that falling back to it would show: the answer would be 0xFFFFFF
    // and not 0.
    doc().lineStyles[1].colour = 0x00FFFFFF;
    EXPECT_EQ(GetSysLineColor(999), 0u);
}

TEST_F(DrawServicesTest, JunctionDotIsAnOutlineAndAFillInTheColourOfLineStyleOne) {
    doc().lineStyles[1].colour = 0x00123456;
    // The same circle is dumped twice, once on its own as the outline and once indented as the
    // boundary of the fill.
    UzelOrv(3.0, -4.5);
    EXPECT_EQ(dump(),
              "circle 3 -4.5 0.75 s1\n"
              "fill 0x123456\n"
              "  circle 3 -4.5 0.75 s1\n");
    // The fill is closed: what comes next is not inside it.
    LineSeg(0, 0, 1, 0, 1);
    // A fill left open would take in the segment, and its line would then be indented like the
    // circle above.
    EXPECT_EQ(plat::host::dumpDocument(plat::host::model()).back(), "seg 0 0 1 0 s1");
}
