// The multi-contact button, the pusher and the commutation table as the host received them.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "expected_contacts.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "switching/kontakt_draw.h"
#include "switching/switching_records.h"

namespace swdraw {
namespace {

using namespace expect;
using plat::host::joinLines;

// ---- the multi-contact button

struct ButtonCase {
    const char* what;
    orvw2::KontaktList list;
    std::int32_t buttonType, linkType, n;
    Lines lines;
    std::vector<Point> points;
};

std::vector<ButtonCase> buttonCases() {
    return {
        {"one open right group, independent latching: actuator, shortened contact, one circle",
         {{1, 0.0}}, 4, 1, 1,
         join({nezavFiks(1, false), base(1, true, 0), {circle(10.5, 0, 0.75)}}),
         {{0, 0, 1}, {15, 0, 1}}},
        {"dependent latching, the last group closed: its return button 10 mm below its line",
         {{1, 0.0}, {3, 10.0}}, 5, 1, 2,
         join({nezavFiks(1, false),
               base(1, true, 0), {circle(10.5, 0, 0.75)},
               base(3, false, 10), {circle(10.5, -14.75, 0.75)},
               {rod(-14, -11.73), rod(-17, -15.5), rod(-20, -18.5), seg(4.5, -20, 10.5, -20),
                seg(4.5, -18, 4.5, -20), seg(10.5, -18, 10.5, -20)},
               {seg(6.75, 1.3, 6.75, -11.3), seg(8.25, 2.16, 8.25, -12.16)}}),
         {{0, 0, 1}, {15, 0, 1}, {0, -10, 1}, {15, -10, 1}}},
        {"dependent latching, the last group open: its return button hangs under the blade",
         {{2, 0.0}, {6, 12.0}}, 5, 3, 2,
         join({nezavFiks(2, false),
               base(2, true, 0), {circle(4.5, 0, 0.75)},
               base(6, true, 12), {circle(4.5, -9.5, 0.75), circle(4.5, -12, 0.75)},
               {rod(-12, -10.27), seg(4.5, -18, 10.5, -18), seg(4.5, -18, 4.5, -16),
                seg(10.5, -18, 10.5, -16), rod(-18, -16.5), rod(-15, -13.5)}}),
         {{0, 0, 1}, {15, 0, 1}, {0, -12, 1}, {15, -12, 1}, {0, -6, 1}}},
        {"without latching, three groups, dashed link; steps add up",
         {{5, 0.0}, {2, 8.0}, {6, 7.0}}, 3, 2, 3,
         join({bezFiks(5), base(5, false, 0), base(2, false, 8), base(6, false, 15),
               {seg(7.5, 1.73, 7.5, -13.27, 4)}}),
         {{0, 0, 1}, {15, 0, 1}, {15, 6, 1}, {0, -8, 1}, {15, -8, 1}, {0, -15, 1}, {15, -15, 1},
          {0, -9, 1}}},
        {"no type given, two groups, no link", {{1, 0.0}, {1, 10.0}}, 1, 3, 2,
         join({base(1, false, 0), base(1, false, 10)}),
         {{0, 0, 1}, {15, 0, 1}, {0, -10, 1}, {15, -10, 1}}},
        {"mechanical action", {{3, 0.0}}, 2, 1, 1, join({meh(3), base(3, false, 0)}),
         {{0, 0, 1}, {15, 0, 1}}},
        {"manual switching: the toggle, closed contact long with its lower circle",
         {{3, 0.0}}, 6, 1, 1,
         join({tumblerBar(3), tyaga(3), base(3, false, 0), {circle(10.5, -4.75, 0.75)}}),
         {{0, 0, 1}, {15, 0, 1}}},
        {"by pulling: the tall latching button", {{1, 0.0}}, 7, 1, 1,
         join({nezavFiks(1, true), base(1, true, 0), {circle(10.5, 0, 0.75)}}),
         {{0, 0, 1}, {15, 0, 1}}},
        {"an unknown button type draws no actuator", {{1, 0.0}}, 9, 1, 1, base(1, false, 0),
         {{0, 0, 1}, {15, 0, 1}}},
        {"a count beyond the list draws the groups there are", {{1, 0.0}, {1, 10.0}}, 3, 1, 5,
         join({bezFiks(1), base(1, false, 0), base(1, false, 10),
               {seg(6.75, 1.3, 6.75, -8.7), seg(8.25, 2.16, 8.25, -7.84)}}),
         {{0, 0, 1}, {15, 0, 1}, {0, -10, 1}, {15, -10, 1}}},
        {"an empty list draws nothing", {}, 4, 1, 0, {}, {}},
    };
}

TEST_F(DrawTest, TheMultiContactButtonDrawsActuatorGroupsReturnButtonAndLink) {
    for (const ButtonCase& c : buttonCases()) {
        nextRow();
        const Lines got = drawn(
            [&] { orvw2::DrawKnopkaMnogokont(c.list, c.buttonType, c.linkType, c.n); });
        EXPECT_EQ(joinLines(got), joinLines(c.lines)) << c.what;
        EXPECT_EQ(collected(), c.points) << c.what;
    }
}

// ---- the pusher

Lines returnAlone(std::int32_t t) {
    if (t == 3 || t == 4)
        return {rod(-4, -1.73),           rod(-7, -5.5),          rod(-10, -8.5),
                seg(4.5, -10, 10.5, -10), seg(4.5, -8, 4.5, -10), seg(10.5, -8, 10.5, -10)};
    return {rod(0, 1.73),  seg(4.5, -6, 10.5, -6), seg(4.5, -6, 4.5, -4), seg(10.5, -6, 10.5, -4),
            rod(-6, -4.5), rod(-3, -1.5)};
}
Lines thermal(std::int32_t t) {
    if (t == 3 || t == 4)
        return {rod(3, 0.5),     rod(-1, -1.73),  seg(6, 3, 9, 3),    seg(6, 3, 6, 5),
                seg(9, 3, 9, 5), seg(4.5, 5, 6, 5), seg(9, 5, 10.5, 5)};
    return {rod(7, 4.5),     rod(3, 1.73),      seg(6, 7, 9, 7),   seg(6, 7, 6, 9),
            seg(9, 7, 9, 9), seg(4.5, 9, 6, 9), seg(9, 9, 10.5, 9)};
}

Lines pusherLines(std::int32_t k, std::int32_t t) {
    switch (k) {
        case 0: return join({vozvrArc(t), tyaga(t)});
        case 1: return join({srabArc(t), tyaga(t)});
        case 2: return join({vozvrArc(t), srabArc(t), tyaga(t)});
        case 3: return meh(t);
        case 4: return bezFiks(t);
        case 5: return nezavFiks(t, false);
        case 6: return returnAlone(t);
        case 7: return join({tumblerBar(t), tyaga(t)});
        case 8: return nezavFiks(t, true);
        case 9: return thermal(t);
        default: return {};
    }
}

// At the contact's origin the pusher is drawn in a local system at the point, turned and
// scaled: read back in that system, it is the pusher's drawing; the reference point is the
// given point of the outer system.
TEST_F(DrawTest, EveryPusherKindAtTheContactOriginIsDrawnInItsLocalSystem) {
    for (std::int32_t k = 0; k <= 10; ++k)
        for (std::int32_t t : {1, 4, 5}) {
            nextRow();
            const Lines got = drawn([&] { orvw2::DrawTolkatel(k, t, 1, 20, 10, 90, 1); },
                                    plat::host::DumpFrame{20, 10, 90});
            EXPECT_EQ(joinLines(got), joinLines(pusherLines(k, t))) << "kind " << k << " type " << t;
            EXPECT_EQ(collected(), (std::vector<Point>{{20, 10, 3}})) << "kind " << k;
        }
}

TEST_F(DrawTest, ThePusherAtTheContactOriginIsTurnedAndScaledInTheSheet) {
    const Lines got = drawn([] { orvw2::DrawTolkatel(4, 1, 1, 20, 10, 90, 2); });
    // The bar (4.5, 8) to (10.5, 8) turned by 90 degrees about (20, 10) and doubled.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], seg(4, 19, 4, 31));
}

// Not at the origin, the blade's midpoint of the contact lies at the outer origin: the rod of a
// button on a closed contact ends there, on an open one it starts at (0, 0) too.
TEST_F(DrawTest, ThePusherOffTheOriginPutsTheBladeMidpointAtTheOuterOrigin) {
    for (std::int32_t t : {1, 2, 3, 4, 5, 6}) {
        nextRow();
        const double my = (t == 3 || t == 4) ? 1.73 : -1.73;
        // Read back in the local system, the drawing is the button's own.
        const Lines local = drawn([&] { orvw2::DrawTolkatel(4, t, 0, 30, 40, 0, 1); },
                                  plat::host::DumpFrame{-7.5, my, 0});
        EXPECT_EQ(joinLines(local), joinLines(bezFiks(t))) << "type " << t;
        // The reference point is where it was asked for, not where the contact went.
        EXPECT_EQ(collected(), (std::vector<Point>{{30, 40, 3}})) << "type " << t;
    }
    // In the sheet: the rod's piece at the blade ends at the origin.
    nextRow();
    const Lines closedSheet = drawn([] { orvw2::DrawTolkatel(4, 3, 0, 0, 0, 0, 1); });
    ASSERT_EQ(closedSheet.size(), 6u);
    EXPECT_EQ(closedSheet[5], "seg 0 0.73 0 0 s2");
    nextRow();
    const Lines openSheet = drawn([] { orvw2::DrawTolkatel(4, 1, 0, 0, 0, 0, 1); });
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

// The texts as the recorder writes them, in the document's current text style (none chosen).
std::string text(double x, double y, const std::string& s) {
    return "text " + num(x) + " " + num(y) + " 0 5 1 0 t0 \"" + s + "\"";
}

TEST_F(DrawTest, TheDefaultCommutationTableIs60By120WithNumberPairs) {
    const orvw2::ParTablKommut rec;
    const Lines got = drawn([&] { orvw2::DrawTablKommut(&rec); });
    Lines want = {"table",
                  "  " + seg(0, 0, 60, 0),     "  " + seg(60, 0, 60, -120),
                  "  " + seg(60, -120, 0, -120), "  " + seg(0, 0, 0, -120),
                  "  " + seg(0, -8, 60, -8),   "  " + seg(30, -8, 30, -120),
                  "  " + seg(30, -24, 60, -24), "  " + seg(0, -112, 60, -112),
                  "  " + seg(40, -24, 40, -120), "  " + seg(50, -24, 50, -120)};
    for (int j = 0; j < 10; ++j) want.push_back("  " + seg(0, -32 - 8 * j, 60, -32 - 8 * j));
    for (int j = 0; j < 10; ++j)
        want.push_back("  " + text(15, -36 - 8 * j,
                                   std::to_string(2 * j + 1) + "-" + std::to_string(2 * j + 2)));
    EXPECT_EQ(joinLines(got), joinLines(want));
}

TEST_F(DrawTest, TheCommutationTableFollowsItsOptions) {
    struct Case {
        const char* what;
        orvw2::ParTablKommut rec;
        Lines lines;
    };
    auto make = [](auto edit) {
        orvw2::ParTablKommut r;
        edit(r);
        return r;
    };
    const Case cases[] = {
        {"single numbers, right column, both texts, no header",
         make([](orvw2::ParTablKommut& r) {
             r.numbersPairs = 0, r.numbersSingle = 1, r.header = 0, r.rightColumn = 1;
             std::snprintf(r.columns, sizeof r.columns, "2");
             std::snprintf(r.rows, sizeof r.rows, "2");
             std::snprintf(r.subHeaderText, sizeof r.subHeaderText, "Pos");
             std::snprintf(r.extraRowText, sizeof r.extraRowText, "X");
         }),
         // W = 30 + 20 + 20 = 70, T = 0, H = 16 + 8 + 0 + 16 + 8 = 48
         {"table", "  " + seg(0, 0, 70, 0), "  " + seg(70, 0, 70, -48),
          "  " + seg(70, -48, 0, -48), "  " + seg(0, 0, 0, -48), "  " + seg(30, 0, 30, -48),
          "  " + seg(50, 0, 50, -48), "  " + seg(30, -16, 50, -16), "  " + seg(0, -40, 70, -40),
          "  " + seg(40, -16, 40, -48), "  " + seg(0, -24, 70, -24), "  " + seg(0, -32, 70, -32),
          "  " + text(15, -28, "1"), "  " + text(15, -36, "2"), "  " + text(15, -44, "X"),
          "  " + text(40, -12, "Pos")}},
        {"no number column, no sub-header, no numbers",
         make([](orvw2::ParTablKommut& r) {
             r.noNumbers = 1, r.numbersPairs = 0, r.numberColumn = 0, r.subHeader = 0;
             std::snprintf(r.columns, sizeof r.columns, "2");
             std::snprintf(r.rows, sizeof r.rows, "1");
             std::snprintf(r.subHeaderText, sizeof r.subHeaderText, "unused");
             std::snprintf(r.extraRowText, sizeof r.extraRowText, "unused");
         }),
         // W = 20, T = 8, H = 8 + 8 + 8 = 24; no extra row without the number column
         {"table", "  " + seg(0, 0, 20, 0), "  " + seg(20, 0, 20, -24),
          "  " + seg(20, -24, 0, -24), "  " + seg(0, 0, 0, -24), "  " + seg(0, -8, 20, -8),
          "  " + seg(10, -8, 10, -24), "  " + seg(0, -16, 20, -16)}},
    };
    for (const Case& c : cases) {
        nextRow();
        EXPECT_EQ(joinLines(drawn([&] { orvw2::DrawTablKommut(&c.rec); })), joinLines(c.lines))
            << c.what;
    }
}

// Fixed text fields without their terminating zero are read within the field.
TEST_F(DrawTest, TheCommutationTableReadsItsFieldsWithinTheirBounds) {
    orvw2::ParTablKommut rec;
    rec.numberColumn = 0, rec.header = 0, rec.subHeader = 1, rec.extraRow = 0;
    std::memcpy(rec.columns, "1\0\0", 3);
    std::memcpy(rec.rows, "1\0\0", 3);
    std::memset(rec.subHeaderText, 'A', sizeof rec.subHeaderText);
    const Lines got = drawn([&] { orvw2::DrawTablKommut(&rec); });
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), "  " + text(5, -12, std::string(64, 'A')));
}

TEST_F(DrawTest, NoCommutationTableWithoutARecord) {
    const Lines got = drawn([] { orvw2::DrawTablKommut(nullptr); });
    EXPECT_TRUE(got.empty());
}

}  // namespace
}  // namespace swdraw
