// The contact drawings as the host received them: the base contacts segment by segment, every
// contact symbol and every sliding contact with its hot points, the link between contacts.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "expected_contacts.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/svg.h"
#include "switching/kontakt_draw.h"

namespace swdraw {
namespace {

using namespace expect;
using plat::host::joinLines;

const char* const kTypeName[] = {"none",        "open right",       "open left",
                                 "closed right", "closed left",      "changeover right",
                                 "changeover left", "beyond"};

// ---- the base contact

TEST_F(DrawTest, BaseContactOfEveryTypeLongAndShortenedAtOffsets0And10IsTheTableInOrder) {
    for (std::int32_t t = 1; t <= 6; ++t)
        for (int sh = 0; sh <= 1; ++sh)
            for (double off : {0.0, 10.0}) {
                nextRow();
                const Lines got = drawn([&] { orvw2::DrawKontaktBazov(t, sh, off); });
                EXPECT_EQ(joinLines(got), joinLines(base(t, sh == 1, off)))
                    << kTypeName[t] << (sh ? " shortened" : " long") << " offset " << off;
                EXPECT_TRUE(collected().empty()) << "the base contact adds no hot points";
            }
}

TEST_F(DrawTest, BaseContactOfATypeOutsideOneToSixDrawsTheLeadsOfALeftContactOnly) {
    struct Case {
        std::int32_t type;
        int shortened;
        Lines lines;
    };
    const Case cases[] = {
        {0, 0, {"seg 15 0 10.5 0 s1", "seg 4.5 0 0 0 s1"}},
        {7, 0, {"seg 15 0 10.5 0 s1", "seg 4.5 0 0 0 s1"}},
        {-1, 1, {"seg 15 -5 10.5 -5 s1", "seg 3.75 -5 0 -5 s1"}},
    };
    for (const Case& c : cases) {
        nextRow();
        const double off = c.type < 0 ? 5.0 : 0.0;
        EXPECT_EQ(joinLines(drawn([&] { orvw2::DrawKontaktBazov(c.type, c.shortened, off); })),
                  joinLines(c.lines))
            << "type " << c.type;
    }
}

// One recorded segment's numbers.
struct Seg {
    double x1, y1, x2, y2;
};
Seg parseSeg(const std::string& line) {
    Seg s{};
    EXPECT_EQ(std::sscanf(line.c_str(), "seg %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2), 4)
        << line;
    return s;
}
double length(const Seg& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }
double degrees(double dx, double dy) { return std::atan2(dy, dx) * 180.0 / M_PI; }

// What the contact-function drawing measures: the first segment's length, the fixed contact's,
// and the blade's turn from the contact line (end of the lead towards its start).
TEST_F(DrawTest, BaseContactLeadsHaveTheirLengthsAndTheBladeTurnsThirtyDegrees) {
    const double turn[] = {0, 30, -30, -30, 30, 30, -30};
    for (std::int32_t t = 1; t <= 6; ++t)
        for (int sh = 0; sh <= 1; ++sh) {
            nextRow();
            const Lines got = drawn([&] { orvw2::DrawKontaktBazov(t, sh, 0); });
            ASSERT_GE(got.size(), 3u) << kTypeName[t];
            const Seg lead = parseSeg(got[0]), fixed = parseSeg(got[1]), blade = parseSeg(got[2]);
            EXPECT_NEAR(length(lead), 4.5, 1e-9) << kTypeName[t];
            EXPECT_NEAR(length(fixed), sh ? 3.75 : 4.5, 1e-9) << kTypeName[t];
            const double line = degrees(lead.x1 - lead.x2, lead.y1 - lead.y2);
            EXPECT_NEAR(line, 0, 1e-9) << kTypeName[t] << ": the contact line points along +x";
            const double b = degrees(blade.x2 - blade.x1, blade.y2 - blade.y1) - line;
            EXPECT_NEAR(b, turn[t], 0.1) << kTypeName[t] << (sh ? " shortened" : " long");
            // The blade's point midway between the leads' inner ends (x = 7.5), which the
            // pusher and the links aim at.
            const double at = blade.y1 + (7.5 - blade.x1) * (blade.y2 - blade.y1) /
                                             (blade.x2 - blade.x1);
            EXPECT_NEAR(at, (t == 3 || t == 4) ? -1.73 : 1.73, 0.005) << kTypeName[t];
        }
}

// ---- the whole contact symbols: the kinds drawing one contact through an actuator

struct KindCase {
    std::int32_t kind;
    const char* what;
    Lines (*lines)(std::int32_t t);
};

Lines kind0(std::int32_t t) { return base(t, false, 0); }
Lines kind1(std::int32_t t) { return join({srabArc(t), tyaga(t), base(t, false, 0)}); }
Lines kind2(std::int32_t t) { return join({vozvrArc(t), tyaga(t), base(t, false, 0)}); }
Lines kind3(std::int32_t t) {
    return join({vozvrArc(t), srabArc(t), tyaga(t), base(t, false, 0)});
}
Lines kind4(std::int32_t t) { return join({bezFiks(t), base(t, false, 0)}); }
Lines kind5(std::int32_t t) {
    return join({nezavFiks(t, false), buttonRings(t), baseShortUnlessClosed(t)});
}
Lines kind6(std::int32_t t) {
    return join({zavisFiks(t), zavisReturn(t), buttonRings(t), baseShortUnlessClosed(t)});
}
Lines kind7(std::int32_t t) {
    return join({tumblerBar(t), toggleRings(t), tyaga(t), baseShortUnlessClosed(t)});
}
Lines kind8(std::int32_t t) { return join({meh(t), base(t, false, 0)}); }
Lines kind9(std::int32_t t) { return join({gerkonEnvelope(t), base(t, false, 0)}); }
Lines kind15(std::int32_t t) { return join({telefLatch(t), base(t, false, 0)}); }
Lines kind16(std::int32_t t) { return join({telefHook(t), base(t, false, 0)}); }

const KindCase kOneContactKinds[] = {
    {0, "contact", kind0},
    {1, "delay on operation", kind1},
    {2, "delay on return", kind2},
    {3, "delay on operation and return", kind3},
    {4, "button without latching", kind4},
    {5, "button with independent latching", kind5},
    {6, "button with dependent latching", kind6},
    {7, "toggle switch", kind7},
    {8, "button with mechanical action", kind8},
    {9, "reed contact", kind9},
    {15, "telephone button with latching", kind15},
    {16, "telephone button without latching", kind16},
};

TEST_F(DrawTest, EveryOneContactKindOfEveryTypeDrawsItsActuatorThenItsContactAndStandardPins) {
    for (const KindCase& k : kOneContactKinds)
        for (std::int32_t t = 1; t <= 6; ++t) {
            nextRow();
            const Lines got = drawn([&] { orvw2::DrawKontakt(k.kind, t, 0); });
            EXPECT_EQ(joinLines(got), joinLines(k.lines(t)))
                << "kind " << k.kind << " (" << k.what << "), " << kTypeName[t];
            EXPECT_EQ(collected(), standardPoints(t))
                << "kind " << k.kind << " (" << k.what << "), " << kTypeName[t];
        }
}

// The actuators drawn alone (as the multi-contact button and the pusher draw them).
TEST_F(DrawTest, ActuatorsWithoutTheirContactDrawTheActuatorAlone) {
    struct Case {
        const char* what;
        void (*draw)(std::int32_t t);
        Lines (*lines)(std::int32_t t);
    };
    const Case cases[] = {
        {"delay on operation", [](std::int32_t t) { orvw2::DrawZaderzhkaSrab(t, 0); },
         [](std::int32_t t) { return join({srabArc(t), tyaga(t)}); }},
        {"delay on return", [](std::int32_t t) { orvw2::DrawZaderzhkaVozvr(t, 0); },
         [](std::int32_t t) { return join({vozvrArc(t), tyaga(t)}); }},
        {"both delays", [](std::int32_t t) { orvw2::DrawZaderzhkaSrabVozvr(t, 0); },
         [](std::int32_t t) { return join({vozvrArc(t), srabArc(t), tyaga(t)}); }},
        {"button", [](std::int32_t t) { orvw2::DrawKnopkaBezFiks(t, 0); }, bezFiks},
        {"latching button", [](std::int32_t t) { orvw2::DrawKnopkaNezavFiks(t, 0, 0); },
         [](std::int32_t t) { return nezavFiks(t, false); }},
        {"tall latching button", [](std::int32_t t) { orvw2::DrawKnopkaNezavFiks(t, 0, 1); },
         [](std::int32_t t) { return nezavFiks(t, true); }},
        {"toggle", [](std::int32_t t) { orvw2::DrawTumbler(t, 0); },
         [](std::int32_t t) { return join({tumblerBar(t), tyaga(t)}); }},
        {"mechanical action", [](std::int32_t t) { orvw2::DrawMehVozdeistvie(t, 0); }, meh},
        {"rods", [](std::int32_t t) { orvw2::DrawTyagaKontakta(t); }, tyaga},
    };
    for (const Case& c : cases)
        for (std::int32_t t = 1; t <= 6; ++t) {
            nextRow();
            EXPECT_EQ(joinLines(drawn([&] { c.draw(t); })), joinLines(c.lines(t)))
                << c.what << ", " << kTypeName[t];
        }
}

TEST_F(DrawTest, TheTallLatchingButtonWithItsContactLengthensOnlyTheLegs) {
    for (std::int32_t t = 1; t <= 6; ++t) {
        nextRow();
        EXPECT_EQ(joinLines(drawn([&] { orvw2::DrawKnopkaNezavFiks(t, 1, 1); })),
                  joinLines(join({nezavFiks(t, true), buttonRings(t), baseShortUnlessClosed(t)})))
            << kTypeName[t];
    }
}

// ---- the kinds with drawings of their own

struct OwnKindCase {
    std::int32_t kind, t;
    double s;
    const char* what;
    Lines lines;
    std::vector<Point> points;
};

std::vector<OwnKindCase> ownKindCases() {
    std::vector<OwnKindCase> cases = {
        {10, 0, 0, "toggle with middle position",
         {seg(15, 3, 9, 3), seg(9, -3, 15, -3), seg(10, 0, 4.75, 0), circle(4, 0, 0.75),
          seg(3.25, 0, 0, 0)},
         {{0, 0, 1}, {15, 3, 1}, {15, -3, 1}}},
        {11, 3, 10, "multi-position switch, break before make",
         {seg(5, 2.5, 5, 7.5), seg(0, 5, 27.5, 5), seg(5, 10, 5, 15), seg(15, 10, 15, 15),
          seg(25, 10, 25, 15), seg(0, 5, 0, 0)},
         {{0, 0, 1}, {5, 15, 1}, {15, 15, 1}, {25, 15, 1}}},
        {12, 2, 7.5, "multi-position switch, make before break",
         {seg(2.5, 7.5, 7.5, 7.5), seg(5, 2.5, 5, 7.5), seg(0, 5, 15, 5), seg(5, 10, 5, 15),
          seg(12.5, 10, 12.5, 15), seg(0, 5, 0, 0)},
         {{0, 0, 1}, {5, 15, 1}, {12.5, 15, 1}}},
        {13, 3, 10, "circuit breaker, right contacts",
         join({{seg(6.5, 1.15, 5.5, 2.88), seg(8.5, 2.31, 7.5, 4.04), seg(5.5, 2.88, 7.5, 4.04),
                seg(6.75, 1.3, 6.75, -18.7), seg(8.25, 2.16, 8.25, -17.84)},
               base(1, false, 0), base(1, false, 10), base(1, false, 20)}),
         {{0, 0, 1}, {15, 0, 1}, {0, -10, 1}, {15, -10, 1}, {0, -20, 1}, {15, -20, 1}}},
        {13, 1, 10, "circuit breaker, one contact: no link",
         join({{seg(6.5, 1.15, 5.5, 2.88), seg(8.5, 2.31, 7.5, 4.04), seg(5.5, 2.88, 7.5, 4.04)},
               base(1, false, 0)}),
         {{0, 0, 1}, {15, 0, 1}}},
        {13, 0, 10, "circuit breaker, no contacts: the release mark alone",
         {seg(6.5, 1.15, 5.5, 2.88), seg(8.5, 2.31, 7.5, 4.04), seg(5.5, 2.88, 7.5, 4.04)},
         {}},
        {14, 2, 8, "circuit breaker, left contacts",
         join({{seg(8.5, 1.15, 9.5, 2.88), seg(6.5, 2.31, 7.5, 4.04), seg(9.5, 2.88, 7.5, 4.04),
                seg(6.75, 2.16, 6.75, -5.84), seg(8.25, 1.3, 8.25, -6.7)},
               base(2, false, 0), base(2, false, 8)}),
         {{0, 0, 1}, {15, 0, 1}, {0, -8, 1}, {15, -8, 1}}},
        {17, 1, 0, "double closure, open right",
         join({base(1, false, 0), {seg(8, 0.6, 8, -5), seg(8, -5, 15, -5), seg(10.5, 0, 10.5, 2)}}),
         {{0, 0, 1}, {15, 0, 1}, {15, -5, 1}}},
        {17, 2, 0, "double closure, open left",
         join({base(2, false, 0), {seg(7, 0.6, 7, -5), seg(7, -5, 0, -5), seg(4.5, 0, 4.5, 2)}}),
         {{0, 0, 1}, {15, 0, 1}, {0, -5, 1}}},
        {17, 3, 0, "double closure, closed right",
         join({base(3, false, 0), {seg(8, -4, 8, 5), seg(8, 5, 15, 5)}}),
         {{0, 0, 1}, {15, 0, 1}, {15, 5, 1}}},
        {17, 4, 0, "double closure, closed left",
         join({base(4, false, 0), {seg(7, -4, 7, 5), seg(7, 5, 0, 5)}}),
         {{0, 0, 1}, {15, 0, 1}, {0, 5, 1}}},
        {18, 3, 10, "switch of independent circuits",
         {seg(0, 5.5, 0, 9.5), seg(0, 7.5, 20, 7.5, 4), seg(0, 0, 0, 4), seg(0, 11, 0, 15),
          seg(10, 0, 10, 4), seg(10, 11, 10, 15), seg(20, 0, 20, 4), seg(20, 11, 20, 15)},
         {{0, 0, 1}, {0, 15, 1}, {10, 0, 1}, {10, 15, 1}, {20, 0, 1}, {20, 15, 1}}},
        {18, 0, 10, "switch of independent circuits, no circuits: the drive alone",
         {seg(0, 5.5, 0, 9.5), seg(0, 7.5, -10, 7.5, 4)},
         {}},
        {19, 0, 0, "switch with complex commutation",
         {seg(0, 0, 0, 15), seg(0, 15, 20, 15), seg(20, 15, 20, 0), seg(20, 0, 0, 0),
          seg(5, 6, 15, 6), seg(5, 6, 5, 2), seg(7, 13, 7, 9), seg(7, 4.5, 7, 7.5)},
         {{0, 0, 3}, {0, 15, 3}, {20, 15, 3}, {20, 0, 3}}},
        {20, 5, 0, "changeover without break, right",
         join({base(5, false, 0), {seg(11.93, 4.29, 11.5, 4.04), seg(12.43, 3.42, 11.43, 5.16)}}),
         {{0, 0, 1}, {15, 0, 1}, {15, 6, 1}}},
        {20, 6, 0, "changeover without break, left",
         join({base(6, false, 0), {seg(3.5, 4.04, 3.07, 4.29), seg(2.57, 3.42, 3.57, 5.16)}}),
         {{0, 0, 1}, {15, 0, 1}, {0, 6, 1}}},
    };
    return cases;
}

TEST_F(DrawTest, EveryKindWithADrawingOfItsOwnDrawsItAndItsHotPoints) {
    for (const OwnKindCase& c : ownKindCases()) {
        nextRow();
        const Lines got = drawn([&] { orvw2::DrawKontakt(c.kind, c.t, c.s); });
        EXPECT_EQ(joinLines(got), joinLines(c.lines)) << "kind " << c.kind << " (" << c.what << ")";
        EXPECT_EQ(collected(), c.points) << "kind " << c.kind << " (" << c.what << ")";
    }
}

TEST_F(DrawTest, AKindOutsideZeroToTwentyDrawsNothing) {
    for (std::int32_t kind : {21, 22, -1, 100}) {
        nextRow();
        Macro(1);
        orvw2::DrawKontakt(kind, 1, 10);
        const std::uint32_t macro = EndObj();
        EXPECT_EQ(plat::host::dumpObject(plat::host::model(), macro).size(), 1u) << kind;
        EXPECT_TRUE(collected().empty()) << kind;
    }
}

// ---- the link between contacts

TEST_F(DrawTest, TheLinkRunsFromTheFirstBladeToTheLast) {
    struct Case {
        std::int32_t dashed, t1, t2;
        double yLast;
        Lines lines;
    };
    const Case cases[] = {
        {1, 1, 1, -10, {seg(7.5, 1.73, 7.5, -8.27, 4)}},
        {1, 3, 4, -10, {seg(7.5, -1.73, 7.5, -11.73, 4)}},
        {1, 5, 3, -20, {seg(7.5, 1.73, 7.5, -21.73, 4)}},
        {0, 1, 1, -10, {seg(6.75, 1.3, 6.75, -8.7), seg(8.25, 2.16, 8.25, -7.84)}},
        {0, 2, 6, -10, {seg(6.75, 2.16, 6.75, -7.84), seg(8.25, 1.3, 8.25, -8.7)}},
        {0, 3, 4, -15, {seg(6.75, -1.3, 6.75, -17.16), seg(8.25, -2.16, 8.25, -16.3)}},
        {0, 5, 3, -12, {seg(6.75, 1.3, 6.75, -13.3), seg(8.25, 2.16, 8.25, -14.16)}},
    };
    for (const Case& c : cases) {
        nextRow();
        EXPECT_EQ(joinLines(drawn([&] { orvw2::DrawSvyazKontaktov(c.dashed, c.t1, c.t2, c.yLast); })),
                  joinLines(c.lines))
            << "dashed " << c.dashed << ", types " << c.t1 << " to " << c.t2;
    }
}

// ---- the sliding contact

struct SkolzCase {
    std::int32_t form, n;
    double s;
    const char* what;
    Lines lines;
    std::vector<Point> points;
};

Lines filledBlock(double x) {
    return {"fill 0x123456", "  " + seg(x - 2, 3, x - 2, 5), "  " + seg(x - 2, 5, x + 2, 5),
            "  " + seg(x + 2, 5, x + 2, 3), "  " + seg(x + 2, 3, x - 2, 3)};
}

std::vector<SkolzCase> skolzCases() {
    return {
        {1, 0, 0, "linear over one surface",
         {seg(-5, 5, 15, 5), seg(10, 10, 10, 5), seg(9.2, 8, 10, 5), seg(10, 5, 10.8, 8),
          seg(0, 5, 0, 0)},
         {{0, 0, 1}, {10, 10, 1}}},
        {2, 2, 10, "linear over two surfaces",
         join({{seg(-2, 3, 12, 3), seg(-2, 5, 12, 5), seg(0, 5, 0, 10), seg(0, 5, -0.8, 8),
                seg(0, 5, 0.8, 8)},
               {seg(0, 0, 0, 3), seg(-2, 3, -2, 5), seg(2, 3, 2, 5)}, filledBlock(0),
               {seg(10, 0, 10, 3), seg(8, 3, 8, 5), seg(12, 3, 12, 5)}, filledBlock(10)}),
         {{0, 10, 1}, {0, 0, 1}, {10, 0, 1}}},
        {3, 0, 0, "ring over one surface",
         {seg(2, 0.8, 5, 0), seg(5, 0, 2, -0.8), seg(20, 0, 15, 0), circle(10, 0, 5),
          seg(5, 0, 0, 0)},
         {{0, 0, 1}, {20, 0, 1}}},
        // Three surfaces at 90, 0 and -90 degrees; the step is not used.
        {4, 3, 99, "ring over three surfaces",
         {seg(0, 0, 5.5, 0), seg(2.5, 0.8, 5.5, 0), seg(2.5, -0.8, 5.5, 0), circle(12.5, 0, 5),
          circle(12.5, 0, 7),
          // at 90
          "seg 12.5 12.5 12.5 7 s1", "seg 14.3117 6.7615 13.7941 4.8296 s1",
          "seg 10.6883 6.7615 11.2059 4.8296 s1", "fill 0x123456", "  arc 12.5 0 5 75 105 1 s1",
          "  arc 12.5 0 7 75 105 1 s1", "  seg 14.3117 6.7615 13.7941 4.8296 s1",
          "  seg 10.6883 6.7615 11.2059 4.8296 s1",
          // at 0
          "seg 25 0 19.5 0 s1", "seg 19.2615 -1.8117 17.3296 -1.2941 s1",
          "seg 19.2615 1.8117 17.3296 1.2941 s1", "fill 0x123456", "  arc 12.5 0 5 345 15 1 s1",
          "  arc 12.5 0 7 345 15 1 s1", "  seg 19.2615 -1.8117 17.3296 -1.2941 s1",
          "  seg 19.2615 1.8117 17.3296 1.2941 s1",
          // at -90
          "seg 12.5 -12.5 12.5 -7 s1", "seg 10.6883 -6.7615 11.2059 -4.8296 s1",
          "seg 14.3117 -6.7615 13.7941 -4.8296 s1", "fill 0x123456",
          "  arc 12.5 0 5 255 285 1 s1", "  arc 12.5 0 7 255 285 1 s1",
          "  seg 10.6883 -6.7615 11.2059 -4.8296 s1", "  seg 14.3117 -6.7615 13.7941 -4.8296 s1"},
         {{0, 0, 1}, {12.5, 12.5, 1}, {25, 0, 1}, {12.5, -12.5, 1}}},
        {4, 0, 0, "ring without surfaces",
         {seg(0, 0, 5.5, 0), seg(2.5, 0.8, 5.5, 0), seg(2.5, -0.8, 5.5, 0), circle(12.5, 0, 5),
          circle(12.5, 0, 7)},
         {{0, 0, 1}}},
        {4, -1, 0, "ring with a negative count", 
         {seg(0, 0, 5.5, 0), seg(2.5, 0.8, 5.5, 0), seg(2.5, -0.8, 5.5, 0), circle(12.5, 0, 5),
          circle(12.5, 0, 7)},
         {{0, 0, 1}}},
        {0, 3, 10, "no such form", {}, {}},
        {5, 3, 10, "no such form", {}, {}},
    };
}

TEST_F(DrawTest, EveryFormOfTheSlidingContactDrawsItAndItsHotPoints) {
    for (const SkolzCase& c : skolzCases()) {
        nextRow();
        const Lines got = drawn([&] { orvw2::DrawKontaktSkolz(c.form, c.n, c.s); });
        EXPECT_EQ(joinLines(got), joinLines(c.lines)) << "form " << c.form << " (" << c.what << ")";
        EXPECT_EQ(collected(), c.points) << "form " << c.form << " (" << c.what << ")";
    }
}

// ---- a picture of every contact symbol, for a person to look at

TEST_F(DrawTest, EveryKindAndEverySlidingFormIsWrittenAsAPicture) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(ORVW_BINARY_DIR) / "pictures" / "switching";
    fs::create_directories(dir);
    for (std::int32_t kind = 0; kind <= 20; ++kind) {
        nextRow();
        const std::int32_t t = kind == 20 ? 5 : (kind >= 11 && kind <= 14) || kind == 18 ? 3 : 1;
        Macro(1);
        orvw2::DrawKontakt(kind, t, 10);
        const std::uint32_t macro = EndObj();
        const fs::path out = dir / ("kontakt_kind" + std::to_string(kind) + ".svg");
        EXPECT_TRUE(plat::host::writeSvg(macro, out.string())) << kind;
        EXPECT_GT(fs::file_size(out), 0u) << kind;
    }
    for (std::int32_t form = 1; form <= 4; ++form) {
        nextRow();
        Macro(1);
        orvw2::DrawKontaktSkolz(form, 3, 10);
        const std::uint32_t macro = EndObj();
        const fs::path out = dir / ("kontakt_skolz" + std::to_string(form) + ".svg");
        EXPECT_TRUE(plat::host::writeSvg(macro, out.string())) << "form " << form;
        EXPECT_GT(fs::file_size(out), 0u) << "form " << form;
    }
}

}  // namespace
}  // namespace swdraw
