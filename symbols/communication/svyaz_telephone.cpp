// Catalogue 38, the telephone network: its devices (3809: nodes, stations, search stages) and
// the telephone and switching apparatus of a subscriber plan (3810), whose third
// cross-connection draws two host NURBS curves.
#include <array>
#include <cstdint>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "communication/svyaz_common.h"
#include "communication/svyaz_drawings.h"
#include "components/filled_parts.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {

namespace {

using namespace orvw;  // the flags bits

// Both 3809 and 3810 ask this before hatching, so the effect of the projected choice is decided in
// one place.
bool hatched(bool projected) {
    return HatchesDrawn(ProjectedForm::EmptiesHatches, projected);
}

// clang-format off
constexpr Stroke kStupen[] = {seg(0, -7.5, 0, 7.5), seg(0, 7.5, 10, 7.5), seg(10, 7.5, 10, -7.5), seg(10, -7.5, 0, -7.5), seg(0, -5.5, 10, -5.5)};
// Closed contour of the lower band, 2 units high. Its first segment repeats the last one of
// kStupen, so the two must be changed together.
constexpr Stroke kStupenHatch[] = {seg(0, -5.5, 10, -5.5), seg(10, -5.5, 10, -7.5), seg(10, -7.5, 0, -7.5), seg(0, -7.5, 0, -5.5)};
// The right side is 10 high against 15 on the left. The band edge rises from -5.5 to -3 parallel
// to the lower side, which rises from -7.5 to -5, so the band keeps its vertical depth of 2.
constexpr Stroke kTrapeciya[] = {seg(0, -7.5, 0, 7.5), seg(0, 7.5, 10, 5), seg(10, 5, 10, -5), seg(10, -5, 0, -7.5), seg(0, -5.5, 10, -3)};
constexpr Stroke kTrapeciyaHatch[] = {seg(0, -5.5, 10, -3), seg(10, -3, 10, -5), seg(10, -5, 0, -7.5), seg(0, -7.5, 0, -5.5)};
// The slanted stroke rises at 30 degrees, 3 * tan 30 = 1.732, and meets the bar at x 8. The
// arrowhead is a separate list because variant 4 uses the figure without it.
constexpr Stroke kIskatel[] = {seg(1.5, 0, 5, 0), seg(5, 0, 8, 1.732), seg(8, -2.5, 8, 2.5)};
constexpr Stroke kIskatelArrow[] = {seg(8, 1.732, 5.893, 1.382), seg(8, 1.732, 6.643, 0.083)};
constexpr Stroke kNodeBar[] = {seg(-6, 0, 6, 0), seg(6, 0, 5, 2), seg(5, 2, -5, 2), seg(-5, 2, -6, 0)};
// Serves as both outline and hatch contour in variant 1. The centre's height nearly equals the
// radius, so the circle rests on the base line.
constexpr Stroke kStation1Circle[] = {circle(0, 3.708, 3.7082)};
constexpr Stroke kStation2Hatch[] = {arcByAngle(4, 0, 4, 210, 330, 1), seg(0.536, -2, 7.464, -2)};
// clang-format on

void twoPoints(double x2) {
    AddHotPointSvyaz(0, 0, kHotNumbered);
    AddHotPointSvyaz(x2, 0, kHotNumbered);
}

}  // namespace

// Small text goes to the upper left corner and leaves the middle free for the contact figures of
// variants 3 to 5. Otherwise larger text is centred at x 5, as in variant 7.
void DrawBlokStupeniSvyaz(bool projected, bool smallText, const char* text) {
    DrawStrokes(kStupen);
    if (smallText)
        TextSvyaz(1, 3.75, 2.5, text, false, false);
    else
        TextSvyaz(5, 2.5, 3.5, text, false, true);
    if (hatched(projected)) HatchSvyaz(kStupenHatch);
}

void DrawTrapeciyaSvyaz(bool projected) {
    DrawStrokes(kTrapeciya);
    if (hatched(projected)) HatchSvyaz(kTrapeciyaHatch);
}

// Must be drawn over a body 10 wide starting at x 0: the figure runs from 1.5 to 8, with the node
// on the pivot at (5, 0).
void DrawIskatelSvyaz(bool arrow) {
    DrawStrokes(kIskatel);
    UzelOrv(5, 0);
    if (arrow) DrawStrokes(kIskatelArrow);
}

// Each case draws its figure and points and, where the default does not suit, moves the caption,
// which is written once at the end. Variants 0 and 1 do not use the inside text. An unknown number
// returns before the caption, so it leaves nothing.
void DrawPssUstrtels(std::int32_t variant, bool projected, const char* above, const char* inside) {
    // Caption place for the bodies 10 wide: the middle of the width, and 1.5 above the top at 7.5.
    double xa = 5, ya = 9;
    switch (variant) {
        case 0:
            DrawTreugolnikSvyaz(true);
            // The bottom of the circle is at 5.09 - 3.09 = 2, so it stands on the upper edge of
            // the bar hatched by kNodeBar.
            Circle(0, 5.09, 3.0902, kLineMain);
            AddHotPointSvyaz(0, 0, kHotNumbered);
            if (hatched(projected)) HatchSvyaz(kNodeBar);
            xa = 0, ya = 13.5;
            break;
        case 1:
            DrawTreugolnikSvyaz(false);
            DrawStrokes(kStation1Circle);
            AddHotPointSvyaz(0, 0, kHotNumbered);
            if (hatched(projected)) HatchSvyaz(kStation1Circle);
            xa = 0, ya = 13.5;
            break;
        case 2:
            Circle(4, 0, 4, kLineMain);
            LineSeg(0.536, -2, 7.464, -2, kLineMain);
            TextSvyaz(4, -1, 2.5, inside, false, true);
            twoPoints(8);
            if (hatched(projected)) HatchSvyaz(kStation2Hatch);
            // Same 1.5 gap as the default, measured from the top of a circle of radius 4.
            xa = 4, ya = 5.5;
            break;
        case 3:
            DrawBlokStupeniSvyaz(projected, true, inside);
            ArcByAngle(5, 0, 3.5, 90, 270, -1, kLineMain);
            LineSeg(1.5, 0, 5, 0, kLineMain);
            // The stroke ends on the arc's radius at 60 degrees: 5 + 3.5 * 0.5 = 6.75 and 3.5 *
            // 0.866 = 3.031.
            LineSeg(5, 0, 6.75, 3.031, kLineMain);
            UzelOrv(5, 0);
            twoPoints(10);
            break;
        case 4:
            DrawBlokStupeniSvyaz(projected, true, inside);
            DrawIskatelSvyaz(false);
            // These two ticks start at the ends of the bar drawn by DrawIskatelSvyaz, at (8, 2.5)
            // and (8, -2.5), so they depend on that figure's coordinates.
            LineSeg(8, 2.5, 7, 3.5, kLineMain);
            LineSeg(8, -2.5, 7, -3.5, kLineMain);
            twoPoints(10);
            break;
        case 5:
            DrawBlokStupeniSvyaz(projected, true, inside);
            DrawIskatelSvyaz(true);
            twoPoints(10);
            break;
        case 6:
            DrawTrapeciyaSvyaz(projected);
            DrawIskatelSvyaz(true);
            TextSvyaz(1, 2.5, 2.5, inside, false, false);
            twoPoints(10);
            break;
        case 7:
            DrawBlokStupeniSvyaz(projected, false, inside);
            twoPoints(10);
            break;
        case 8:
            DrawTrapeciyaSvyaz(projected);
            TextSvyaz(5, -2, 3.5, inside, false, true);
            twoPoints(10);
            break;
        default:
            return;
    }
    TextSvyaz(xa, ya, 3.5, above, false, true);
}

// ---- 3810

namespace {

// clang-format off
constexpr Stroke kBar[] = {seg(0, -5, 0, 5), seg(-1.5, 5, 1.5, 5), seg(-1.5, -5, 1.5, -5)};
constexpr Stroke kSwitchboard[] = {seg(0, -3.5, 0, 3.5), seg(0, 3.5, 7, 3.5), seg(7, 3.5, 7, -3.5), seg(7, -3.5, 0, -3.5)};
// Two chords run from the lowest point of the circle to its points at 120 and 60 degrees: 3.5 -
// 1.75 = 1.75 and 3.5 + 1.75 = 5.25.
constexpr Stroke kTalkPoint[] = {circle(3.5, 0, 3.5), seg(3.5, -3.5, 1.75, 3.031), seg(3.5, -3.5, 5.25, 3.031)};
// Two separate contours, each a chord closed by its arc. The left arc runs from 120 to 270 degrees
// and the right one the other way from 60 to 270, so the wedge between the chords stays empty.
constexpr Stroke kTalkPointHatch[] = {seg(3.5, -3.5, 1.75, 3.031), arcByAngle(3.5, 0, 3.5, 120, 270, 1),
                                      seg(3.5, -3.5, 5.25, 3.031), arcByAngle(3.5, 0, 3.5, 60, 270, -1)};
constexpr Stroke kRelays[] = {seg(0, -3.5, 0, 3.5), seg(0, 3.5, 15, 3.5), seg(15, 3.5, 15, -3.5), seg(15, -3.5, 0, -3.5), seg(0, -1.5, 15, -1.5)};
constexpr Stroke kRelaysHatch[] = {seg(0, -3.5, 0, -1.5), seg(0, -1.5, 15, -1.5), seg(15, -1.5, 15, -3.5), seg(15, -3.5, 0, -3.5)};
constexpr Stroke kControl[] = {seg(0, -3.5, 0, 3.5), seg(0, 3.5, 12, 3.5), seg(12, 3.5, 12, -3.5), seg(12, -3.5, 0, -3.5), seg(0, -1.5, 12, -1.5), seg(2, -1.5, 2, 3.5)};
constexpr Stroke kControlHatch[] = {seg(0, -3.5, 0, -1.5), seg(0, -1.5, 12, -1.5), seg(12, -1.5, 12, -3.5), seg(12, -3.5, 0, -3.5)};
constexpr Stroke kCross3[] = {seg(0, 0, 4.5, 0), seg(11.5, 0, 15, 0), seg(11.5, -5, 15, -5),
                              seg(4.5, -8.5, 4.5, 3.5), seg(4.5, 3.5, 11.5, 3.5), seg(11.5, 3.5, 11.5, -8.5), seg(11.5, -8.5, 4.5, -8.5)};
// The cross is centred on (8.39, 0.23), the middle point of kCurve2; if that curve changes, move
// the cross with it.
constexpr Stroke kCross3Mark[] = {seg(9.14, -0.52, 7.64, 0.98, kLineThin), seg(9.14, 0.98, 7.64, -0.52, kLineThin)};
// clang-format on

struct NurbsPointRecord {
    double x, y, weight;
};
static_assert(sizeof(NurbsPointRecord) == 24);

// Starts at (4.5, 0) and ends at (11.5, -5), where variant 9 places nodes. kCurve2 starts at the
// same node and ends at (11.5, 0).
constexpr std::array<std::array<double, 2>, 8> kCurve1 = {{{4.5, 0},
                                                           {5.87, -0.69},
                                                           {5.87, -2.89},
                                                           {7.28, -2.35},
                                                           {7.71, -4.19},
                                                           {8.63, -3.76},
                                                           {9.56, -5.97},
                                                           {11.5, -5}}};
constexpr std::array<std::array<double, 2>, 5> kCurve2 = {
    {{4.5, 0}, {6.79, 0.48}, {8.39, 0.23}, {10.05, 0.48}, {11.5, 0}}};

template <std::size_t N>
void curve(const std::array<std::array<double, 2>, N>& points) {
    // Opens a host curve that collects the following points until EndObj, so no other drawing call
    // may come between. All points get weight 1.0, so none pulls the curve more than another.
    Nurbs(3, 0, kLineThin);
    for (const auto& p : points) {
        const NurbsPointRecord r{p[0], p[1], 1.0};
        NurbsPoint(&r);
    }
    EndObj();
}

// The extremes of a circle of radius 3.5 centred on (3.5, 0), which is the circle drawn by
// telephone.
void fourPoints() {
    for (const auto& p :
         std::array<std::array<double, 2>, 4>{{{0, 0}, {7, 0}, {3.5, 3.5}, {3.5, -3.5}}})
        AddHotPointSvyaz(p[0], p[1], kHotNumbered);
}

void telephone(const char* inside) {
    Circle(3.5, 0, 3.5, kLineMain);
    TextSvyaz(3.75, -1.5, 2.5, inside, false, true);
}

}  // namespace

void DrawPssTelapp(std::int32_t variant, bool projected, const char* above, const char* inside) {
    // Checked before the matrix is opened, so an early return cannot leave one behind; past this
    // line every variant reaches DeleteMtr.
    if (variant < 0 || variant > 9) return;
    // Variants 7 and 8 are described around their bar, and this shift takes their first point to
    // the origin: -2.5 + 2.5 = 0 for 7, and (5, 2.5) + (-5, -2.5) = (0, 0) for 8, whose second
    // point lands at (0, -5).
    const double x0 = variant == 7 ? 2.5 : variant == 8 ? -5 : 0;
    const double y0 = variant == 8 ? -2.5 : 0;
    Mtr(x0, y0, 0, 1);
    HP_SetMtrHotPoint(x0, y0);
    // Default caption place for a figure 7 wide with its top at 3.5. Cases with another width or
    // height override xa or ya and keep the gap of 1.5, such as 6.5 over the bar that ends at 5.
    double xa = 3.5, ya = 5;
    switch (variant) {
        case 0:
            telephone(inside);
            fourPoints();
            break;
        case 1:
            DrawStrokes(kSwitchboard);
            telephone(inside);
            fourPoints();
            break;
        case 2:
            Circle(3, 0, 3, kLineMain);
            UzelOrv(1.75, 0);
            UzelOrv(4.25, 0);
            fourPoints();
            xa = 3, ya = 4.5;
            break;
        case 3:
            DrawStrokes(kTalkPoint);
            fourPoints();
            if (hatched(projected)) DrawHatched(0, 0, 1.5, kTalkPointHatch);
            break;
        case 4:
            DrawStrokes(kRelays);
            TextSvyaz(7.5, -1, 3.5, inside, false, true);
            twoPoints(15);
            if (hatched(projected)) HatchSvyaz(kRelaysHatch);
            xa = 7.5;
            break;
        case 5:
            DrawStrokes(kControl);
            // Centred in the part to the right of the divider at x 2: (2 + 12) / 2 = 7. The
            // caption above uses 6, the middle of the whole box.
            TextSvyaz(7, -1, 3.5, inside, false, true);
            twoPoints(12);
            if (hatched(projected)) HatchSvyaz(kControlHatch);
            xa = 6;
            break;
        case 6:
            DrawStrokes(kBar);
            AddHotPointSvyaz(0, 0, kHotNumbered);
            xa = 0, ya = 6.5;
            break;
        case 7:
            UzelOrv(0, 0);
            LineSeg(-2.5, 0, 2.5, 0, kLineMain);
            DrawStrokes(kBar);
            AddHotPointSvyaz(-2.5, 0, kHotNumbered);
            AddHotPointSvyaz(2.5, 0, kHotNumbered);
            xa = 0, ya = 6.5;
            break;
        case 8:
            UzelOrv(0, 2.5);
            UzelOrv(0, -2.5);
            LineSeg(0, 2.5, 5, 2.5, kLineMain);
            LineSeg(0, -2.5, 5, -2.5, kLineMain);
            // The angle puts the arc's ends on the two nodes: 3 * cos 56.4427 = 1.658 cancels the
            // centre's offset, and 3 * sin 56.4427 = 2.5.
            ArcByAngle(-1.658, 0, 3, 56.4427, 303.5573, -1, kLineMain);
            DrawStrokes(kBar);
            AddHotPointSvyaz(5, 2.5, kHotNumbered);
            AddHotPointSvyaz(5, -2.5, kHotNumbered);
            xa = 0, ya = 6.5;
            break;
        case 9:
            DrawStrokes(kCross3);
            UzelOrv(4.5, 0);
            UzelOrv(11.5, 0);
            UzelOrv(11.5, -5);
            curve(kCurve1);
            curve(kCurve2);
            DrawStrokes(kCross3Mark);
            AddHotPointSvyaz(0, 0, kHotNumbered);
            AddHotPointSvyaz(15, 0, kHotNumbered);
            AddHotPointSvyaz(15, -5, kHotNumbered);
            xa = 7.5;
            break;
        default:
            break;
    }
    TextSvyaz(xa, ya, 3.5, above, false, true);
    DeleteMtr();
}

// ---- the creators

namespace {

constexpr SvyazText kUak1("УАК 1");
constexpr SvyazText kBsp("БСП");

// clang-format off
constexpr DialogSpec kUstrtelsDialog = {
    .nRadio = 11, .nCheck = 0, .nEdit = 2,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    .edits = {{{.len = 11, .extra = 2, .text = kUak1.c_str()}, {.len = 3, .extra = 2, .text = kBsp.c_str()}}}};
// Radios 0 to 9 are the variants and 10 to 11 the projected pair; the edits are the caption and
// the inside text. drawTelappRecord reads them by these positions. kUstrtelsDialog follows the
// same plan with nine variants, so its pair starts at 9.
constexpr DialogSpec kTelappDialog = {
    .nRadio = 12, .nCheck = 0, .nEdit = 2,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    .edits = {{{.len = 11, .extra = 2}, {.len = 5, .extra = 2}}}};
// clang-format on

void drawUstrtelsRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 9);
    const bool projected = r.Pair(9);
    DrawPssUstrtels(variant, projected, r.Text(0), r.Text(1));
}
// Variants 0 and 1 have one connection point, at the foot of a figure that extends upward, so they
// ask for the up direction; the others connect at both sides and pass 0.
void ustrtelsSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 9);
    GR_Setpf(kFlagDirUp,
             variant == 0 || variant == 1 ? static_cast<std::uint32_t>(kFlagDirUp) : 0u);
}

void drawTelappRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 10);
    const bool projected = r.Pair(10);
    DrawPssTelapp(variant, projected, r.Text(0), r.Text(1));
}
void telappSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    // Variant 6, the bare bar, is the one with a single hot point.
    GR_Setpf(kFlagDirUp, r.Fold(0, 10) == 6 ? static_cast<std::uint32_t>(kFlagDirUp) : 0u);
}

// The record sizes follow from the dialogs, 4 bytes per radio and len + 1 per edit: 11 * 4 + 12 +
// 4 = 60 and 12 * 4 + 12 + 6 = 66. They have to be kept in step.
constexpr CreatorRow kRows[] = {
    {.id = 3809,
     .form = CreatorForm::Parameter,
     .flags = 0x180A2,
     .dialogId = kDlgPssUstrtels,
     .recordSize = 60,
     .dialog = &kUstrtelsDialog,
     .custom = drawUstrtelsRecord,
     .setpf = ustrtelsSetpf,
     .launch = ExecuteParWinPssUstrtels},
    {.id = 3810,
     .form = CreatorForm::Parameter,
     .flags = 0x180A2,
     .dialogId = kDlgPssTelapp,
     .recordSize = 66,
     .dialog = &kTelappDialog,
     .custom = drawTelappRecord,
     .setpf = telappSetpf,
     .launch = ExecuteParWinPssTelapp},
};

}  // namespace

}  // namespace orvw2

// Instantiates the creator family for this table. The unnamed namespace keeps this kRows distinct
// from a table of the same name in another source file.
template struct orvw2::CreatorFamily<orvw2::kRows>;
