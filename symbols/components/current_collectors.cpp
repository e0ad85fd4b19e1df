// Catalogue 28, current collectors. Every element is one subtype of DrawTokosemnik, each a
// stroke list; the ring collector fills the strips of its two rings.
#include "components/current_collectors.h"

#include <array>
#include <cstdint>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/filled_parts.h"

namespace orvw2 {
namespace {

// clang-format off
constexpr Stroke kTrolley[] = {
    seg(-5, 8, 5, 8),                          // contact wire
    arcByPoint(0, 5, 3, -3, 5, 3, 5, -1),      // shoe
    seg(0, 8, 0, 0),                           // pole up to the wire
    hotPoint(0, 0),
};

constexpr Stroke kPantograph[] = {
    seg(2.5, 8, 12.5, 8), seg(4.5, 0, 3, 4.5), seg(3, 4.5, 7.5, 8), seg(7.5, 8, 12, 4.5),
    seg(12, 4.5, 10.5, 0), seg(15, 0, 0, 0),
    hotPoint(0, 0), hotPoint(15, 0),
};

constexpr Stroke kThirdRail[] = {
    seg(-3, 5, 3, 5), seg(-5, 8, 5, 8),
    arcByPoint(0, 5, 3, -3, 5, 3, 5, -1),
    seg(0, 5, 0, 0),                           // pole up to the shoe's base
    hotPoint(0, 0),
};

constexpr Stroke kRightStrip[] = {
    seg(15, -2, 15, 2), seg(15, 2, 13, 2), seg(13, 2, 13, -2), seg(13, -2, 15, -2),
};
constexpr Stroke kLeftStrip[] = {
    seg(5, -2, 5, 2), seg(5, 2, 7, 2), seg(7, 2, 7, -2), seg(7, -2, 5, -2),
};
constexpr Stroke kRing[] = {
    seg(20, 0, 15, 0),
    seg(15, -2, 15, 2), seg(13, -2, 13, 2), filled<kRightStrip>(),
    seg(15, 2, 5, 2),
    seg(5, -2, 5, 2), seg(7, -2, 7, 2), filled<kLeftStrip>(),
    seg(5, -2, 15, -2),
    seg(2, 0.8, 5, 0), seg(5, 0, 2, -0.8),    // brush arrow
    seg(5, 0, 0, 0),
    hotPoint(0, 0), hotPoint(20, 0),
};
// clang-format on

constexpr std::array<Strokes, kTokosemnikSubtypes> kDrawings = {kTrolley, kPantograph, kThirdRail,
                                                                kRing};

void draw(std::int32_t subtype, std::uint32_t, const char*) {
    DrawTokosemnik(static_cast<std::uint32_t>(subtype));
}

constexpr CreatorRow row(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id, .flags = flags, .draw = draw, .call = {.subtype = subtype}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    row(2801, 3, 0x0),    // ring
    row(2802, 1, 0x0),    // pantograph
    row(2803, 2, 0x200),  // third rail, drawn upwards
    row(2804, 0, 0x200),  // trolley, drawn upwards
};
// clang-format on

}  // namespace

void DrawTokosemnik(std::uint32_t subtype) {
    if (subtype >= kDrawings.size()) return;
    DrawStrokes(kDrawings[subtype]);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
