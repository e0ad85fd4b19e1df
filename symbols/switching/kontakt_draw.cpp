// The contacts of the switching devices: the six base contacts, the actuator pieces put on
// them, the link between the first and the last contact of a group, the sliding contact and
// the whole contact symbols with their hot points. Every routine draws into the object that is
// open, in the current local system; none opens an object of its own except the filled areas,
// none pushes a matrix.
//
// The drawings are data: each routine keeps its strokes per contact group (open, closed,
// changeover) or per type in drawing order, and one loop draws them lowered by the contact's
// offset. The contact-function drawing measures the base contact's segments, so their order
// and direction are part of what these tables promise.
#include "switching/kontakt_draw.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "switching/kontakt_draw_parts.h"

namespace orvw2 {

namespace kontakt {

void drawLowered(Strokes strokes, double offset) {
    for (const Stroke& s : strokes) {
        const auto& v = s.v;
        switch (s.kind) {
            case StrokeKind::Segment:
                LineSeg(v[0], v[1] - offset, v[2], v[3] - offset, s.style);
                break;
            case StrokeKind::Circle:
                Circle(v[0], v[1] - offset, v[2], s.style);
                break;
            case StrokeKind::ArcAngle:
                ArcByAngle(v[0], v[1] - offset, v[2], v[3], v[4], s.dir, s.style);
                break;
            case StrokeKind::ArcPoint:
                ArcByPoint(v[0], v[1] - offset, v[2], v[3], v[4] - offset, v[5], v[6] - offset,
                           s.dir, s.style);
                break;
            case StrokeKind::HotPoint:
                HP_AddHotPoint(v[0], v[1] - offset, s.dir, nullptr, 0, nullptr);
                break;
            default:
                // Texts, junctions and calls are no part of the contact drawings.
                DrawStrokes(Strokes(&s, 1));
                break;
        }
    }
}

void addContactHotPoints(std::int32_t type, double offset) {
    HP_AddHotPoint(0, -offset, kHotPin, nullptr, 0, nullptr);
    HP_AddHotPoint(15, -offset, kHotPin, nullptr, 0, nullptr);
    if (type >= 5) HP_AddHotPoint(type == 5 ? 15 : 0, 6 - offset, kHotPin, nullptr, 0, nullptr);
}

}  // namespace kontakt

namespace {

using namespace kontakt;

constexpr std::int32_t kMain = kLineMain;
constexpr std::int32_t kThin = kLineThin;
constexpr std::int32_t kDashed = kLineDashed;

// The strokes of one thing per contact group.
struct ByGroup {
    Strokes open, closed, changeover;

    constexpr Strokes of(std::int32_t type) const {
        switch (groupOf(type)) {
            case Group::Open:
                return open;
            case Group::Closed:
                return closed;
            case Group::Changeover:
                return changeover;
            case Group::None:
                break;
        }
        return {};
    }
};

// ---- the base contact, per type long and shortened: S1 the lead, S2 the fixed contact, S3 the
// blade, then the stop of a closed contact or the second fixed contact of a changeover.

constexpr Stroke kLeadRight = seg(4.5, 0, 0, 0);
constexpr Stroke kLeadLeft = seg(15, 0, 10.5, 0);
constexpr Stroke kFixedRight = seg(15, 0, 10.5, 0), kFixedRightShort = seg(15, 0, 11.25, 0);
constexpr Stroke kFixedLeft = seg(4.5, 0, 0, 0), kFixedLeftShort = seg(3.75, 0, 0, 0);

constexpr Stroke kBase1[] = {kLeadRight, kFixedRight, seg(4.5, 0, 10.5, 3.46)};
constexpr Stroke kBase1s[] = {kLeadRight, kFixedRightShort, seg(4.5, 0, 10.5, 3.46)};
constexpr Stroke kBase2[] = {kLeadLeft, kFixedLeft, seg(4.5, 3.46, 10.5, 0)};
constexpr Stroke kBase2s[] = {kLeadLeft, kFixedLeftShort, seg(4.5, 3.46, 10.5, 0)};
constexpr Stroke kBase3[] = {kLeadRight, kFixedRight, seg(4.5, 0, 11.5, -4.04),
                             seg(10.5, -4, 10.5, 0)};
constexpr Stroke kBase3s[] = {kLeadRight, kFixedRightShort, seg(4.5, 0, 11.5, -4.04),
                              seg(10.5, -4, 10.5, 0)};
constexpr Stroke kBase4[] = {kLeadLeft, kFixedLeft, seg(3.5, -4.04, 10.5, 0), seg(4.5, -4, 4.5, 0)};
constexpr Stroke kBase4s[] = {kLeadLeft, kFixedLeftShort, seg(3.5, -4.04, 10.5, 0),
                              seg(4.5, -4, 4.5, 0)};
constexpr Stroke kBase5[] = {kLeadRight, kFixedRight, seg(4.5, 0, 11.5, 4.04),
                             seg(10.5, 2, 10.5, 6), seg(10.5, 6, 15, 6)};
constexpr Stroke kBase5s[] = {kLeadRight, kFixedRightShort, seg(4.5, 0, 11.5, 4.04),
                              seg(10.5, 3.25, 10.5, 6), seg(10.5, 6, 15, 6)};
constexpr Stroke kBase6[] = {kLeadLeft, kFixedLeft, seg(3.5, 4.04, 10.5, 0), seg(4.5, 2, 4.5, 6),
                             seg(4.5, 6, 0, 6)};
constexpr Stroke kBase6s[] = {kLeadLeft, kFixedLeftShort, seg(3.5, 4.04, 10.5, 0),
                              seg(4.5, 3.25, 4.5, 6), seg(4.5, 6, 0, 6)};
// A type outside 1..6: the leads of a left contact and no blade.
constexpr Stroke kBaseOther[] = {kLeadLeft, kFixedLeft};
constexpr Stroke kBaseOthers[] = {kLeadLeft, kFixedLeftShort};

struct BaseRow {
    Strokes full, shortened;
};
constexpr BaseRow kBase[] = {{kBaseOther, kBaseOthers}, {kBase1, kBase1s}, {kBase2, kBase2s},
                             {kBase3, kBase3s},         {kBase4, kBase4s}, {kBase5, kBase5s},
                             {kBase6, kBase6s}};

// ---- the rods from the blade to an actuator bar: at x 6.75 and 8.25 from the blade's height
// there up to the bar of the group.

constexpr std::array<Stroke, 2> tyaga(double a, double b, double top) {
    return {seg(6.75, a, 6.75, top, kThin), seg(8.25, b, 8.25, top, kThin)};
}
// The blade's heights at x 6.75 and 8.25, per type (index 0: a type without a blade).
struct BladeHeights {
    double a, b;
};
// clang-format off
constexpr BladeHeights kBladeAt[] = {{0, 0},       {1.3, 2.16},   {2.16, 1.3}, {-1.3, -2.16},
                                     {-2.16, -1.3}, {1.3, 2.16}, {2.16, 1.3}};
// clang-format on
// clang-format off
constexpr std::array<Stroke, 2> kTyaga[] = {
    {},
    tyaga(1.3, 2.16, 7.0),   tyaga(2.16, 1.3, 7.0),    // open
    tyaga(-1.3, -2.16, 5.0), tyaga(-2.16, -1.3, 5.0),  // closed
    tyaga(1.3, 2.16, 9.0),   tyaga(2.16, 1.3, 9.0),    // changeover
};
// clang-format on

constexpr BladeHeights bladeAt(std::int32_t type) {
    return type >= 1 && type <= 6 ? kBladeAt[type] : kBladeAt[0];
}

// ---- the delay arcs (radius 2.61 over the rods)

constexpr Stroke kSrabOpen[] = {arcByPoint(7.5, 4.5, 2.61, 5, 5.25, 10, 5.25, -1)};
constexpr Stroke kSrabClosed[] = {arcByPoint(7.5, 2.5, 2.61, 5, 3.25, 10, 3.25, -1)};
constexpr Stroke kSrabChangeover[] = {arcByPoint(7.5, 6.5, 2.61, 5, 7.25, 10, 7.25, -1)};
constexpr ByGroup kSrab{kSrabOpen, kSrabClosed, kSrabChangeover};

constexpr Stroke kVozvrOpen[] = {arcByPoint(7.5, 9.5, 2.61, 5, 8.75, 10, 8.75, 1)};
constexpr Stroke kVozvrClosed[] = {arcByPoint(7.5, 7.5, 2.61, 5, 6.75, 10, 6.75, 1)};
constexpr Stroke kVozvrChangeover[] = {arcByPoint(7.5, 11.5, 2.61, 5, 10.75, 10, 10.75, 1)};
constexpr ByGroup kVozvr{kVozvrOpen, kVozvrClosed, kVozvrChangeover};

// ---- the push button without latching: bar, legs, rod

constexpr std::array<Stroke, 6> knopka(double bar, double legEnd, double r1, double r2, double r3,
                                       double r4, double r5, double r6) {
    // clang-format off
    return {seg(4.5, bar, 10.5, bar), seg(4.5, bar, 4.5, legEnd), seg(10.5, bar, 10.5, legEnd),
            rod(r1, r2),              rod(r3, r4),                rod(r5, r6)};
    // clang-format on
}
constexpr auto kBezFiksOpen = knopka(8, 6, 8, 6.5, 5.5, 4.0, 3.0, 1.73);
constexpr auto kBezFiksClosed = knopka(5, 3, 5.0, 3.5, 2.0, 0.5, -1.0, -1.73);
constexpr auto kBezFiksChangeover = knopka(10, 8, 10, 8.5, 7.0, 5.5, 4.0, 1.73);
constexpr ByGroup kBezFiks{kBezFiksOpen, kBezFiksClosed, kBezFiksChangeover};

// ---- the button with latching: bar, legs from `legTop`, rod (its lowest piece from `low`),
// the latch

constexpr std::array<Stroke, 9> fiksOpen(double legTop, double low) {
    // clang-format off
    return {seg(4.5, 12, 10.5, 12),   seg(4.5, legTop, 4.5, 10),     seg(10.5, legTop, 10.5, 10),
            rod(10.5, 12),            rod(8.0, 9.0),                 rod(4.5, 5.5),
            rod(low, 3.0),            seg(7.5, 5.5, 4.5, 6.75, kThin), seg(7.5, 8, 4.5, 6.75, kThin)};
    // clang-format on
}
constexpr std::array<Stroke, 9> fiksClosed(double legTop, double low) {
    // clang-format off
    return {seg(4.5, 8, 10.5, 8),     seg(4.5, legTop, 4.5, 6),      seg(10.5, legTop, 10.5, 6),
            rod(low, -1.0),           rod(0.5, 1.5),                 rod(4.0, 5.0),
            rod(6.5, 8.0),            seg(7.5, 4, 4.5, 2.75, kThin), seg(7.5, 1.5, 4.5, 2.75, kThin)};
    // clang-format on
}
constexpr auto kNezavOpen = fiksOpen(12, 1.73), kNezavOpenTall = fiksOpen(14, 1.73);
constexpr auto kNezavClosed = fiksClosed(8, -1.73), kNezavClosedTall = fiksClosed(10, -1.73);
constexpr ByGroup kNezav{kNezavOpen, kNezavClosed, kNezavOpen};
constexpr ByGroup kNezavTall{kNezavOpenTall, kNezavClosedTall, kNezavOpenTall};

// The dependent latching: the rod reaches down to the return button, which hangs below.
constexpr auto kZavisOpen = fiksOpen(12, 0.0);
constexpr auto kZavisClosed = fiksClosed(8, -4.0);
constexpr Stroke kReturnOpen[] = {seg(4.5, -6, 10.5, -6), seg(4.5, -6, 4.5, -4),
                                  seg(10.5, -6, 10.5, -4), rod(-6.0, -4.5), rod(-3.0, -1.5)};
constexpr Stroke kReturnClosed[] = {seg(4.5, -10, 10.5, -10), seg(4.5, -8, 4.5, -10),
                                    seg(10.5, -8, 10.5, -10), rod(-10.0, -8.5), rod(-7.0, -5.5)};
constexpr ByGroup kZavis{kZavisOpen, kZavisClosed, kZavisOpen};
constexpr ByGroup kZavisReturn{kReturnOpen, kReturnClosed, kReturnOpen};

// ---- the circles of radius 0.75 at the contact points (room for them is what the shortened
// contact leaves), per type: the buttons draw the upper one of a changeover first, the toggle
// the lower one.

constexpr Stroke kRing1[] = {circle(10.5, 0, 0.75)}, kRing2[] = {circle(4.5, 0, 0.75)};
constexpr Stroke kRing3[] = {circle(10.5, -4.75, 0.75)}, kRing4[] = {circle(4.5, -4.75, 0.75)};
constexpr Stroke kRing5[] = {circle(10.5, 2.5, 0.75), circle(10.5, 0, 0.75)};
constexpr Stroke kRing6[] = {circle(4.5, 2.5, 0.75), circle(4.5, 0, 0.75)};
constexpr Stroke kRing5t[] = {circle(10.5, 0, 0.75), circle(10.5, 2.5, 0.75)};
constexpr Stroke kRing6t[] = {circle(4.5, 0, 0.75), circle(4.5, 2.5, 0.75)};
constexpr Strokes kButtonRings[] = {{}, kRing1, kRing2, kRing3, kRing4, kRing5, kRing6};
constexpr Strokes kToggleRings[] = {{}, kRing1, kRing2, kRing3, kRing4, kRing5t, kRing6t};

Strokes ofType(const Strokes (&table)[7], std::int32_t type) {
    return type >= 1 && type <= 6 ? table[type] : Strokes{};
}

// ---- the toggle's bar, the mechanical action's circle and rod, the reed envelope

constexpr Stroke kTumblerOpen[] = {seg(4.5, 7, 10.5, 7)};
constexpr Stroke kTumblerClosed[] = {seg(4.5, 5, 10.5, 5)};
constexpr Stroke kTumblerChangeover[] = {seg(4.5, 9, 10.5, 9)};
constexpr ByGroup kTumbler{kTumblerOpen, kTumblerClosed, kTumblerChangeover};

constexpr Stroke kMehOpen[] = {circle(7.5, 8.75, 0.75), rod(8.0, 6.5), rod(5.5, 4.0),
                               rod(3.0, 1.73)};
constexpr Stroke kMehClosed[] = {circle(7.5, 5.75, 0.75), rod(5.0, 3.5), rod(2.0, 0.5),
                                 rod(-1.0, -1.73)};
constexpr Stroke kMehChangeover[] = {circle(7.5, 9.75, 0.75), rod(9.0, 7.5), rod(6.0, 4.5),
                                     rod(3.0, 1.73)};
constexpr ByGroup kMeh{kMehOpen, kMehClosed, kMehChangeover};

constexpr std::array<Stroke, 4> envelope(double yc) {
    return {arcByPoint(5, yc, 5, 5, yc - 5, 5, yc + 5, -1),
            arcByPoint(10, yc, 5, 10, yc - 5, 10, yc + 5, 1), seg(5, yc - 5, 10, yc - 5),
            seg(5, yc + 5, 10, yc + 5)};
}
constexpr auto kGerkon = envelope(0), kGerkonChangeover = envelope(2.5);
constexpr ByGroup kGerkonEnvelope{kGerkon, kGerkon, kGerkonChangeover};

// ---- the telephone buttons' marks at the free end of the blade, per type

constexpr Stroke kHook1[] = {seg(10.5, 3.46, 10.5, 4.96), seg(10.5, 4.96, 11.8, 4.21)};
constexpr Stroke kHook2[] = {seg(4.5, 3.46, 4.5, 4.96), seg(4.5, 4.96, 3.2, 4.21)};
constexpr Stroke kHook3[] = {seg(11.5, -4.04, 12.8, -3.29), seg(12.8, -3.29, 12.8, -4.79)};
constexpr Stroke kHook4[] = {seg(3.5, -4.04, 2.2, -3.29), seg(2.2, -3.29, 2.2, -4.79)};
constexpr Stroke kHook5[] = {seg(11.5, 4.04, 11.5, 5.54), seg(11.5, 5.54, 12.8, 4.79)};
constexpr Stroke kHook6[] = {seg(3.5, 4.04, 3.5, 5.54), seg(3.5, 5.54, 2.2, 4.79)};
constexpr Strokes kHooks[] = {{}, kHook1, kHook2, kHook3, kHook4, kHook5, kHook6};

constexpr std::array<Stroke, 3> polyline(double x0, double y0, double x1, double y1, double x2,
                                         double y2, double x3, double y3) {
    return {seg(x0, y0, x1, y1), seg(x1, y1, x2, y2), seg(x2, y2, x3, y3)};
}
constexpr auto kLatch1 = polyline(10.5, 3.46, 10.558, 4.36, 11.424, 4.86, 12.232, 4.46);
constexpr auto kLatch2 = polyline(4.5, 3.46, 4.442, 4.36, 3.576, 4.86, 2.768, 4.46);
constexpr auto kLatch3 = polyline(11.5, -4.04, 12.308, -3.64, 13.174, -4.14, 13.232, -5.04);
constexpr auto kLatch4 = polyline(3.5, -4.04, 2.692, -3.64, 1.826, -4.14, 1.768, -5.04);
constexpr auto kLatch5 = polyline(11.5, 4.04, 11.558, 4.94, 12.424, 5.44, 13.232, 5.04);
constexpr auto kLatch6 = polyline(3.5, 4.04, 3.442, 4.94, 2.576, 5.44, 1.768, 5.04);
constexpr Strokes kLatches[] = {{}, kLatch1, kLatch2, kLatch3, kLatch4, kLatch5, kLatch6};

void draw(Strokes strokes) {
    drawLowered(strokes, 0.0);
}

// The base contact of an actuator drawn "with contact": long, or shortened (for the circles at
// its contact points) except for the closed types.
void baseContactOf(std::int32_t type, bool shortenedUnlessClosed) {
    DrawKontaktBazov(type, shortenedUnlessClosed && !isClosed(type) ? 1 : 0, 0.0);
}

void delay(std::int32_t type, std::int32_t withContact, std::initializer_list<ByGroup> arcs) {
    for (const ByGroup& arc : arcs) draw(arc.of(type));
    DrawTyagaKontakta(type);
    if (withContact == 1) baseContactOf(type, false);
}

}  // namespace

void DrawKontaktBazov(std::int32_t type, std::int32_t shortened, double offset) {
    const BaseRow& row = kBase[type >= 1 && type <= 6 ? type : 0];
    drawLowered(shortened ? row.shortened : row.full, offset);
}

void DrawTyagaKontakta(std::int32_t type) {
    if (type >= 1 && type <= 6) draw(kTyaga[type]);
}

void DrawSvyazKontaktov(std::int32_t dashed, std::int32_t typeFirst, std::int32_t typeLast,
                        double yLast) {
    if (dashed == 1) {
        const double y1 = isClosed(typeFirst) ? -1.73 : 1.73;
        const double y2 = yLast + (isClosed(typeLast) ? -1.73 : 1.73);
        LineSeg(7.5, y1, 7.5, y2, kDashed);
        return;
    }
    const BladeHeights first = bladeAt(typeFirst), last = bladeAt(typeLast);
    LineSeg(6.75, first.a, 6.75, yLast + last.a, kMain);
    LineSeg(8.25, first.b, 8.25, yLast + last.b, kMain);
}

void DrawZaderzhkaSrab(std::int32_t type, std::int32_t withContact) {
    delay(type, withContact, {kSrab});
}

void DrawZaderzhkaVozvr(std::int32_t type, std::int32_t withContact) {
    delay(type, withContact, {kVozvr});
}

void DrawZaderzhkaSrabVozvr(std::int32_t type, std::int32_t withContact) {
    delay(type, withContact, {kVozvr, kSrab});
}

void DrawKnopkaBezFiks(std::int32_t type, std::int32_t withContact) {
    draw(kBezFiks.of(type));
    if (withContact == 1) baseContactOf(type, false);
}

void DrawKnopkaNezavFiks(std::int32_t type, std::int32_t withContact, std::int32_t tall) {
    draw((tall == 1 ? kNezavTall : kNezav).of(type));
    if (withContact == 1) {
        draw(ofType(kButtonRings, type));
        baseContactOf(type, true);
    }
}

void DrawKnopkaZavisFiks(std::int32_t type) {
    draw(kZavis.of(type));
    draw(kZavisReturn.of(type));
    draw(ofType(kButtonRings, type));
    baseContactOf(type, true);
}

void DrawTumbler(std::int32_t type, std::int32_t withContact) {
    draw(kTumbler.of(type));
    if (withContact == 1) draw(ofType(kToggleRings, type));
    DrawTyagaKontakta(type);
    if (withContact == 1) baseContactOf(type, true);
}

void DrawMehVozdeistvie(std::int32_t type, std::int32_t withContact) {
    draw(kMeh.of(type));
    if (withContact == 1) baseContactOf(type, false);
}

void DrawGerkon(std::int32_t type) {
    draw(kGerkonEnvelope.of(type));
    baseContactOf(type, false);
}

void DrawKnopkaTelefBezFiks(std::int32_t type) {
    draw(ofType(kHooks, type));
    baseContactOf(type, false);
}

void DrawKnopkaTelefFiks(std::int32_t type) {
    draw(ofType(kLatches, type));
    baseContactOf(type, false);
}

// ---- the sliding contact

namespace {

// clang-format off
constexpr Stroke kSkolzLinear[] = {
    seg(-5, 5, 15, 5),                                      // track
    seg(10, 10, 10, 5), seg(9.2, 8, 10, 5), seg(10, 5, 10.8, 8),  // slider with its arrow
    seg(0, 5, 0, 0),                                        // lead
    hotPoint(0, 0), hotPoint(10, 10)};
// clang-format on

// clang-format off
constexpr Stroke kSkolzRing[] = {
    seg(2, 0.8, 5, 0), seg(5, 0, 2, -0.8),  // arrow
    seg(20, 0, 15, 0), circle(10, 0, 5), seg(5, 0, 0, 0), hotPoint(0, 0), hotPoint(20, 0)};
// clang-format on

// clang-format off
constexpr Stroke kSkolzRingHead[] = {
    seg(0, 0, 5.5, 0), seg(2.5, 0.8, 5.5, 0), seg(2.5, -0.8, 5.5, 0),  // lead with its arrow
    circle(12.5, 0, 5), circle(12.5, 0, 7), hotPoint(0, 0)};
// clang-format on

// The ring's centre and the radii of its surfaces and of their leads' outer ends.
constexpr double kRingX = 12.5, kRingInner = 5, kRingOuter = 7, kRingLead = 12.5;
// Half the angle a surface of the ring covers.
constexpr double kSurfaceHalf = 15;

void fillOutline(std::initializer_list<std::array<double, 4>> sides) {
    for (const auto& s : sides) LineSeg(s[0], s[1], s[2], s[3], kMain);
}

// The linear contact over n surfaces: two rails, the slider, and each surface a filled block
// between the rails with its lead.
void skolzLinearMany(std::int32_t n, double s) {
    const double end = (n - 1) * s + 2;
    LineSeg(-2, 3, end, 3, kMain);
    LineSeg(-2, 5, end, 5, kMain);
    LineSeg(0, 5, 0, 10, kMain);
    LineSeg(0, 5, -0.8, 8, kMain);
    LineSeg(0, 5, 0.8, 8, kMain);
    HP_AddHotPoint(0, 10, kHotPin, nullptr, 0, nullptr);
    for (std::int32_t i = 0; i < n; ++i) {
        const double x = i * s;
        LineSeg(x, 0, x, 3, kMain);
        LineSeg(x - 2, 3, x - 2, 5, kMain);
        LineSeg(x + 2, 3, x + 2, 5, kMain);
        lbColouring(GetSysLineColor(kMain));
        fillOutline({{x - 2, 3, x - 2, 5},
                     {x - 2, 5, x + 2, 5},
                     {x + 2, 5, x + 2, 3},
                     {x + 2, 3, x - 2, 3}});
        EndObj();
        HP_AddHotPoint(x, 0, kHotPin, nullptr, 0, nullptr);
    }
}

// The ring over n surfaces: the surfaces are spread evenly round the ring, the side at 180
// degrees where the arrow comes in left free; each is a filled sector between the two circles
// with a radial lead outwards.
void skolzRingMany(std::int32_t n) {
    draw(kSkolzRingHead);
    if (n <= 0) return;
    const double d = 360.0 / (n + 1);
    auto at = [](double r, double a) {
        return std::array<double, 2>{kRingX + r * CosD(a), r * SinD(a)};
    };
    auto radial = [&](double a) {
        const auto p = at(kRingOuter, a), q = at(kRingInner, a);
        LineSeg(p[0], p[1], q[0], q[1], kMain);
    };
    for (std::int32_t i = 1; i <= n; ++i) {
        const double a = 180 - i * d;
        const auto lead = at(kRingLead, a), foot = at(kRingOuter, a);
        LineSeg(lead[0], lead[1], foot[0], foot[1], kMain);
        HP_AddHotPoint(lead[0], lead[1], kHotPin, nullptr, 0, nullptr);
        radial(a - kSurfaceHalf);
        radial(a + kSurfaceHalf);
        lbColouring(GetSysLineColor(kMain));
        ArcByAngle(kRingX, 0, kRingInner, a - kSurfaceHalf, a + kSurfaceHalf, 1, kMain);
        ArcByAngle(kRingX, 0, kRingOuter, a - kSurfaceHalf, a + kSurfaceHalf, 1, kMain);
        radial(a - kSurfaceHalf);
        radial(a + kSurfaceHalf);
        EndObj();
    }
}

}  // namespace

void DrawKontaktSkolz(std::int32_t form, std::int32_t count, double step) {
    switch (form) {
        case 1:
            draw(kSkolzLinear);
            break;
        case 2:
            skolzLinearMany(count, step);
            break;
        case 3:
            draw(kSkolzRing);
            break;
        case 4:
            skolzRingMany(count);
            break;
        default:
            break;
    }
}

// ---- the whole contact symbols

namespace {

// The kinds that draw one contact through an actuator routine.
void kindContact(std::int32_t t, double) {
    DrawKontaktBazov(t, 0, 0.0);
}
void kindSrab(std::int32_t t, double) {
    DrawZaderzhkaSrab(t, 1);
}
void kindVozvr(std::int32_t t, double) {
    DrawZaderzhkaVozvr(t, 1);
}
void kindSrabVozvr(std::int32_t t, double) {
    DrawZaderzhkaSrabVozvr(t, 1);
}
void kindBezFiks(std::int32_t t, double) {
    DrawKnopkaBezFiks(t, 1);
}
void kindNezavFiks(std::int32_t t, double) {
    DrawKnopkaNezavFiks(t, 1, 0);
}
void kindZavisFiks(std::int32_t t, double) {
    DrawKnopkaZavisFiks(t);
}
void kindTumbler(std::int32_t t, double) {
    DrawTumbler(t, 1);
}
void kindMeh(std::int32_t t, double) {
    DrawMehVozdeistvie(t, 1);
}
void kindGerkon(std::int32_t t, double) {
    DrawGerkon(t);
}
void kindTelefFiks(std::int32_t t, double) {
    DrawKnopkaTelefFiks(t);
}
void kindTelefBezFiks(std::int32_t t, double) {
    DrawKnopkaTelefBezFiks(t);
}

// The multi-position switch: the moving contact, the bar over the n positions with their
// outputs, the lead last. Make before break adds the bridge first.
void kindMnogopoz(std::int32_t n, double s) {
    LineSeg(5, 2.5, 5, 7.5, kMain);
    LineSeg(0, 5, (n - 1) * s + 7.5, 5, kMain);
    for (std::int32_t i = 0; i < n; ++i) LineSeg(5 + i * s, 10, 5 + i * s, 15, kMain);
    LineSeg(0, 5, 0, 0, kMain);
    HP_AddHotPoint(0, 0, kHotPin, nullptr, 0, nullptr);
    for (std::int32_t i = 0; i < n; ++i)
        HP_AddHotPoint(5 + i * s, 15, kHotPin, nullptr, 0, nullptr);
}
void kindMnogopozMake(std::int32_t n, double s) {
    LineSeg(2.5, 7.5, 7.5, 7.5, kMain);
    kindMnogopoz(n, s);
}

// The circuit breaker: its release mark, the double-line link, then n contacts of one type
// `s` apart, each with both leads as pins.
constexpr Stroke kReleaseRight[] = {seg(6.5, 1.15, 5.5, 2.88), seg(8.5, 2.31, 7.5, 4.04),
                                    seg(5.5, 2.88, 7.5, 4.04)};
constexpr Stroke kReleaseLeft[] = {seg(8.5, 1.15, 9.5, 2.88), seg(6.5, 2.31, 7.5, 4.04),
                                   seg(9.5, 2.88, 7.5, 4.04)};
void avtomat(Strokes release, std::int32_t type, std::int32_t n, double s) {
    draw(release);
    if (n > 1) DrawSvyazKontaktov(0, type, type, -(n - 1) * s);
    for (std::int32_t i = 0; i < n; ++i) DrawKontaktBazov(type, 0, i * s);
    for (std::int32_t i = 0; i < n; ++i) {
        HP_AddHotPoint(0, -i * s, kHotPin, nullptr, 0, nullptr);
        HP_AddHotPoint(15, -i * s, kHotPin, nullptr, 0, nullptr);
    }
}
void kindAvtomatRight(std::int32_t n, double s) {
    avtomat(kReleaseRight, 1, n, s);
}
void kindAvtomatLeft(std::int32_t n, double s) {
    avtomat(kReleaseLeft, 2, n, s);
}

// The contact with double closure: the second closing path, per type 1..4, and its pin.
constexpr Stroke kDouble1[] = {seg(8, 0.6, 8, -5), seg(8, -5, 15, -5), seg(10.5, 0, 10.5, 2),
                               hotPoint(15, -5)};
constexpr Stroke kDouble2[] = {seg(7, 0.6, 7, -5), seg(7, -5, 0, -5), seg(4.5, 0, 4.5, 2),
                               hotPoint(0, -5)};
constexpr Stroke kDouble3[] = {seg(8, -4, 8, 5), seg(8, 5, 15, 5), hotPoint(15, 5)};
constexpr Stroke kDouble4[] = {seg(7, -4, 7, 5), seg(7, 5, 0, 5), hotPoint(0, 5)};
constexpr Strokes kDouble[] = {{}, kDouble1, kDouble2, kDouble3, kDouble4};
void kindDouble(std::int32_t t, double) {
    DrawKontaktBazov(t, 0, 0.0);
    const Strokes path = t >= 1 && t <= 4 ? kDouble[t] : Strokes{};
    // The drawing of the path first, then the leads' pins, then the path's own pin.
    for (const Stroke& st : path)
        if (st.kind != StrokeKind::HotPoint) draw(Strokes(&st, 1));
    HP_AddHotPoint(0, 0, kHotPin, nullptr, 0, nullptr);
    HP_AddHotPoint(15, 0, kHotPin, nullptr, 0, nullptr);
    for (const Stroke& st : path)
        if (st.kind == StrokeKind::HotPoint) draw(Strokes(&st, 1));
}

// The switch of independent circuits: n contacts `s` apart under one dashed drive.
void kindNezavCepei(std::int32_t n, double s) {
    LineSeg(0, 5.5, 0, 9.5, kMain);
    LineSeg(0, 7.5, (n - 1) * s, 7.5, kDashed);
    for (std::int32_t i = 0; i < n; ++i) {
        LineSeg(i * s, 0, i * s, 4, kMain);
        LineSeg(i * s, 11, i * s, 15, kMain);
    }
    for (std::int32_t i = 0; i < n; ++i) {
        HP_AddHotPoint(i * s, 0, kHotPin, nullptr, 0, nullptr);
        HP_AddHotPoint(i * s, 15, kHotPin, nullptr, 0, nullptr);
    }
}

// The changeover without break: the bridge at the changeover's free end.
constexpr Stroke kBridgeRight[] = {seg(11.93, 4.29, 11.5, 4.04), seg(12.43, 3.42, 11.43, 5.16)};
constexpr Stroke kBridgeLeft[] = {seg(3.5, 4.04, 3.07, 4.29), seg(2.57, 3.42, 3.57, 5.16)};
void kindBezRazryva(std::int32_t t, double) {
    DrawKontaktBazov(t, 0, 0.0);
    draw(t == 5 ? Strokes(kBridgeRight) : Strokes(kBridgeLeft));
    HP_AddHotPoint(0, 0, kHotPin, nullptr, 0, nullptr);
    HP_AddHotPoint(15, 0, kHotPin, nullptr, 0, nullptr);
    HP_AddHotPoint(t == 5 ? 15 : 0, 6, kHotPin, nullptr, 0, nullptr);
}

// The toggle with a middle position and the switch with complex commutation: fixed drawings.
// clang-format off
constexpr Stroke kSrednPoloz[] = {
    seg(15, 3, 9, 3),      seg(9, -3, 15, -3), seg(10, 0, 4.75, 0), circle(4, 0, 0.75),
    seg(3.25, 0, 0, 0),    hotPoint(0, 0),     hotPoint(15, 3),     hotPoint(15, -3)};
// clang-format on
// clang-format off
constexpr Stroke kSlozhnKommut[] = {
    seg(0, 0, 0, 15),  seg(0, 15, 20, 15), seg(20, 15, 20, 0),  seg(20, 0, 0, 0),
    seg(5, 6, 15, 6),  seg(5, 6, 5, 2),    seg(7, 13, 7, 9),    seg(7, 4.5, 7, 7.5),
    hotPoint(0, 0, kHotReference),  hotPoint(0, 15, kHotReference),
    hotPoint(20, 15, kHotReference), hotPoint(20, 0, kHotReference)};
// clang-format on

// One kind: its fixed strokes (with their hot points), the routine of its own, and whether the
// contact's standard hot points follow.
struct KindRow {
    Strokes fixed;
    void (*draw)(std::int32_t t, double s);
    bool standardHotPoints;
};

// clang-format off
constexpr KindRow kKinds[] = {
    {{}, kindContact, true},       {{}, kindSrab, true},          {{}, kindVozvr, true},
    {{}, kindSrabVozvr, true},     {{}, kindBezFiks, true},       {{}, kindNezavFiks, true},
    {{}, kindZavisFiks, true},     {{}, kindTumbler, true},       {{}, kindMeh, true},
    {{}, kindGerkon, true},        {kSrednPoloz, nullptr, false}, {{}, kindMnogopoz, false},
    {{}, kindMnogopozMake, false}, {{}, kindAvtomatRight, false}, {{}, kindAvtomatLeft, false},
    {{}, kindTelefFiks, true},     {{}, kindTelefBezFiks, true},  {{}, kindDouble, false},
    {{}, kindNezavCepei, false},   {kSlozhnKommut, nullptr, false}, {{}, kindBezRazryva, false},
};
// clang-format on
static_assert(std::size(kKinds) == 21);

}  // namespace

void DrawKontakt(std::int32_t kind, std::int32_t typeOrCount, double step) {
    if (kind < 0 || kind >= static_cast<std::int32_t>(std::size(kKinds))) return;
    const KindRow& row = kKinds[kind];
    draw(row.fixed);
    if (row.draw) row.draw(typeOrCount, step);
    if (row.standardHotPoints) addContactHotPoints(typeOrCount, 0.0);
}

}  // namespace orvw2
