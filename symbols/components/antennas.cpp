// Catalogue 34, antennas and radio stations. Every element is one subtype of DrawAntenna, each
// a stroke list ending with its hot points; a few subtypes draw strokes of their own before
// those of another (the symmetric antenna on the asymmetric one, the balanced frame on the
// frame, the shunt corner antenna on the dipole).
#include "components/antennas.h"

#include <array>
#include <cstdint>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/filled_parts.h"
#include "orvw2_ids.h"

namespace orvw2 {
namespace {

constexpr Stroke hot(double x, double y, std::int32_t type = kHotPin) {
    return hotPoint(x, y, type);
}

// clang-format off
// 1, asymmetric antenna; the symmetric one (0) draws its two feed lines before these strokes.
constexpr Stroke kAsymmetricStrokes[] = {
    seg(-2, 7.5, 0, 4.5), seg(0, 4.5, 2, 7.5), seg(0, 7.5, 0, 0),
};
constexpr Stroke kSymmetricFeed[] = {seg(-2, -5, -2, 0), seg(-2, 0, 2, 0), seg(2, 0, 2, -5)};
constexpr Stroke kCentreNumbered[] = {hot(0, 0, kHotNumbered)};
constexpr Stroke kFeedPin[] = {hot(0, 0)};

// 2, asymmetric vibrator: the rod 0.6 by 7 mm, outlined and filled.
constexpr Stroke kRod[] = {
    seg(0.3, 3, -0.3, 3), seg(-0.3, 3, -0.3, 10), seg(-0.3, 10, 0.3, 10), seg(0.3, 10, 0.3, 3),
};
constexpr Stroke kVibrator[] = {
    seg(0, 0, 0, 3),
    seg(0.3, 3, -0.3, 3), seg(-0.3, 3, -0.3, 10), seg(-0.3, 10, 0.3, 10), seg(0.3, 10, 0.3, 3),
    filled<kRod>(),
    hot(0, 0),
};

// 3, ferrite antenna
constexpr Stroke kFerrite[] = {
    seg(4, 15, 6, 12), seg(6, 12, 8, 15), seg(6, 15, 6, 8),          // arrow
    seg(0, 6.5, 12, 6.5),                                            // core
    arcByPoint(2, 3, 2, 0, 3, 4, 3, -1), arcByPoint(6, 3, 2, 4, 3, 8, 3, -1),
    arcByPoint(10, 3, 2, 8, 3, 12, 3, -1),                           // winding
    seg(12, 3, 12, 0), seg(0, 3, 0, 0),                              // leads
    hot(0, 0), hot(12, 0),
};

constexpr Stroke kCounterpoise[] = {
    seg(0, 0, 0, -5), seg(-3, -5, 3, -5), seg(-6, -6.5, 6, -6.5), hot(0, 0),
};
constexpr Stroke kTShaped[] = {seg(0, 0, 0, 5), seg(-6, 5, 6, 5), hot(0, 0)};
constexpr Stroke kGShaped[] = {seg(0, 0, 0, 5), seg(0, 5, 12, 5), hot(0, 0)};
constexpr Stroke kInclined[] = {seg(0, 0, 0, 5), seg(0, 5, 12, 10), hot(0, 0)};
constexpr Stroke kUmbrella[] = {seg(0, 0, 0, 5), seg(0, 5, -6, 1), seg(0, 5, 6, 1), hot(0, 0)};
constexpr Stroke kPassive[] = {seg(0, 0, 0, 5), seg(-6, 9, 6, 1), hot(0, 0)};
constexpr Stroke kTurnstile[] = {
    seg(0, 0, 0, 5), seg(-6, 9, 6, 1), seg(6, 9, -6, 1), hot(0, 0),
};

// 11, frame antenna; the balanced one (12) draws its middle lead first and adds its point.
constexpr Stroke kFrame[] = {
    seg(0, 0, 0, 5), seg(0, 5, -4, 9), seg(-4, 9, 2.5, 15.5), seg(2.5, 15.5, 9, 9),
    seg(9, 9, 5, 5), seg(5, 5, 5, 0),
    hot(0, 0), hot(5, 0),
};
constexpr Stroke kFrameMiddleLead[] = {seg(2.5, 15.5, 2.5, 0)};
constexpr Stroke kFrameMiddlePin[] = {hot(2.5, 0)};

constexpr Stroke kAdcock[] = {
    seg(0, 0, 0, 5), seg(-5, 5, 5, 5), seg(-5, 5, -5, 9), seg(5, 5, 5, 9), hot(0, 0),
};

// 14, rhombic antenna: its closing vertical at x = 30 apart, which the one with resistor (15)
// replaces by the resistor.
constexpr Stroke kRhombicToRight[] = {seg(0, 0, 5, 0), seg(5, 0, 19, 7.5), seg(19, 7.5, 30, 1.5)};
constexpr Stroke kRhombicClosing[] = {seg(30, 1.5, 30, -6.5)};
constexpr Stroke kRhombicBack[] = {
    seg(30, -6.5, 19, -12.5), seg(19, -12.5, 5, -5), seg(5, -5, 0, -5),
};
constexpr Stroke kRhombicPins[] = {hot(0, 0), hot(0, -5)};
constexpr Stroke kRhombicResistor[] = {
    seg(30, 1.5, 30, -0.5), seg(30, -4.5, 30, -6.5), seg(29, -4.5, 31, -4.5), seg(29, -0.5, 31, -0.5),
    seg(29, -0.5, 29, -4.5), seg(31, -0.5, 31, -4.5),
};

constexpr Stroke kHandrail[] = {
    seg(0, 0, 0, 5), seg(0, 5, 3, 8), seg(3.268, 11.768, 6.5, 15), seg(6.768, 8.268, 10, 11.5),
    arcByAngle(4.768, 9.768, 2.5, 126.87, 323.13, 1),
    hot(0, 0),
};
constexpr Stroke kEjectable[] = {
    arcByAngle(15, 0, 15, 90, 180, 1), circle(8, 8.5, 4),
    seg(15, 15, 12, 15.75), seg(15, 15, 12, 14.25),
    hot(0, 0, kHotNumbered),
};
constexpr Stroke kSymmetricVibrator[] = {
    seg(0, 0, 0, 5), seg(-7.5, 5, 0, 5), seg(5, 0, 5, 5), seg(5, 5, 12.5, 5),
    hot(0, 0), hot(5, 0),
};

// 19, corner antenna, dipole; the shunt one (20) draws its top first.
constexpr Stroke kCornerDipole[] = {
    seg(0, 0, 0, 5), seg(0, 5, -7.5, 12.5), seg(5, 0, 5, 5), seg(5, 5, 12.5, 12.5),
    hot(0, 0), hot(5, 0),
};
constexpr Stroke kCornerShuntTop[] = {seg(-3.75, 8.75, 2.5, 15), seg(2.5, 15, 8.75, 8.75)};
constexpr Stroke kCornerInclined[] = {
    seg(0, 0, 0, 5), seg(0, 5, -7.5, -2.5), seg(5, 0, 5, 5), seg(5, 5, 12.5, -2.5),
    hot(0, 0), hot(5, 0),
};

constexpr Stroke kLoopVibrator[] = {
    seg(0, 0, 0, 5), seg(0, 5, -6.5, 5), seg(-6.5, 5, -6.5, 10), seg(-6.5, 10, 11.5, 10),
    seg(11.5, 10, 11.5, 5), seg(11.5, 5, 5, 5), seg(5, 5, 5, 0),
    hot(0, 0), hot(5, 0),
};
constexpr Stroke kShuntSymmetric[] = {
    seg(0, 0, 0, 5), seg(0, 5, -4.5, 15), seg(5, 0, 5, 5), seg(5, 5, 9.5, 15),
    seg(-6.5, 15, 11.5, 15),
    hot(0, 0), hot(5, 0),
};
constexpr Stroke kShuntLoop[] = {
    seg(0, 0, 0, 5), seg(0, 5, -2.5, 10), seg(5, 0, 5, 5), seg(5, 5, 7.5, 10),
    seg(-6.5, 10, -6.5, 15), seg(-6.5, 15, 11.5, 15), seg(11.5, 15, 11.5, 10),
    seg(11.5, 10, -6.5, 10),
    hot(0, 0), hot(5, 0),
};
constexpr Stroke kHorn[] = {
    seg(0, 0, 10, 0), seg(10, 0, 20, 6), seg(10, 0, 20, -6),
    seg(3, -3, 3, 3), seg(3, 3, 6, 3), seg(6, 3, 6, -3), seg(6, -3, 3, -3),
    hot(0, 0),
};
constexpr Stroke kRadioStation[] = {
    seg(-5, -5, -5, 5), seg(-5, 5, 5, 5), seg(5, 5, 5, -5), seg(5, -5, -5, -5),   // square
    seg(0, 5, 0, 15), seg(0, 12, -2, 15), seg(0, 12, 2, 15),                     // mast
    hot(0, 0, kHotReference),
    hot(-5, 0, kHotNumbered), hot(5, 0, kHotNumbered), hot(0, -5, kHotNumbered),
};
constexpr Stroke kSpaceStation[] = {
    circle(0, 0, 4),
    seg(-4.596, 4.596, -2.828, 2.828), seg(4.596, 4.596, 2.828, 2.828),
    seg(-4.596, -4.596, -2.828, -2.828), seg(4.596, -4.596, 2.828, -2.828),
    hot(0, 0, kHotReference),
    hot(-4, 0, kHotNumbered), hot(4, 0, kHotNumbered), hot(0, 4, kHotNumbered),
    hot(0, -4, kHotNumbered),
};
// clang-format on

// A subtype: up to four stroke lists drawn in order.
using Drawing = std::array<Strokes, 4>;

// clang-format off
constexpr std::array<Drawing, kAntennaSubtypes> kDrawings = {{
    {kSymmetricFeed, kAsymmetricStrokes, kCentreNumbered},          // 0 symmetric antenna
    {kAsymmetricStrokes, kFeedPin},                                 // 1 asymmetric antenna
    {kVibrator},                                                    // 2 asymmetric vibrator
    {kFerrite},                                                     // 3 ferrite antenna
    {kCounterpoise},                                                // 4 counterpoise
    {kTShaped},                                                     // 5 T-shaped
    {kGShaped},                                                     // 6 Г-shaped
    {kInclined},                                                    // 7 inclined
    {kUmbrella},                                                    // 8 umbrella
    {kPassive},                                                     // 9 passive
    {kTurnstile},                                                   // 10 turnstile
    {kFrame},                                                       // 11 frame
    {kFrameMiddleLead, kFrame, kFrameMiddlePin},                    // 12 balanced frame
    {kAdcock},                                                      // 13 Adcock
    {kRhombicToRight, kRhombicClosing, kRhombicBack, kRhombicPins}, // 14 rhombic
    {kRhombicResistor, kRhombicToRight, kRhombicBack, kRhombicPins},// 15 rhombic, resistor
    {kHandrail},                                                    // 16 handrail
    {kEjectable},                                                   // 17 ejectable
    {kSymmetricVibrator},                                           // 18 symmetric vibrator
    {kCornerDipole},                                                // 19 corner, dipole
    {kCornerShuntTop, kCornerDipole},                               // 20 corner, shunt
    {kCornerInclined},                                              // 21 corner, inclined
    {kLoopVibrator},                                                // 22 loop vibrator
    {kShuntSymmetric},                                              // 23 shunt-fed, symmetric
    {kShuntLoop},                                                   // 24 shunt-fed, loop
    {kHorn},                                                        // 25 horn
    {kRadioStation},                                                // 26 radio station
    {kSpaceStation},                                                // 27 space radio station
}};
// clang-format on

void draw(std::int32_t subtype, std::uint32_t variant, const char*) {
    // A chooser's row adds the pressed button to its offset.
    DrawAntenna(static_cast<std::uint32_t>(subtype) + variant);
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id, .flags = flags, .draw = draw, .call = {.subtype = subtype}};
}

// A chooser: the pressed button plus `offset` is the subtype; the slide is button 1's.
constexpr CreatorRow chooser(std::int32_t id, std::int32_t dialogId, std::int32_t buttons,
                             std::int32_t offset, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = flags,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .draw = draw,
            .call = {.subtype = offset, .variantFromRecord = true}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    plain(3401, 0, 0x18200),   // symmetric: no terminal, upwards
    plain(3402, 1, 0x200),     // asymmetric
    plain(3403, 3, 0x200),     // ferrite
    plain(3404, 2, 0x200),     // asymmetric vibrator
    plain(3405, 4, 0x400),     // counterpoise, downwards
    plain(3406, 5, 0x200),     // T-shaped
    plain(3407, 6, 0x200),     // Г-shaped
    plain(3408, 7, 0x200),     // inclined
    plain(3409, 8, 0x200),     // umbrella
    plain(3410, 9, 0x200),     // passive
    plain(3411, 10, 0x200),    // turnstile
    chooser(3412, kDlgFrameAntenna, 2, 10, 0x202),
    plain(3413, 13, 0x200),    // Adcock
    chooser(3414, kDlgRhombicAntenna, 2, 13, 0x2),
    plain(3415, 16, 0x200),    // handrail
    plain(3416, 17, 0x8200),   // ejectable: no terminal
    plain(3417, 18, 0x200),    // symmetric vibrator
    chooser(3418, kDlgCornerAntenna, 3, 18, 0x202),
    plain(3419, 22, 0x200),    // loop vibrator
    chooser(3420, kDlgShuntVibrator, 2, 22, 0x202),
    plain(3421, 25, 0x0),      // horn
    plain(3422, 26, 0x18200),  // radio station
    plain(3423, 27, 0x18180),  // space radio station
};
// clang-format on

}  // namespace

void DrawAntenna(std::uint32_t subtype) {
    if (subtype >= kDrawings.size()) return;
    for (Strokes s : kDrawings[subtype]) DrawStrokes(s);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
