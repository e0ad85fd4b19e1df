// The recorder's line forms and the call log.
#include "host/calllog.h"
#include "host/format.h"
#include "host_fixture.h"
#include "text/text.h"

namespace {

// Each case gives a number and the exact text num() must return for it; a new rule for numbers is
// pinned by adding a case below.
struct NumberCase {
    double value;
    const char* text;
};

class NumberForm : public ::testing::TestWithParam<NumberCase> {};

}  // namespace

TEST_P(NumberForm, AtMostFourDecimalsNoTrailingZerosNoMinusZero) {
    EXPECT_EQ(plat::host::num(GetParam().value), GetParam().text);
}

// Rounding comes before the trailing zeros and the sign are dropped: 2.99999 becomes 3.0000 and
// then "3", and -0.00001 becomes a zero that must not keep its minus.
INSTANTIATE_TEST_SUITE_P(Recorder, NumberForm,
                         ::testing::Values(NumberCase{4.5, "4.5"}, NumberCase{12, "12"},
                                           NumberCase{0, "0"}, NumberCase{-0.0, "0"},
                                           NumberCase{-0.00001, "0"}, NumberCase{1.23456, "1.2346"},
                                           NumberCase{-0.25, "-0.25"}, NumberCase{2.99999, "3"},
                                           NumberCase{1e-4, "0.0001"}));

TEST_F(HostTest, CompoundLines) {
    const unsigned char rec[50] = {2, 0};  // text style 2, at the origin, angle 0
    Paragraph(rec);
    TextLine(0x1000, 0, nullptr, plat::text::cp("Ом \"x\"").c_str());
    const int32_t one = 1;
    // The pointed-to value is written, not the address, so this line ends up as "0x11 5 1"; the
    // null pointer above gives a dash.
    TextLine(17, 5, &one, "");
    EndObj();
    Hatch(0, 45, 1.5, 0, 0, 0);
    Circle(0, 0, 1, 1);
    EndObj();
    Nurbs(3, 0, 2);
    const double p[3] = {1, 2, 1.0};
    NurbsPoint(p);
    EndObj();
    Table();
    EndObj();
    EXPECT_EQ(dump(),
              "paragraph 0 0 0 t2\n"
              "  line 0x1000 0 - \"Ом \\\"x\\\"\"\n"
              "  line 0x11 5 1 \"\"\n"
              "hatch 0 45 1.5 0 0 0\n"
              "  circle 0 0 1 s1\n"
              "nurbs 3 0 2\n"
              "  np 1 2 1\n"
              "table\n");
}

TEST_F(HostTest, AnglesAreWrittenInOneTurn) {
    // The turn of 270 adds to each angle: 90.00001 gives 360.00001, written as 0; -90 gives 180;
    // 450 gives 720, written as 0.
    Mtr(0, 0, 270, 1);
    Text(0, 0, 90.00001, 2, 1, 0, "a");
    ArcByAngle(0, 0, 1, -90, 450, 1, 1);
    DeleteMtr();
    EXPECT_EQ(dump(), "text 0 0 0 2 1 0 t0 \"a\"\narc 0 0 1 180 0 1 s1\n");
}

TEST_F(HostTest, LayerShownWhenNotTheFirst) {
    const uint32_t l = CreateLayer(0, 250, "sys");
    const uint32_t p = PointObj(0, 0, 0);
    // The object takes the layer's number, 250, not the reference CreateLayer returned.
    plat::host::model().obj(p).layer = 250;
    EXPECT_NE(l, 0u);
    EXPECT_EQ(dump(), "point 0 0 s0 l250\n");
}

TEST_F(HostTest, CallLogRecordsCallsAsPassedWhenOn) {
    auto& log = plat::host::callLog();
    LineSeg(0, 0, 1, 0, 1);
    EXPECT_TRUE(log.lines().empty());
    log.enable(true);
    // The log keeps the arguments as the caller gave them, so the segment below stays 0 0 4.5 0
    // although this local system is in force.
    Mtr(5, 0, 90, 1);
    LineSeg(0, 0, 4.5, 0, 1);
    Text(0, 0, 0, 5, 1, 0, plat::text::cp("Р1").c_str());
    DeleteMtr();
    log.enable(false);
    LineSeg(0, 0, 1, 0, 1);
    EXPECT_EQ(plat::host::joinLines(log.lines()),
              "Mtr 5 0 90 1\nLineSeg 0 0 4.5 0 1\nText 0 0 0 5 1 0 \"Р1\"\nDeleteMtr\n");
}

TEST_F(HostTest, CallLogWritesNumbersExactlyWhenAsked) {
    auto& log = plat::host::callLog();
    log.enable(true);
    // The sum is the double 0.30000000000000004, which four decimals shorten to 0.3; minus zero is
    // written as 0 in both modes.
    LineSeg(0, -0.0, 1.0 / 3, 0.1 + 0.2, 1);
    log.setExact(true);
    LineSeg(0, -0.0, 1.0 / 3, 0.1 + 0.2, 1);
    // 1e-7 is lost to four decimals and kept only by the exact form.
    Circle(1e-7, 2.5e20, 1, 1);
    log.setExact(false);
    Circle(1e-7, 2.5e20, 1, 1);
    log.enable(false);
    EXPECT_EQ(plat::host::joinLines(log.lines()),
              "LineSeg 0 0 0.3333 0.3 1\n"
              "LineSeg 0 0 0.3333333333333333 0.30000000000000004 1\n"
              "Circle 1e-07 2.5e+20 1 1\n"
              "Circle 0 2.5e+20 1 1\n");
    plat::host::resetHost();
    EXPECT_FALSE(log.exact()) << "a reset host logs as the recorder writes";
}
