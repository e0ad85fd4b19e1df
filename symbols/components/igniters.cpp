// Catalogue 16, igniting devices. Every element is one subtype of DrawElektrozapal, each a
// stroke list; the two plugs fill or hatch a part of their body, the igniters stand on the
// shared filament.
#include "components/igniters.h"

#include <array>
#include <cstdint>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/filled_parts.h"

namespace orvw2 {
namespace {

void drawSpiral(const Stroke&, const DrawContext&) {
    DrawSpiralZapala();
}
constexpr Stroke kSpiral = callStroke(drawSpiral);

// clang-format off
constexpr Stroke kSpiralZapala[] = {
    seg(20, 0, 12, 0), seg(2.5, -2, 17.5, -2), seg(12, 2, 12, 0), seg(8, 0, 8, 2),
    arcByPoint(10, 2, 2, 8, 2, 12, 2, -1), seg(8, 0, 0, 0),
};

// ---- 0, spark plug: the body, its bottom 3 mm filled, the spark and the electrode

constexpr Stroke kPlugFoot[] = {
    seg(-2.5, -15, 2.5, -15), seg(2.5, -15, 2.5, -12), seg(2.5, -12, -2.5, -12),
    seg(-2.5, -12, -2.5, -15),
};
constexpr Stroke kSparkPlug[] = {
    seg(-2.5, -15, -2.5, -5), seg(-2.5, -5, 2.5, -5), seg(2.5, -5, 2.5, -15),
    seg(-2.5, -15, 2.5, -15), seg(-2.5, -12, 2.5, -12),
    filled<kPlugFoot>(),
    seg(-1.5, -6.5, 0, -9.5), seg(0, -9.5, 1.5, -6.5),
    seg(0, -9.5, 0, 0),
    hotPoint(0, 0),
};

// ---- 1, erosion plug: a hatched cap 5 by 3 mm on the spark plug

constexpr Stroke kCapBoundary[] = {
    seg(-2.5, -5, -2.5, -2), seg(-2.5, -2, 2.5, -2), seg(2.5, -2, 2.5, -5),
    seg(2.5, -5, -2.5, -5),
};
constexpr Stroke kErosionCap[] = {
    seg(-2.5, -5, -2.5, -2), seg(-2.5, -2, 2.5, -2), seg(2.5, -2, 2.5, -5),
    hatched<kCapBoundary>(1, 45, 1.5),
};

// ---- 2 and 3, igniters in their housing

constexpr Stroke kSingleIgniter[] = {
    seg(17.5, -2, 17.5, 6), seg(17.5, 6, 2.5, 6), seg(2.5, 6, 2.5, -2),
    kSpiral,
    hotPoint(0, 0), hotPoint(20, 0),
};
constexpr Stroke kDoubleIgniter[] = {
    seg(20, 5, 12, 5), seg(12, 7, 12, 5), seg(8, 5, 8, 7),
    arcByPoint(10, 7, 2, 8, 7, 12, 7, -1), seg(8, 5, 0, 5),      // upper filament
    seg(17.5, -2, 17.5, 11), seg(17.5, 11, 2.5, 11), seg(2.5, 11, 2.5, -2),  // housing
    kSpiral,
    hotPoint(0, 0), hotPoint(20, 0), hotPoint(0, 5), hotPoint(20, 5),
};

// ---- 4, heater

constexpr Stroke kHeater[] = {
    seg(0, 0, 0, 3), seg(4, 0, 4, 3), arcByAngle(2, 3, 2, 0, 180, 1),
    hotPoint(0, 0), hotPoint(4, 0),
};
// clang-format on

// A subtype: strokes drawn before the main list (the erosion plug's cap), then the list.
struct Drawing {
    Strokes before;
    Strokes strokes;
};

constexpr std::array<Drawing, kElektrozapalSubtypes> kDrawings = {{
    {{}, kSparkPlug},
    {kErosionCap, kSparkPlug},
    {{}, kSingleIgniter},
    {{}, kDoubleIgniter},
    {{}, kHeater},
}};

void draw(std::int32_t subtype, std::uint32_t, const char*) {
    DrawElektrozapal(static_cast<std::uint32_t>(subtype));
}

constexpr CreatorRow row(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id, .flags = flags, .draw = draw, .call = {.subtype = subtype}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    row(1601, 0, 0x400),  // spark plug, drawn downwards
    row(1602, 1, 0x400),  // erosion plug, drawn downwards
    row(1603, 2, 0x0),    // single-filament igniter
    row(1604, 3, 0x0),    // double-filament igniter
    row(1605, 4, 0x200),  // heater, drawn upwards
};
// clang-format on

}  // namespace

void DrawSpiralZapala() {
    DrawStrokes(kSpiralZapala);
}

void DrawElektrozapal(std::uint32_t subtype) {
    if (subtype >= kDrawings.size()) return;
    DrawStrokes(kDrawings[subtype].before);
    DrawStrokes(kDrawings[subtype].strokes);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
