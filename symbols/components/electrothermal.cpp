// Catalogue 17, electrothermal devices. The furnaces and heaters are one body each with an
// extra line by subtype; the marks placed inside them are stroke lists, each ending with its
// reference point.
#include "components/electrothermal.h"

#include <array>
#include <cstdint>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/filled_parts.h"

namespace orvw2 {
namespace {

// clang-format off
// The furnace: the leads hang from the vault of radius 10 round (5, -15), which crosses x = 0
// and x = 10 at y = -6.34.
constexpr Stroke kFurnace[] = {
    seg(10, 0, 10, -6.34), seg(13, -9, 13, -25), seg(13, -25, -3, -25), seg(-3, -25, -3, -9),
    arcByPoint(5, -15, 10, -3, -9, 13, -9, -1), seg(0, -6.34, 0, 0),
};
constexpr Stroke kHeater[] = {
    seg(10, 0, 10, -5), seg(13, -5, 13, -21), seg(13, -21, -3, -21), seg(-3, -21, -3, -5),
    seg(-3, -5, 13, -5), seg(0, -5, 0, 0),
};

// The extra lines of subtypes 0 to 4.
constexpr Stroke kLine9[] = {seg(-3, -9, 13, -9)};
constexpr Stroke kLine21[] = {seg(-3, -21, 13, -21)};
constexpr Stroke kLine9Broken[] = {seg(-3, -9, 1, -9), seg(9, -9, 13, -9)};
constexpr Stroke kLine17[] = {seg(-3, -17, 13, -17)};
constexpr std::array<Strokes, 5> kExtraLines = {kLine9, kLine21, kLine9Broken, kLine9, kLine17};

constexpr Stroke kPins[] = {hotPoint(0, 0), hotPoint(10, 0)};

// ---- the marks

void drawFilledCircle(const Stroke& s, const DrawContext&) {
    DrawKrugZalityi(s.v[0]);
}
constexpr Stroke filledCircle(double x) {
    return callStroke(drawFilledCircle, x);
}

constexpr Stroke kReference = hotPoint(0, 0, kHotReference);

constexpr Stroke kResistance[] = {
    seg(-6, 0, -4, 0), seg(-4, -1.5, -4, 1.5), seg(-4, 1.5, 4, 1.5), seg(6, 0, 4, 0),
    seg(4, 1.5, 4, -1.5), seg(4, -1.5, -4, -1.5), kReference,
};
constexpr Stroke kMixed[] = {
    arcByPoint(0, -9.5, 13, -5, 3.5, 5, 3.5, -1), arcByPoint(0, 9.5, 13, 5, -3.5, -5, -3.5, -1),
    seg(-6, 0, -4, 0), seg(-4, -1.5, -4, 1.5), seg(-4, 1.5, 4, 1.5), seg(6, 0, 4, 0),
    seg(4, 1.5, 4, -1.5), seg(4, -1.5, -4, -1.5), kReference,
};
constexpr Stroke kArc[] = {
    seg(-6, 0, -2.5, 0), seg(6, 0, 2.5, 0), arcByPoint(0, -11, 13, -5, 2, 5, 2, -1),
    arcByPoint(0, 11, 13, 5, -2, -5, -2, -1), kReference,
};
constexpr Stroke kElectron[] = {
    seg(6, 0, 2.5, 0), seg(2.5, 2, 2.5, -2), seg(-6, 0, -3.5, 0), circle(-2.5, 0, 1), kReference,
};
constexpr Stroke kPlasma[] = {
    seg(-4.5, 2, -2.5, 0), seg(-2.5, 0, -4.5, -2), seg(6, 0, 2.5, 0), seg(2.5, 2, 2.5, -2),
    seg(-6, 0, -2.5, 0), kReference,
};
constexpr Stroke kHighFrequency[] = {
    seg(-6, 0, -2, 0), seg(-2, 0, -2, -6), seg(2, -6, 2, 0), seg(2, 0, 6, 0), kReference,
};
constexpr Stroke kInduction[] = {
    seg(-6, 0, -4, 0), arcByPoint(-2, 0, 2, -4, 0, 0, 0, -1), seg(6, 0, 4, 0),
    arcByPoint(2, 0, 2, 4, 0, 0, 0, 1), kReference,
};
constexpr Stroke kDielectric[] = {
    seg(-6, 0, -2.5, 0), seg(-2.5, 2.5, -2.5, -2.5), seg(-2.5, -1.5, 2.5, -1.5),
    seg(2.5, -2.5, 2.5, 2.5), seg(2.5, 1.5, -2.5, 1.5), seg(6, 0, 2.5, 0), kReference,
};
constexpr Stroke kUltrasonic[] = {
    arcByPoint(0, 0, 2, 1.41, 1.41, 1.41, -1.41, -1), arcByPoint(0, 0, 3.5, 2.47, -2.47, 2.47, 2.47, 1),
    arcByPoint(0, 0, 5, 3.54, 3.54, 3.54, -3.54, -1), kReference,
};
constexpr Stroke kInfrared[] = {
    seg(-1.76, 3.88, 3.88, -1.76), seg(2.327, 0.929, 3.88, -1.76), seg(3.88, -1.76, 1.191, -0.207),
    seg(-3.88, 1.76, 1.76, -3.88), seg(0.207, -1.191, 1.76, -3.88), seg(1.76, -3.88, -0.929, -2.327),
    textLine(3, 1, 0, 3.5, 1.0, "IR", 0), kReference,
};
constexpr Stroke kContinuous[] = {
    seg(-4, 0, 4, 0), seg(1, 0.8, 4, 0), seg(4, 0, 1, -0.8), kReference,
};
constexpr Stroke kMelting[] = {
    seg(-4, 0, 4, 0), arcByAngle(0, 5, 6.4, 218.66, 321.34, 1), kReference,
};
constexpr Stroke kSolid[] = {
    seg(-4, -1.5, -4, 1.5), seg(-4, 1.5, 4, 1.5), seg(4, 1.5, 4, -1.5), seg(4, -1.5, -4, -1.5),
    seg(-3, -1.5, 0, 1.5), seg(0, -1.5, 3, 1.5), kReference,
};
constexpr Stroke kLiquid[] = {
    arcByAngle(-2, 0, 2, 0, 180, -1), arcByAngle(2, 0, 2, 0, 180, -1), kReference,
};
constexpr Stroke kArtificial[] = {filledCircle(0), kReference};
constexpr Stroke kProtective[] = {filledCircle(-2.5), filledCircle(2.5), kReference};
constexpr Stroke kVacuum[] = {circle(0, 0, 1.5), kReference};
// clang-format on

constexpr std::array<Strokes, kSposobNagrevaSubtypes> kMarks = {
    kResistance, kMixed,      kArc,        kElectron,   kPlasma,     kHighFrequency,
    kInduction,  kDielectric, kUltrasonic, kInfrared,   kContinuous, kMelting,
    kSolid,      kLiquid,     kArtificial, kProtective, kVacuum,
};

constexpr double kFilledCircleRadius = 1.5;

void drawTerm(std::int32_t subtype, std::uint32_t, const char*) {
    DrawElektroterm(subtype);
}
void drawMark(std::int32_t subtype, std::uint32_t, const char*) {
    DrawSposobNagreva(static_cast<std::uint32_t>(subtype));
}

constexpr CreatorRow furnace(std::int32_t id, std::int32_t subtype) {
    return {.id = id, .flags = 0x400, .draw = drawTerm, .call = {.subtype = subtype}};
}
// A mark: no terminal, no turning, placed inside a furnace or heater (0x8000 among others).
constexpr CreatorRow mark(std::int32_t id, std::int32_t subtype, std::uint32_t flags = 0x11A054) {
    return {.id = id, .flags = flags, .draw = drawMark, .call = {.subtype = subtype}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    furnace(1701, 5),   // heater, general
    furnace(1702, 3),   // heater, direct heating
    furnace(1703, 4),   // heater, indirect heating
    furnace(1704, -1),  // furnace, general
    furnace(1705, 0),   // furnace, direct heating
    furnace(1706, 1),   // furnace, indirect heating
    furnace(1707, 2),   // electrothermal device
    mark(1708, 7),      // dielectric
    mark(1709, 2),      // arc
    mark(1710, 6),      // induction
    mark(1711, 9),      // infrared
    mark(1712, 4),      // plasma
    mark(1713, 1),      // mixed
    mark(1714, 0),      // resistance
    mark(1715, 5, 0x11A454),  // high-frequency current, drawn downwards
    mark(1716, 8),      // ultrasonic
    mark(1717, 3),      // electron
    mark(1718, 10),     // continuous mode
    mark(1719, 11),     // melting device
    mark(1720, 12),     // solid medium
    mark(1721, 13),     // liquid medium
    mark(1722, 14),     // artificial atmosphere
    mark(1723, 15),     // protective atmosphere
    mark(1724, 16),     // vacuum
};
// clang-format on

}  // namespace

void DrawElektroterm(std::int32_t subtype) {
    if (subtype >= 0 && subtype < static_cast<std::int32_t>(kExtraLines.size()))
        DrawStrokes(kExtraLines[static_cast<std::size_t>(subtype)]);
    DrawStrokes(subtype < 3 ? Strokes(kFurnace) : Strokes(kHeater));
    DrawStrokes(kPins);
}

void DrawSposobNagreva(std::uint32_t subtype) {
    if (subtype >= kMarks.size()) return;
    DrawStrokes(kMarks[subtype]);
}

void DrawKrugZalityi(double x) {
    const Stroke outline[] = {circle(x, 0, kFilledCircleRadius)};
    DrawStrokes(outline);
    DrawFilled(outline);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
