// Catalogue 36, piezo elements and delay lines. Every element is one subtype of
// DrawPezoElement: the subtypes of a delay line draw the mark of their variant (the delay sign,
// a hatched strip, a regulating arrow, or none) before the line they share.
#include "components/piezo.h"

#include <array>
#include <cstdint>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/filled_parts.h"
#include "orvw2_ids.h"

namespace orvw2 {
namespace {

void drawCrystal(const Stroke&, const DrawContext&) {
    DrawPezoKristall();
}
void drawPlate(const Stroke&, const DrawContext&) {
    DrawPezoPlastina();
}
constexpr Stroke kCrystalCall = callStroke(drawCrystal);
constexpr Stroke kPlateCall = callStroke(drawPlate);

// clang-format off
constexpr Stroke kCrystal[] = {
    seg(10, 0, 7, 0), seg(7, -5, 7, 5),
    seg(6, 6, 6, -6), seg(6, -6, 4, -6), seg(4, -6, 4, 6), seg(4, 6, 6, 6),
    seg(3, -5, 3, 5), seg(3, 0, 0, 0),
};
constexpr Stroke kPlate[] = {
    seg(4, 12, 6, 12), seg(6, 12, 6, -4), seg(6, -4, 4, -4), seg(4, -4, 4, 12),
    seg(3, 11, 3, 5), seg(0, 8, 3, 8), seg(3, 3, 3, -3), seg(3, 0, 0, 0),
};

constexpr Stroke kQuartz[] = {kCrystalCall, hotPoint(0, 0), hotPoint(10, 0)};
constexpr Stroke kThreeElectrodes[] = {
    seg(10, 4, 7, 4), seg(7, 0, 7, 8), kPlateCall,
    hotPoint(0, 0), hotPoint(0, 8), hotPoint(10, 4),
};
constexpr Stroke kFourElectrodes[] = {
    seg(10, 8, 7, 8), seg(7, 11, 7, 5), seg(7, 3, 7, -3), seg(7, 0, 10, 0), kPlateCall,
    hotPoint(0, 0), hotPoint(0, 8), hotPoint(10, 0), hotPoint(10, 8),
};
constexpr Stroke kMagnetostrictive[] = {
    seg(0, 9, 10, 9),
    seg(7, 9.8, 10, 9), seg(10, 9, 7, 8.2), seg(3, 9.8, 0, 9), seg(0, 9, 3, 8.2),
    arcByPoint(2.5, 4.5, 2.5, 0, 4.5, 5, 4.5, -1), arcByPoint(7.5, 4.5, 2.5, 5, 4.5, 10, 4.5, -1),
    seg(10, 0, 10, 4.5), seg(0, 4.5, 0, 0),
    hotPoint(0, 0), hotPoint(10, 0),
};

// ---- 4 to 6, electromagnetic delay line
constexpr Stroke kEmDelaySign[] = {
    seg(13.5, 2.5, 13.5, 4.5), seg(13.5, 3.5, 1.5, 3.5), seg(1.5, 4.5, 1.5, 2.5),
};
constexpr Stroke kEmArrow[] = {
    seg(4, -6, 11, 6), seg(11, 6, 8.841, 3.787), seg(11, 6, 10.136, 3.031),
};
constexpr Stroke kEmLine[] = {
    seg(7.5, -5, 7.5, -1.5), seg(1.5, -1.5, 13.5, -1.5),
    arcByPoint(3.5, 0, 2, 1.5, 0, 5.5, 0, -1), arcByPoint(7.5, 0, 2, 5.5, 0, 9.5, 0, -1),
    arcByPoint(11.5, 0, 2, 9.5, 0, 13.5, 0, -1),
    seg(13.5, 0, 15, 0), seg(1.5, 0, 0, 0),
    hotPoint(0, 0), hotPoint(15, 0), hotPoint(7.5, -5),
};

// ---- 7 to 9, piezoelectric delay line
constexpr Stroke kStrip[] = {
    seg(7.5, 9.5, 17.5, 9.5), seg(17.5, 9.5, 17.5, 11), seg(17.5, 11, 7.5, 11),
    seg(7.5, 11, 7.5, 9.5),
};
constexpr Stroke kHatchedStrip[] = {
    seg(7.5, 9.5, 17.5, 9.5), seg(17.5, 9.5, 17.5, 11), seg(17.5, 11, 7.5, 11),
    seg(7.5, 11, 7.5, 9.5),
    hatched<kStrip>(0, 45, 2),
};
constexpr Stroke kPiezoArrow[] = {
    seg(10, 2.5, 16.5, 13.5), seg(16.5, 13.5, 14.328, 11.299), seg(16.5, 13.5, 15.62, 10.536),
};
constexpr Stroke kPiezoLine[] = {
    seg(25, 0, 22, 0), seg(22, -5, 22, 5),                           // the second crystal
    seg(21, 6, 21, -6), seg(21, -6, 19, -6), seg(19, -6, 19, 6), seg(19, 6, 21, 6),
    seg(18, -5, 18, 5), seg(18, 0, 15, 0),
    seg(22, 7, 22, 9), seg(22, 8, 3, 8), seg(3, 9, 3, 7),            // the delay sign
    kCrystalCall,                                                    // the first crystal
    hotPoint(0, 0), hotPoint(10, 0), hotPoint(15, 0), hotPoint(25, 0),
};

// ---- 10 and 11, delay line with distributed parameters
constexpr Stroke kDistributedArrow[] = {
    seg(12, -3, 20, 10.5), seg(20, 10.5, 17.825, 8.301), seg(20, 10.5, 19.116, 7.537),
};
constexpr Stroke kDistributedLine[] = {
    seg(0, 0, 30, 0), circle(5, 0, 3), circle(25, 0, 3), seg(5, -3, 10, -3), seg(25, -3, 20, -3),
    seg(5, 5.5, 25, 5.5), seg(5, 4.5, 5, 6.5), seg(25, 4.5, 25, 6.5),
    hotPoint(0, 0), hotPoint(30, 0),
};

// ---- 12, magnetostrictive delay line
constexpr Stroke kMagnetostrictiveLine[] = {
    seg(0, 0, 4.5, 0), seg(0, -10, 4.5, -10),
    arcByAngle(4.5, -2.5, 2.5, 90, 270, -1), arcByAngle(4.5, -7.5, 2.5, 90, 270, -1),
    seg(9, 0, 9, -10), seg(9, 0, 9.8, -3), seg(9, 0, 8.2, -3), seg(9, -10, 9.8, -7),
    seg(9, -10, 8.2, -7),
    seg(25, 0, 20.5, 0), seg(25, -10, 20.5, -10),
    arcByAngle(20.5, -2.5, 2.5, 90, 270, 1), arcByAngle(20.5, -7.5, 2.5, 90, 270, 1),
    seg(16, 0, 16, -10), seg(16, 0, 16.8, -3), seg(16, 0, 15.2, -3), seg(16, -10, 16.8, -7),
    seg(16, -10, 15.2, -7),
    seg(3, 3, 22, 3), seg(3, 2, 3, 4), seg(22, 2, 22, 4),
    hotPoint(0, 0), hotPoint(25, 0), hotPoint(0, -10), hotPoint(25, -10),
};
// clang-format on

// A subtype: the mark of its variant, then its strokes.
struct Drawing {
    Strokes mark;
    Strokes strokes;
};

// clang-format off
constexpr std::array<Drawing, kPezoElementSubtypes> kDrawings = {{
    {{}, kQuartz},                        // 0 quartz resonator
    {{}, kThreeElectrodes},               // 1 three-electrode piezo element
    {{}, kFourElectrodes},                // 2 four-electrode piezo element
    {{}, kMagnetostrictive},              // 3 magnetostrictive element
    {kEmDelaySign, kEmLine},              // 4 electromagnetic delay line
    {{}, kEmLine},                        // 5 the same without the delay sign
    {kEmArrow, kEmLine},                  // 6 the same, regulated
    {{}, kPiezoLine},                     // 7 piezoelectric delay line
    {kHatchedStrip, kPiezoLine},          // 8 the same with a solid medium
    {kPiezoArrow, kPiezoLine},            // 9 the same, regulated
    {{}, kDistributedLine},               // 10 with distributed parameters
    {kDistributedArrow, kDistributedLine},// 11 the same, regulated
    {{}, kMagnetostrictiveLine},          // 12 magnetostrictive delay line
}};
// clang-format on

void draw(std::int32_t subtype, std::uint32_t variant, const char*) {
    // A chooser's row adds the pressed button to its offset.
    DrawPezoElement(static_cast<std::uint32_t>(subtype) + variant);
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id, .flags = flags, .draw = draw, .call = {.subtype = subtype}};
}

// A chooser: the pressed button plus `offset` is the subtype; the slide is button 1's.
constexpr CreatorRow chooser(std::int32_t id, std::int32_t dialogId, std::int32_t buttons,
                             std::int32_t offset) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = 0x2,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .draw = draw,
            .call = {.subtype = offset, .variantFromRecord = true}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    plain(3601, 0, 0x0),                           // quartz resonator
    plain(3602, 1, 0x0),                           // three electrodes
    plain(3603, 2, 0x0),                           // four electrodes
    chooser(3604, kDlgPiezoDelayLine, 3, 6),       // piezoelectric delay line
    chooser(3605, kDlgEmDelayLine, 3, 3),          // electromagnetic delay line
    chooser(3606, kDlgDistributedDelayLine, 2, 9), // with distributed parameters
    plain(3607, 3, 0x200),                         // magnetostrictive element, upwards
    plain(3608, 12, 0x0),                          // magnetostrictive delay line
};
// clang-format on

}  // namespace

void DrawPezoKristall() {
    DrawStrokes(kCrystal);
}

void DrawPezoPlastina() {
    DrawStrokes(kPlate);
}

void DrawPezoElement(std::uint32_t subtype) {
    if (subtype >= kDrawings.size()) return;
    DrawStrokes(kDrawings[subtype].mark);
    DrawStrokes(kDrawings[subtype].strokes);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
