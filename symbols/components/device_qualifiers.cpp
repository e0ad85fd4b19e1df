// Catalogue 11, the function qualifiers 1127 to 1131: small marks placed onto device symbols,
// each drawn about its insertion point with a single reference point. Their signs are stroke
// lists; the correction step, the pulse and the frequency bands are shared shapes.
#include <array>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/devices.h"
#include "components/record_rules.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {
namespace {

constexpr double kTextHeight = 3.5;

// Fixes the height and the two other constant arguments, so the labels in the signs and the one on
// the frequency axis cannot drift apart; a caller chooses only place, text and flags.
constexpr Stroke text(double x, double y, const char* t, std::uint32_t flags = 0) {
    return textLine(x, y, 0, kTextHeight, 1.0, t, flags);
}

// Adapters such as this one let a stroke list call a drawing routine: callStroke stores the
// function with its numbers, and they arrive here in s.v. For this one v[0] is a yes/no value, and
// anything but 0 adds the arrow.
void korrekc(const Stroke& s, const DrawContext&) {
    DrawFunkcKorrekc(s.v[0] != 0);
}
void impuls(const Stroke& s, const DrawContext&) {
    DrawFunkcImpuls(s.v[0]);
}
void polosy(const Stroke&, const DrawContext&) {
    DrawFunkcPolosy();
}
void indexSign(const Stroke& s, const DrawContext&) {
    DrawTextIndeks(s.v[0], s.v[1], "", "", true);
}

constexpr Stroke kKorrekc = callStroke(korrekc, 0);
constexpr Stroke kKorrekcArrow = callStroke(korrekc, 1);
constexpr Stroke kPolosy = callStroke(polosy);
// The argument is the centre of the pulse, not its left end.
constexpr Stroke pulse(double x) {
    return callStroke(impuls, x);
}

// clang-format off
constexpr Stroke kSign1[] = {seg(8, 0, 6, -2), seg(8, 0, 6, 2), junction(0, 0)};
constexpr Stroke kSign2[] = {seg(6, 0, 8, -2), seg(6, 0, 8, 2), junction(0, 0)};
constexpr Stroke kSign3[] = {seg(0, 0, 2, -2), seg(0, 0, 2, 2), seg(8, 0, 6, 2), seg(8, 0, 6, -2)};
constexpr Stroke kSign4[] = {seg(-2, 2, 2, -2), seg(-2, -2, 2, 2)};
constexpr Stroke kSign5[] = {
    seg(0, 0, 2, 0), seg(2, 0, 6, 8), seg(6, 8, 8, 8), seg(4, 2, 4, 6)};
constexpr Stroke kSign6[] = {
    seg(0, 0, 3, 4), seg(3, 4, 6, 4), seg(6, 4, 8, 8), seg(4, 2, 4, 6)};
constexpr Stroke kSign7[] = {
    seg(0, 0, 2, 0), seg(2, 0, 3, 4), seg(3, 4, 5, 4), seg(5, 4, 6, 8), seg(6, 8, 8, 8),
    seg(4, 2, 4, 6)};
constexpr Stroke kSign8[] = {seg(0, 0, 0, 3), seg(0, 1.5, 6, 8), seg(6, 8, 8, 8)};
constexpr Stroke kSign9[] = {seg(0, 0, 2, 0), seg(2, 0, 8, 6.5), seg(8, 8, 8, 5)};
constexpr Stroke kSign10[] = {seg(0, 2, 0, -2), seg(0, -2, 4, 0), seg(4, 0, 0, 2)};
constexpr Stroke kSign11[] = {seg(0, 0, 1.5, 0), seg(1.5, 0, 3.5, 8), seg(3.5, 8, 5, 8)};
constexpr Stroke kSign12[] = {kKorrekc};
constexpr Stroke kSign13[] = {arcByAngle(-2.5, 6.5, 2.5, 0, 270, -1), kKorrekc};
constexpr Stroke kSign14[] = {arcByAngle(-2.5, 4, 2.5, 0, 90, 1), kKorrekc};
constexpr Stroke kSign15[] = {kKorrekcArrow, seg(-3, 2, 0, 2)};
constexpr Stroke kSign16[] = {seg(-3, 3.5, 0, 2), kKorrekcArrow, seg(-3, 2, 0, 2)};
constexpr Stroke kSign17[] = {kKorrekcArrow, arcByAngle(-1.5, 1.5, 1.5, 0, 180, 1)};
constexpr Stroke kSign18[] = {seg(0, 0, 8, 0), seg(0, 1.5, 8, 4)};
constexpr Stroke kSign19[] = {seg(0, 0, 8, 0), seg(0, 4, 8, 1.5)};
// Two half circles of radius 1.5 on opposite sides of the axis meet at x = 0 and form one wave
// from x = -3 to 3. Sign 22 repeats the figure with radius 1.25, raised to y = 2 to fit inside the
// pulse.
constexpr Stroke kSign20[] = {arcByAngle(-1.5, 0, 1.5, 0, 180, 1), arcByAngle(1.5, 0, 1.5, 0, 180, -1)};
constexpr Stroke kSign21[] = {
    pulse(0), seg(-3.75, 2, 3.75, 2), seg(-3.75, 2, -2.25, 2.5), seg(-3.75, 2, -2.25, 1.5),
    seg(3.75, 2, 2.25, 2.5), seg(3.75, 2, 2.25, 1.5)};
constexpr Stroke kSign22[] = {
    pulse(0), arcByAngle(-1.25, 2, 1.25, 0, 180, 1), arcByAngle(1.25, 2, 1.25, 0, 180, -1)};
constexpr Stroke kSign23[] = {
    pulse(0), seg(0, 1, 0, 7), seg(0, 1, 0.5, 2.5), seg(0, 1, -0.5, 2.5), seg(0, 7, 0.5, 5.5),
    seg(0, 7, -0.5, 5.5)};
// Each pulse reaches 3.5 to either side of its centre, so centres at -3.5 and 3.5 make the base
// lines meet at x = 0. The facing edges then stand at x = -2 and x = 2, exactly where the double
// arrow ends.
constexpr Stroke kSign24[] = {
    pulse(-3.5), pulse(3.5), seg(-2, 2, 2, 2), seg(-2, 2, -0.5, 2.5), seg(-2, 2, -0.5, 1.5),
    seg(2, 2, 0.5, 2.5), seg(2, 2, 0.5, 1.5)};
constexpr Stroke kSign25[] = {
    pulse(0), seg(-0.75, 2, 3.75, 2), seg(-0.75, 2, 0.75, 2.5), seg(-0.75, 2, 0.75, 1.5),
    seg(3.75, 2, 2.25, 2.5), seg(3.75, 2, 2.25, 1.5)};
constexpr Stroke kSign26[] = {pulse(0), text(2.5, 2.5, "#", 0x80)};
constexpr Stroke kSign27[] = {kPolosy, text(9.5, 5, "f")};
constexpr Stroke kSign28[] = {kPolosy, callStroke(indexSign, 9.5, 5)};
constexpr Stroke kSign29[] = {kPolosy, text(9.5, 5, "A")};

// The index is the subtype, and the rows below reach it by adding the button to their offset: 1 to
// 4 belong to 1127, 5 to 9 to 1128, 10 to 1129, 11 to 20 to 1130 and 21 to 29 to 1131. Inserting
// or reordering a sign therefore means changing the offsets and slides too. Entry 0 is empty to
// keep the count from 1.
constexpr std::array<Strokes, 30> kSigns = {{
    {},      kSign1,  kSign2,  kSign3,  kSign4,  kSign5,  kSign6,  kSign7,  kSign8,  kSign9,
    kSign10, kSign11, kSign12, kSign13, kSign14, kSign15, kSign16, kSign17, kSign18, kSign19,
    kSign20, kSign21, kSign22, kSign23, kSign24, kSign25, kSign26, kSign27, kSign28, kSign29,
}};
// clang-format on

// A stored answer no button gives draws the qualifier its sum with the row's offset gives (past
// 32 bits the sum wraps round).
void drawFunkc(std::int32_t subtype, std::uint32_t variant, const char*) {
    // Added as unsigned because signed overflow would be undefined. In 1127 a stored 5 draws sign
    // 5, the first of 1128; a sum that turns negative leaves just the reference point.
    DrawFunkcUstroistvo(static_cast<std::int32_t>(static_cast<std::uint32_t>(subtype) + variant));
}

// Transmission and reception at once is a cross: turning it would change nothing, so the
// rotation commands are switched off for it and on again for every other variant.
void setpfTransmission(const CreatorRow&, const std::uint8_t* record) {
    // The comparison is with the button number in the record, not with the subtype; the two agree
    // here because the offset of 1127 is 0.
    GR_Setpf(orvw::kFlagNoRotate, RecordWord(record, 0) == 4 ? orvw::kFlagNoRotate : 0u);
}

// `slide` is a complete subtype, since the slide call takes nothing from the record; each row
// passes its offset plus 1, the sign of its first button.
constexpr CreatorRow chooser(std::int32_t id, std::int32_t dialogId, std::int32_t buttons,
                             std::int32_t offset, std::int32_t slide, SetpfRule setpf = nullptr) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = 0x11A0F6,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .draw = drawFunkc,
            .call = {.subtype = offset, .variantFromRecord = true},
            .slide = {.subtype = slide},
            .hasSlide = true,
            .setpf = setpf};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    chooser(1127, kDlgTransmissionFunction, 4, 0, 1, setpfTransmission),
    chooser(1128, kDlgLimitingFunction, 5, 4, 5),
    {.id = 1129,  // amplification
     .form = CreatorForm::NoRecord,
     .flags = 0x11A0F4,
     .draw = drawFunkc,
     .call = {.subtype = 10}},
    chooser(1130, kDlgHighFrequencyFunction, 10, 10, 11),
    chooser(1131, kDlgModulationKind, 9, 20, 21),
};
// clang-format on

}  // namespace

void DrawFunkcKorrekc(bool arrow) {
    static constexpr Stroke kStep[] = {seg(0, 0, 1.5, 0), seg(1.5, 0, 1.5, 8), seg(1.5, 8, 3, 8)};
    static constexpr Stroke kArrow[] = {seg(-1.5, 0.5, -1.5, 6.5), seg(-1.5, 6.5, -3, 4.5),
                                        seg(-1.5, 6.5, 0, 4.5)};
    DrawStrokes(kStep);
    if (arrow) DrawStrokes(kArrow);
}

// Drawn with direct calls because x is known only at run time, while the stroke lists hold fixed
// coordinates. For x = 3.5 the base runs from 0 to 7 and the top from 2 to 5.
void DrawFunkcImpuls(double x) {
    LineSeg(x - 3.5, 0, x - 1.5, 0, kLineMain);
    LineSeg(x - 1.5, 0, x - 1.5, 4, kLineMain);
    LineSeg(x - 1.5, 4, x + 1.5, 4, kLineMain);
    LineSeg(x + 1.5, 4, x + 1.5, 0, kLineMain);
    LineSeg(x + 1.5, 0, x + 3.5, 0, kLineMain);
}

// The upright arrow at x = 8 stands midway between the bands, 2 to 6 and 10 to 14. Signs 27 to 29
// put their own label at x = 9.5, just right of it, clear of the axis label at x = 18.
void DrawFunkcPolosy() {
    // clang-format off
    static constexpr Stroke k[] = {
        seg(0, 0, 18, 0), seg(18, 0, 16, 1), seg(18, 0, 16, -1),
        seg(2, 0, 2, 3), seg(2, 3, 6, 3), seg(6, 3, 6, 0),
        seg(10, 0, 10, 3), seg(10, 3, 14, 3), seg(14, 3, 14, 0),
        seg(8, 0, 8, 8), seg(8, 8, 7, 6), seg(8, 8, 9, 6),
        text(18, 1, "f"),
    };
    // clang-format on
    DrawStrokes(k);
}

// The subtype is signed, so the lower bound must be tested before the cast to size_t: a negative
// value would become a huge index.
void DrawFunkcUstroistvo(std::int32_t subtype) {
    if (subtype >= 1 && subtype < static_cast<std::int32_t>(kSigns.size()))
        DrawStrokes(kSigns[static_cast<std::size_t>(subtype)]);
    // Stands outside the condition because the sign lists hold no hot points of their own: subtype
    // 0 or one out of range still gets its reference point, though no strokes.
    HP_AddHotPoint(0, 0, kHotReference, nullptr, 0, nullptr);
}

}  // namespace orvw2

// Has to follow kRows, which is its template argument, and instantiates the family's members for
// this table.
template struct orvw2::CreatorFamily<orvw2::kRows>;
