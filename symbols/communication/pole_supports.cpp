// Catalogue 38, designations on line plans. A pole support is a table row: its strokes (the
// poles as call strokes), its hot points, the variant whose drawing follows, and the point of
// its abbreviation. The rack rows of 3829 draw as many racks as the record counts.
#include "communication/pole_supports.h"

#include <array>
#include <cstdint>
#include <string>

#include "common/creator_engine.h"
#include "communication/svyaz2_parts.h"
#include "communication/svyaz_common.h"
#include "dialogs/par_win_opc.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {
namespace {

using namespace orvw;  // the flags bits
using svyaz2::kHatchFine;
using svyaz2::kHatchSmall;

// Shared by the abbreviations of the pole supports and of the rack brackets; the rack numbers pass
// their own height of 2.5.
constexpr double kLabelHeight = 3.5;
// The rack count's dialog takes 1 to 50; a stored count is drawn as it stands (its field of two
// characters bounds the loops).
constexpr int kMostRacks = 50;

// ---- 3827, pole supports

// A pole with its stubs: the centre in v[0], v[1], the stubs in v[2] (left) and v[3] (right);
// the context's variant is 1 when projected.
void drawPole(const Stroke& s, const DrawContext& c) {
    // Only the circle follows v[1]. The stubs lie at y = 0, so a pole off the axis has to come
    // with both stub flags at 0.
    DrawOporaSvyaz(s.v[0], s.v[1], s.v[2] != 0, s.v[3] != 0, c.variant != 0);
}
// Stroke holds numbers, so the two flags travel as 1 or 0 and drawPole compares them with 0.
// Existing or projected is not stored here: it comes from the context at drawing time, which lets
// one constexpr table serve both states.
constexpr Stroke pole(double x, double y, bool left, bool right) {
    Stroke s = callStroke(drawPole, x, y);
    s.v[2] = left ? 1 : 0;
    s.v[3] = right ? 1 : 0;
    return s;
}
// v[0] is the x where the lead begins; the bars stand 4, 5.5 and 7 further on.
void drawEarthing(const Stroke& s, const DrawContext& c) {
    DrawZazemlenieSvyaz(s.v[0], c.variant != 0);
}

// The mast: its circle never hatched, stubs only when existing, the sectors between its crossed
// lines hatched when existing and its stubs dashed when projected.
constexpr Stroke kMastCross[] = {seg(5.5, -2.5, 10.5, 2.5), seg(5.5, 2.5, 10.5, -2.5)};
// A closed contour for the hatch: two radii to the centre and the arc between their outer ends.
// 6.586 is 8 - 2 * cos 45°, that is 8 - 1.414, so the radii end on the circle of radius 2.
constexpr Stroke kMastLeft[] = {seg(6.586, -1.414, 8, 0), seg(6.586, 1.414, 8, 0),
                                arcByAngle(8, 0, 2, 135, 225, 1)};
// The sweep is -1 so that the arc from 45 to 315 degrees passes through 0, the short way on the
// right; the opposite sign would go round the other three quarters of the circle.
constexpr Stroke kMastRight[] = {seg(8, 0, 9.414, 1.414), seg(8, 0, 9.414, -1.414),
                                 arcByAngle(8, 0, 2, 45, 315, -1)};
// These fill the same spans as the solid stubs of a pole at x = 8, 0 to 6 and 10 to 16, so the hot
// points at 0 and 16 fit both states.
constexpr Stroke kMastDashes[] = {seg(0, 0, 2.5, 0), seg(4, 0, 6, 0), seg(10, 0, 12, 0),
                                  seg(13.5, 0, 16, 0)};
void drawMast(const Stroke&, const DrawContext& c) {
    const bool projected = c.variant != 0;
    // The constant true only switches off the hatch of the whole circle. The state reaches this
    // call through the stub flags, and the dashes below replace the stubs when they are off.
    DrawOporaSvyaz(8, 0, !projected, !projected, true);
    DrawStrokes(kMastCross);
    if (!projected) {
        HatchSvyaz(kMastLeft, kHatchFine);
        HatchSvyaz(kMastRight, kHatchFine);
    } else {
        DrawStrokes(kMastDashes);
    }
}
// The two weights of a pole for marshy ground, hatched unless projected.
constexpr Stroke kWeightLeft[] = {circle(-1.625, -6.279, 1.25)};
constexpr Stroke kWeightRight[] = {circle(5.625, -6.279, 1.25)};
void drawWeights(const Stroke&, const DrawContext& c) {
    DrawStrokes(kWeightLeft);
    DrawStrokes(kWeightRight);
    // The outlines are already drawn for both states; what follows is for existing poles only.
    if (c.variant != 0) return;
    HatchSvyaz(kWeightLeft, kHatchFine);
    HatchSvyaz(kWeightRight, kHatchFine);
}

constexpr Stroke hp(double x, double y, std::int32_t type) {
    return hotPoint(x, y, type);
}
// Short names that keep the tables below readable: k2 marks a numbered point, k3 a reference
// point.
constexpr std::int32_t k2 = kHotNumbered, k3 = kHotReference;

// clang-format off
constexpr Stroke kO0[] = {pole(8, 0, true, true)};
// The outer ends of both stubs, 8 - 8 and 8 + 8, and the centre. The mast row uses the same
// points, its stubs having the same extent.
constexpr Stroke kO0p[] = {hp(0, 0, k2), hp(16, 0, k2), hp(8, 0, k3)};
// The arrowhead has its tip at x = 6, where the left stub meets the circle (8 - 2), so it points
// at the pole.
constexpr Stroke kO1[] = {pole(8, 0, true, false), seg(3, -0.8, 6, 0), seg(3, 0.8, 6, 0)};
constexpr Stroke kO1p[] = {hp(0, 0, k2), hp(10, 0, k2), hp(8, 0, k3)};
// The mirror case: the pole is at 2, its stub runs from 4 to 10, and the tip at 4 points at the
// pole.
constexpr Stroke kO2[] = {pole(2, 0, false, true), seg(7, -0.8, 4, 0), seg(7, 0.8, 4, 0)};
constexpr Stroke kO2p[] = {hp(0, 0, k2), hp(10, 0, k2), hp(2, 0, k3)};
// Differs from kO2 only in the arrowhead, whose tip is at the free end of the stub, x = 10,
// pointing away; the points of kO2p therefore fit both.
constexpr Stroke kO3[] = {pole(2, 0, false, true), seg(7, -0.8, 10, 0), seg(7, 0.8, 10, 0)};
// Arrowheads alone, both pointing right. The pole, its stubs and the hot points come from row 0,
// which this row names as the next to draw.
constexpr Stroke kO4[] = {seg(13, -0.8, 16, 0), seg(13, 0.8, 16, 0), seg(3, -0.8, 6, 0),
                          seg(3, 0.8, 6, 0)};
// The second circle is 4 below the first, twice the radius, so the two touch. It has no stubs
// because they would fall on the axis again.
constexpr Stroke kO5[] = {pole(8, 0, true, true), pole(8, -4, false, false)};
constexpr Stroke kO5p[] = {hp(0, 0, k2), hp(16, 0, k2), hp(8, 0, k3), hp(8, -4, k3)};
// Adds a third circle above the two of row 5, and kO6p adds just its centre; repeating the other
// points here would double them.
constexpr Stroke kO6[] = {pole(8, 4, false, false)};
constexpr Stroke kO6p[] = {hp(8, 4, k3)};
// The uprights start on the circle: 1.25 from the centre across, so the height is the root of 4 -
// 1.5625, which is 1.561.
constexpr Stroke kO7[] = {pole(2, 0, false, false), seg(0.75, 1.561, 0.75, 3.5),
                          seg(3.25, 1.561, 3.25, 3.5), seg(0.75, 3.5, 3.25, 3.5)};
constexpr Stroke kO7p[] = {hp(0, 0, k2), hp(4, 0, k2), hp(2, 0, k3)};
// The lower bracket only, a mirror of the upper one; row 7 follows with the pole, the upper
// bracket and the hot points.
constexpr Stroke kO8[] = {seg(0.75, -1.561, 0.75, -3.5), seg(3.25, -1.561, 3.25, -3.5),
                          seg(0.75, -3.5, 3.25, -3.5)};
// Both branches leave the pole radially at 60 degrees. On the lower one the small circle is
// centred 4 from the pole with radius 1, so the line stops at distance 3, (9.5, -2.598), and
// resumes at 5, (10.5, -4.33).
constexpr Stroke kO9[] = {pole(8, 0, true, false), seg(9, 1.732, 12, 6.928),
                          seg(9.5, -2.598, 9, -1.732), seg(10.5, -4.33, 12.5, -7.794),
                          seg(12.5, -7.794, 10.307, -5.596), seg(12.5, -7.794, 11.693, -4.796),
                          circle(10, -3.464, 1)};
constexpr Stroke kO9p[] = {hp(0, 0, k2), hp(12, 6.928, k2), hp(8, 0, k3), hp(12.5, -7.794, k3)};
constexpr Stroke kO10[] = {pole(2, 0, false, false), pole(6, 0, false, false)};
constexpr Stroke kO10p[] = {hp(0, 0, k2), hp(8, 0, k2), hp(2, 0, k3), hp(6, 0, k3)};
// The legs start on the pole's circle and end on the weights. The weights are a call stroke
// because their hatch depends on the state, which a plain stroke cannot express.
constexpr Stroke kO11[] = {pole(2, 0, false, false), seg(5, -5.196, 3, -1.732),
                           seg(-1, -5.196, 1, -1.732), callStroke(drawWeights)};
constexpr Stroke kO11p[] = {hp(0, 0, k2), hp(4, 0, k2), hp(2, 0, k3), hp(-1.625, -6.279, k3),
                            hp(5.625, -6.279, k3)};
constexpr Stroke kO12[] = {pole(2, 0, false, false), seg(0, -2.5, 0, 2.5), seg(4, -2.5, 4, 2.5)};
constexpr Stroke kO12p[] = {hp(0, 0, k2), hp(4, 0, k2), hp(2, 0, k3)};
constexpr Stroke kO13[] = {pole(3, 0, false, false), seg(0, -3, 0, 3), seg(0, 3, 6, 3),
                           seg(6, 3, 6, -3), seg(6, -3, 0, -3)};
constexpr Stroke kO13p[] = {hp(0, 0, k2), hp(6, 0, k2), hp(3, 0, k3)};
// Two arrows pointing down, with tips at (2, 2) and (13, 2), the tops of the circles that row 15
// draws next.
constexpr Stroke kO14[] = {seg(2, 2, 2, 8), seg(2, 2, 1.2, 5), seg(2, 2, 2.8, 5), seg(13, 2, 13, 8),
                           seg(13, 2, 12.2, 5), seg(13, 2, 13.8, 5)};
constexpr Stroke kO14p[] = {hp(2, 8, k3), hp(13, 8, k3)};
// The link runs from 4 to 11, the facing edges of the two circles (2 + 2 and 13 - 2).
constexpr Stroke kO15[] = {pole(2, 0, false, false), pole(13, 0, false, false), seg(4, 0, 11, 0)};
constexpr Stroke kO15p[] = {hp(0, 0, k2), hp(2, 0, k2), hp(15, 0, k3), hp(13, 0, k3)};
constexpr Stroke kO16[] = {pole(2, 0, false, false), seg(4, -4, 4, 4), seg(4, 4, 6, 4),
                           seg(6, 4, 6, -4), seg(6, -4, 4, -4)};
constexpr Stroke kO16p[] = {hp(0, 0, k2), hp(2, 0, k2), hp(6, 0, k3)};
// The whole drawing is left to drawMast, since its stubs as well as its hatch change with the
// state.
constexpr Stroke kO17[] = {callStroke(drawMast)};
// The earthing starts at 4, the right edge of the circle, which puts its bars at 8, 9.5 and 11.
constexpr Stroke kO18[] = {pole(2, 0, false, false), callStroke(drawEarthing, 4)};
constexpr Stroke kO18p[] = {hp(0, 0, k2), hp(2, 0, k3)};
// The small circle spans 8.5 to 11, between the line from the pole and the earthing's lead; the
// two arrowheads touch it from either side with their tips.
constexpr Stroke kO19[] = {pole(2, 0, false, false), callStroke(drawEarthing, 11),
                           seg(11, 0, 13, -0.5), seg(11, 0, 13, 0.5), circle(9.75, 0, 1.25),
                           seg(4, 0, 8.5, 0), seg(8.5, 0, 6.5, -0.5), seg(8.5, 0, 6.5, 0.5)};
// clang-format on

struct Oporst {
    Strokes strokes;
    // Empty where the row named by `then` supplies the points.
    Strokes points;
    int then;  // the variant whose strokes and points follow, -1 for none
    // Taken from the chosen row only, not from the one that follows: row 6 puts its text at 7.5,
    // clear of its upper circle, though row 5 alone would use 3.5.
    double lx, ly;
};
// clang-format off
const std::array<Oporst, 20> kOporst = {{
    {kO0, kO0p, -1, 8, 3.5},   {kO1, kO1p, -1, 8, 3.5},   {kO2, kO2p, -1, 2, 3.5},
    {kO3, kO2p, -1, 2, 3.5},   {kO4, {}, 0, 8, 3.5},      {kO5, kO5p, -1, 8, 3.5},
    {kO6, kO6p, 5, 8, 7.5},    {kO7, kO7p, -1, 2, 5},     {kO8, {}, 7, 2, 5},
    {kO9, kO9p, -1, 4, 3.5},   {kO10, kO10p, -1, 4, 3.5}, {kO11, kO11p, -1, 2, 3.5},
    {kO12, kO12p, -1, 2, 3.5}, {kO13, kO13p, -1, 3, 4.5}, {kO14, kO14p, 15, 7.5, 4},
    {kO15, kO15p, -1, 7.5, 4}, {kO16, kO16p, -1, 3, 5.5}, {kO17, kO0p, -1, 8, 4},
    {kO18, kO18p, -1, 5.5, 4}, {kO19, kO18p, -1, 9, 4},
}};
// clang-format on

// ---- 3828, coils and boxes

// clang-format off
constexpr Stroke kCoilSquare[] = {seg(0, -4, 0, 4), seg(0, 4, 4, 4), seg(4, 4, 4, -4),
                                  seg(4, -4, 0, -4)};
constexpr Stroke kDrainage[] = {seg(0, 4, 4, -4), textLine(5, 1, 0, 3.5, 1.0, "\xc4\xca")};  // ДК
// The triangle below the diagonal. It repeats sides drawn by the square and by kDrainage because a
// hatch needs a closed contour of its own.
constexpr Stroke kDrainageHatch[] = {seg(0, -4, 0, 4), seg(0, 4, 4, -4), seg(0, -4, 4, -4)};
constexpr Stroke kBlocking[] = {seg(4, 4, 0, -4), textLine(5, 1, 0, 3.5, 1.0, "\xdd\xca")};  // ЭК
constexpr Stroke kBlockingHatch[] = {seg(4, -4, 4, 4), seg(4, 4, 0, -4), seg(0, -4, 4, -4)};
constexpr Stroke kCoilPoints[] = {hp(0, 0, k2), hp(4, 0, k2)};
// The box from 5 to 10 is divided at 6.5 and 8.5. The two hatch contours below cover the outer
// strips, each 1.5 wide, and leave the middle clear.
constexpr Stroke kAuto[] = {
    seg(0, 0, 5, 0), seg(10, 0, 15, 0), seg(5, -3, 5, 3), seg(5, 3, 10, 3), seg(10, 3, 10, -3),
    seg(10, -3, 5, -3), seg(6.5, -3, 6.5, 3), seg(8.5, 3, 8.5, -3),
    textLine(5, 4, 0, 3.5, 1.0, "\xc0\xd2"),  // АТ
};
constexpr Stroke kAutoHatchLeft[] = {seg(5, -3, 5, 3), seg(5, 3, 6.5, 3), seg(6.5, 3, 6.5, -3),
                                     seg(6.5, -3, 5, -3)};
constexpr Stroke kAutoHatchRight[] = {seg(8.5, 3, 10, 3), seg(10, 3, 10, -3), seg(10, -3, 8.5, -3),
                                      seg(8.5, -3, 8.5, 3)};
// Real pins, unlike the numbered points of kCoilPoints and kEntryPoints; setpfKatyash has to agree
// with this difference.
constexpr Stroke kPinsAt15[] = {hotPoint(0, 0, kHotPin), hotPoint(15, 0, kHotPin)};
// Two half circles of radius 1.25 sit side by side from 5 to 10 on the lower bar, ending over the
// two leads. The line itself is absent because its form depends on the state.
constexpr Stroke kLoading[] = {
    seg(3, 0, 3, -4), seg(3, -4, 12, -4), seg(12, -4, 12, 0), seg(5, -4, 5, -7), seg(10, -4, 10, -7),
    arcByAngle(6.25, -4, 1.25, 0, 180, 1), arcByAngle(8.75, -4, 1.25, 0, 180, 1),
    circle(7.5, 0, 1.5),
};
constexpr Stroke kLoadingPole[] = {circle(7.5, 0, 1.5)};
constexpr Stroke kLoadingLine[] = {seg(0, 0, 6, 0), seg(9, 0, 15, 0)};
// Covers the same spans as kLoadingLine, 0 to 6 and 9 to 15, leaving the gap for the circle of
// radius 1.5 at 7.5.
constexpr Stroke kLoadingDashes[] = {seg(0, 0, 1.5, 0), seg(2.5, 0, 4, 0), seg(5, 0, 6, 0),
                                     seg(9, 0, 10, 0), seg(11, 0, 12.5, 0), seg(13.5, 0, 15, 0)};
constexpr Stroke kLoadingPins[] = {hotPoint(0, 0, kHotPin), hotPoint(15, 0, kHotPin),
                                   hotPoint(5, -7, kHotPin), hotPoint(10, -7, kHotPin)};
constexpr Stroke kLoadingBoxLead[] = {seg(0, 0, 3.5, 0)};
// Kept apart from the lead and the rest because it is used twice, as outline and as hatch contour,
// and a contour must not include the loose lines.
constexpr Stroke kLoadingBox[] = {seg(3.5, -2, 3.5, 2), seg(3.5, 2, 11.5, 2), seg(11.5, 2, 11.5, -2),
                                  seg(11.5, -2, 3.5, -2)};
constexpr Stroke kLoadingBoxRest[] = {seg(11.5, 0, 15, 0), seg(7.5, 2, 7.5, 4), seg(6, 4, 9, 4)};
constexpr Stroke kEntry[] = {circle(1, 0, 1), seg(2, -2.5, 2, 2.5), seg(2, 2.5, 3.5, 2.5),
                             seg(3.5, 2.5, 3.5, -2.5), seg(3.5, -2.5, 2, -2.5)};
constexpr Stroke kEntryHatch[] = {circle(1, 0, 1)};
constexpr Stroke kEntryPoints[] = {hp(0, 0, k2), hp(3.5, 0, k2)};

// ---- 3829, other designations

constexpr Stroke kBuilding[] = {seg(0, 0, 0, 12), seg(-4.5, 3, 4.5, 3)};
constexpr Stroke kBuildingHatch[] = {seg(-4.5, 3, 0, 12), seg(0, 12, 4.5, 3), seg(4.5, 3, -4.5, 3)};
constexpr Stroke kFacade[] = {seg(0, 0, -6, 0), seg(0, 0, -3, 0.8), seg(0, 0, -3, -0.8),
                              hp(0, 0, k3)};
// The hot points are the middles of the four sides of the 10 by 14 frame.
constexpr Stroke kFrame[] = {
    seg(0, -7, 0, 7), seg(0, 7, 10, 7), seg(10, 7, 10, -7), seg(10, -7, 0, -7),
    seg(1.5, -1.5, 4, -1.5), seg(1.5, -4.5, 4, -4.5), seg(1.5, 1.5, 4, 1.5), seg(1.5, 4.5, 4, 4.5),
    seg(6, 0, 8.5, 0), seg(6, -3, 8.5, -3), seg(6, 3, 8.5, 3),
    hp(0, 0, k2), hp(10, 0, k2), hp(5, 7, k2), hp(5, -7, k2),
};
// The left part has no right side of its own; the taller block from 9 to 12 closes it. The short
// lines inside are added by DrawPssProboz.
constexpr Stroke kGuideFrame[] = {
    seg(0, -6, 0, 6), seg(0, 6, 9, 6), seg(0, -6, 9, -6),
    seg(9, -7.5, 9, 7.5), seg(9, 7.5, 12, 7.5), seg(12, 7.5, 12, -7.5), seg(12, -7.5, 9, -7.5),
};
constexpr Stroke kGuidePoints[] = {hp(0, 0, k2), hp(12, 0, k2)};
constexpr Stroke kUnderfloorBox[] = {seg(0, -3, 0, 3), seg(0, 3, 10, 3), seg(10, 3, 10, -3),
                                     seg(10, -3, 0, -3), seg(0, 3, 10, -3), seg(0, -3, 10, 3)};
// The diagonals of the box meet at (5, 0), which gives this triangle and the lower one; the left
// and right quarters stay unhatched.
constexpr Stroke kUnderfloorUpper[] = {seg(0, 3, 5, 0), seg(5, 0, 10, 3), seg(10, 3, 0, 3)};
constexpr Stroke kUnderfloorLower[] = {seg(0, -3, 5, 0), seg(5, 0, 10, -3), seg(10, -3, 0, -3)};
constexpr Stroke kPoints10[] = {hp(0, 0, k2), hp(10, 0, k2)};
constexpr Stroke kPoints15[] = {hp(0, 0, k2), hp(15, 0, k2)};
constexpr Stroke kReference15[] = {hp(0, 0, k3), hp(15, 0, k3)};
// Spaced 4 apart, each in the middle of one dash of the projected edges: the dash from 4 to 7 has
// its rung at 5.5.
constexpr Stroke kRungs[] = {seg(1.5, 2, 1.5, -2), seg(5.5, 2, 5.5, -2), seg(9.5, 2, 9.5, -2),
                             seg(13.5, 2, 13.5, -2)};
constexpr Stroke kOpenExisting[] = {seg(0, 2, 15, 2), seg(0, -2, 15, -2)};
// clang-format on

void rackNumber(int i) {
    // The index counts from 0, the printed number from 1: i = 2 gives "3" at x = 12.5, the middle
    // of the third cell.
    const std::string n = std::to_string(i + 1);
    TextSvyaz(5.0 * i + 2.5, 1, 2.5, n.c_str(), false, true);
}
// The bracket over a row of n racks at height y, with the abbreviation centred over it.
void bracket(int n, double y, const char* abbreviation) {
    // Without an abbreviation the whole bracket is left out, lines included.
    if (!abbreviation || !*abbreviation) return;
    // Each rack is 5 wide. Five racks give a line from 0 to 25, slanted ends reaching -1 and 26,
    // and the text at 12.5.
    const double w = 5.0 * n;
    LineSeg(0, y, w, y, kLineThin);
    LineSeg(0, y, -1, y - 1, kLineThin);
    LineSeg(w, y, w + 1, y - 1, kLineThin);
    TextSvyaz(2.5 * n, y + 1, kLabelHeight, abbreviation, false, true);
}
// Marks the corners of the row in order round it. `top` is for the racks drawn as cells 5 high;
// the rows of ticks and crosses have only their two ends on the axis.
void rowEnds(int n, bool top) {
    AddHotPointSvyaz(0, 0, kHotReference);
    if (top) {
        AddHotPointSvyaz(0, 5, kHotReference);
        AddHotPointSvyaz(5.0 * n, 5, kHotReference);
    }
    AddHotPointSvyaz(5.0 * n, 0, kHotReference);
}

// ---- the creators

constexpr std::uint32_t kFlagsBase = kFlagNoAngle | kFlagRedoWithDialog;
// Serves both as fixed flags in kRows and as the switchable pair in setpfKatyash.
constexpr std::uint32_t kFlagsNoTerminals = kFlagNoTerminals | kFlagNoJunction;

// 3827: the radios 0..19 (kind) and 20..21 (existing, projected), the abbreviation.
constexpr DialogSpec kOporstDialog = {
    .nRadio = 22,
    .nEdit = 1,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    .edits = {{EditSpec{.len = 11, .extra = 2}}},
};
void drawOporst(const CreatorRow& row, const std::uint8_t* record) {
    // The ranges must follow the radio layout of kOporstDialog: 20 kinds from 0, then the state
    // pair at 20. Inserting a kind shifts the pair, the size of kOporst and the dialog together.
    PssRecord r(row, record);
    DrawPssOporst(r.Fold(0, 20), r.Pair(20), r.Text(0));
}

// 3828: the radios 0..5 (kind) and 6..7 (existing, projected).
constexpr DialogSpec kKatyashDialog = {.nRadio = 8, .radio = {1, 0, 0, 0, 0, 0, 1, 0}};
void drawKatyash(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    DrawPssKatyash(r.Fold(0, 6), r.Pair(6));
}
// The coils and the line entry have numbered points, not pins: they get no terminals.
void setpfKatyash(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    // Has to read the kind exactly as drawKatyash does, or the flags would belong to another
    // variant than the one drawn.
    const std::int32_t v = r.Fold(0, 6);
    // The first argument names both flags for every variant, the second carries them for 0, 1 and
    // 5 only. Variants 2, 3 and 4 pass 0, as they draw kHotPin points.
    GR_Setpf(kFlagsNoTerminals, v == 0 || v == 1 || v == 5 ? kFlagsNoTerminals : 0u);
}

// 3829: the radios 0..11 (kind) and 12..13 (existing, projected), the number of racks and the
// abbreviation.
constexpr DialogSpec kProbozDialog = {
    .nRadio = 14,
    .nEdit = 2,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    .edits = {{EditSpec{.len = 2,
                        .valid = 1,
                        .min = 1,
                        .max = kMostRacks,
                        .nameId = kStrCabinetCountName,
                        .extra = 1,
                        .text = "5"},
               EditSpec{.len = 11, .extra = 2}}},
};
void drawProboz(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    // The edits are read by position: 0 is the number of racks, 1 the abbreviation.
    DrawPssProboz(r.Fold(0, 12), r.Pair(12), r.Count(0), r.Text(1));
}
// The building stands upwards; the facade arrow points left and joins what it marks.
void setpfProboz(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t v = r.Fold(0, 12);
    const std::uint32_t bits = v == 0   ? kFlagDirUp
                               : v == 4 ? kFlagNoAddParams | kFlagDirLeft | kFlagNoListData
                                        : 0u;
    // The first argument is the union of the bits that the choice above can yield; a new bit there
    // has to be added here as well.
    GR_Setpf(kFlagNoAddParams | kFlagDirLeft | kFlagDirUp | kFlagNoListData, bits);
}
// clang-format off
// 12378: the frames and the facade have no type; the racks alone have a count and a bracket.
constexpr EnableRule kProbozRules[] = {
    {.targets = {9933, 9983, 9984}, .terms = {{.noneOn = {9974, 9975, 9976, 9977}}}},
    {.targets = {9934, 9920, 9941, 9965, 9921, 9942, 9916}, .terms = {{.anyOn = {9972, 9973, 9974}}}},
};

// 3827 and 3829 go without terminals for every variant, so the flags are fixed in the row; 3828
// leaves them out because setpfKatyash decides by variant. Only 3829 has enabling rules and so its
// own launch.
constexpr CreatorRow kRows[] = {
    {.id = 3827, .form = CreatorForm::Parameter, .flags = kFlagsBase | kFlagsNoTerminals,
     .dialogId = kDlgPssOporst, .recordSize = 100, .dialog = &kOporstDialog, .custom = drawOporst},
    {.id = 3828, .form = CreatorForm::Parameter, .flags = kFlagsBase, .dialogId = kDlgPssKatyash,
     .recordSize = 32, .dialog = &kKatyashDialog, .custom = drawKatyash, .setpf = setpfKatyash},
    {.id = 3829, .form = CreatorForm::Parameter, .flags = kFlagsBase | kFlagsNoTerminals,
     .dialogId = kDlgPssProboz, .recordSize = 71, .dialog = &kProbozDialog, .custom = drawProboz,
     .setpf = setpfProboz, .launch = ExecuteParWinPssProboz},
};
// clang-format on

void drawOporstRow(int variant, const DrawContext& c) {
    // The index is not checked here: DrawPssOporst checks the first one, and the `then` values
    // come from the table itself.
    const Oporst& o = kOporst[static_cast<std::size_t>(variant)];
    DrawStrokes(o.strokes, c);
    DrawStrokes(o.points, c);
    // Draws the base row after its additions, in the same state. The links 4 to 0, 6 to 5, 8 to 7
    // and 14 to 15 all end at a row with -1; a loop in the table would never return.
    if (o.then >= 0) drawOporstRow(o.then, c);
}

}  // namespace

bool ExecuteParWinPssProboz(orvw::ParWinOpcData* desc) {
    // Runs the common dialog with the rules that tie the count and the bracket to the rack kinds.
    return ExecuteParWinPss(kDlgPssProboz, desc, kProbozRules);
}

// The circle has radius 2 and each stub is 6 long, reaching 8 from the centre. `y` moves the
// circle alone; the stubs stay on the axis y = 0.
void DrawOporaSvyaz(double x, double y, bool leftStub, bool rightStub, bool projected) {
    if (leftStub) LineSeg(x - 8, 0, x - 2, 0, kLineMain);
    if (rightStub) LineSeg(x + 2, 0, x + 8, 0, kLineMain);
    // An array even for one circle, since the same strokes serve as outline and then as hatch
    // contour.
    const Stroke c[] = {circle(x, y, 2)};
    DrawStrokes(c);
    if (!projected) HatchSvyaz(c, kHatchSmall);
}

// A lead of 4 and three bars with half lengths 3, 2 and 1. When projected the first two bars are
// dashed, while the lead and the shortest bar stay solid.
void DrawZazemlenieSvyaz(double x, bool projected) {
    LineSeg(x, 0, x + 4, 0, kLineMain);
    if (projected) {
        // The dashes keep the ends of the solid bars: 1.5 long with gaps of 0.75 on the bar from
        // -3 to 3, and a single gap of 1 on the one from -2 to 2.
        const Stroke dashes[] = {seg(x + 4, -3, x + 4, -1.5), seg(x + 4, -0.75, x + 4, 0.75),
                                 seg(x + 4, 1.5, x + 4, 3), seg(x + 5.5, -2, x + 5.5, -0.5),
                                 seg(x + 5.5, 0.5, x + 5.5, 2)};
        DrawStrokes(dashes);
    } else {
        LineSeg(x + 4, -3, x + 4, 3, kLineMain);
        LineSeg(x + 5.5, -2, x + 5.5, 2, kLineMain);
    }
    LineSeg(x + 7, -1, x + 7, 1, kLineMain);
}

void DrawPssOporst(int variant, bool projected, const char* abbreviation) {
    // Used for a variant outside the table, where no pole is drawn but the text is still placed.
    double lx = 8, ly = 3.5;
    if (variant >= 0 && variant < static_cast<int>(kOporst.size())) {
        // In this context `variant` means the state, 1 for projected, and not the kind of pole;
        // the call strokes read it that way.
        drawOporstRow(variant, DrawContext{projected ? 1u : 0u, ""});
        lx = kOporst[static_cast<std::size_t>(variant)].lx;
        ly = kOporst[static_cast<std::size_t>(variant)].ly;
    }
    TextSvyaz(lx, ly, kLabelHeight, abbreviation, false, true);
}

void DrawPssKatyash(int variant, bool projected) {
    switch (variant) {
        case 0:
        case 1:
            DrawStrokes(kCoilSquare);
            DrawStrokes(variant == 0 ? Strokes(kDrainage) : Strokes(kBlocking));
            if (!projected)
                HatchSvyaz(variant == 0 ? Strokes(kDrainageHatch) : Strokes(kBlockingHatch));
            DrawStrokes(kCoilPoints);
            return;
        case 2:
            DrawStrokes(kAuto);
            if (!projected) {
                HatchSvyaz(kAutoHatchLeft);
                HatchSvyaz(kAutoHatchRight);
            }
            DrawStrokes(kPinsAt15);
            return;
        case 3:
            // The pole is hatched when projected, not when existing.
            DrawStrokes(kLoading);
            if (projected) {
                HatchSvyaz(kLoadingPole, kHatchFine);
                DrawStrokes(kLoadingDashes);
            } else {
                DrawStrokes(kLoadingLine);
            }
            DrawStrokes(kLoadingPins);
            return;
        case 4:
            DrawStrokes(kLoadingBoxLead);
            DrawStrokes(kLoadingBox);
            DrawStrokes(kLoadingBoxRest);
            if (!projected) HatchSvyaz(kLoadingBox);
            DrawStrokes(kPinsAt15);
            return;
        case 5:
            DrawStrokes(kEntry);
            if (!projected) HatchSvyaz(kEntryHatch, kHatchFine);
            DrawStrokes(kEntryPoints);
            return;
        // An unknown kind draws nothing.
        default:
            return;
    }
}

void DrawPssProboz(int variant, bool projected, int count, const char* abbreviation) {
    const int n = count;
    const double w = 5.0 * n;
    // The racks of variants 1 and 2 turn thick when projected; the outlines of 7, 9 and 11 turn
    // thick and dashed through s9.
    const std::int32_t s7 = projected ? kLineThick : kLineMain;
    const std::int32_t s9 = projected ? kLineThickDashed : kLineMain;
    switch (variant) {
        case 0:
            DrawTreugolnikSvyaz(false);
            DrawStrokes(kBuilding);
            if (!projected) {
                // The strokes between Hatch and EndObj become the boundary of the hatch, so they
                // must form a closed contour and EndObj must follow.
                Hatch(0, 90, 1.5, 0, 0, 0);
                DrawStrokes(kBuildingHatch);
                EndObj();
            }
            AddHotPointSvyaz(0, 0, kHotNumbered);
            return;
        case 1:
            LineSeg(0, 0, w, 0, s7);
            LineSeg(0, 5, w, 5, s7);
            // Draws the left wall and number of each rack; the closing wall comes after the loop.
            // With n = 3 the walls are at 0, 5 and 10, then 15.
            for (int i = 0; i < n; ++i) {
                LineSeg(5.0 * i, 0, 5.0 * i, 5, s7);
                rackNumber(i);
            }
            LineSeg(w, 0, w, 5, s7);
            bracket(n, 6.5, abbreviation);
            rowEnds(n, true);
            return;
        case 2:
            LineSeg(0, 0, w, 0, s7);
            // Runs to n inclusive, since n racks have n + 1 boundaries.
            for (int i = 0; i <= n; ++i) LineSeg(5.0 * i, -1.5, 5.0 * i, 1.5, s7);
            bracket(n, 3, abbreviation);
            rowEnds(n, false);
            return;
        case 3:
            for (int i = 0; i <= n; ++i) {
                // Each bar reaches 2 to either side of its boundary, leaving a gap of 1 to the
                // next: -2 to 2, then 3 to 7. The hot points stay at 0 and w, inside the outer
                // bars.
                LineSeg(5.0 * i - 2, 0, 5.0 * i + 2, 0, kLineMain);
                LineSeg(5.0 * i, -1.5, 5.0 * i, 1.5, kLineMain);
            }
            bracket(n, 3, abbreviation);
            rowEnds(n, false);
            return;
        case 4:
            DrawStrokes(kFacade);
            return;
        case 5:
            DrawStrokes(kFrame);
            return;
        case 6:
            DrawStrokes(kGuideFrame);
            for (int k = 0; k < 3; ++k) {
                const double x = 1 + 2.5 * k;
                for (double y : {5.0, 3.5, 2.0, -3.5, -5.0}) LineSeg(x, y, x + 1.5, y, kLineMain);
            }
            DrawStrokes(kGuidePoints);
            return;
        case 7: {
            const Stroke trough[] = {seg(0, -2, 0, 2),   seg(0, 2, 15, 2),     seg(15, 2, 15, -2),
                                     seg(15, -2, 0, -2), seg(7.5, -2, 7.5, 2), seg(0, 2, 7.5, -2),
                                     seg(7.5, 2, 15, -2)};
            // One style is applied to all the strokes, so the state changes the line and not the
            // geometry; the hot points are drawn separately.
            svyaz2::DrawStrokesInStyle(trough, s9);
            DrawStrokes(kPoints15);
            return;
        }
        case 8:
            DrawStrokes(kUnderfloorBox);
            if (!projected) {
                HatchSvyaz(kUnderfloorUpper);
                HatchSvyaz(kUnderfloorLower);
            }
            DrawStrokes(kPoints10);
            return;
        case 9: {
            // A 10 by 6 frame with a 6 by 3 one centred in it, crossed by a single diagonal.
            const Stroke hole[] = {
                seg(0, -3, 0, 3),     seg(0, 3, 10, 3),      seg(10, 3, 10, -3),
                seg(10, -3, 0, -3),   seg(2, -1.5, 2, 1.5),  seg(2, 1.5, 8, 1.5),
                seg(8, 1.5, 8, -1.5), seg(8, -1.5, 2, -1.5), seg(2, -1.5, 8, 1.5)};
            svyaz2::DrawStrokesInStyle(hole, s9);
            DrawStrokes(kPoints10);
            return;
        }
        case 10:
            if (projected)
                for (int i = 0; i < 4; ++i) {
                    // Four dashes of 3 with gaps of 1; the last runs from 12 to 15 and so ends
                    // where the solid edges do. The rungs are the same in both states.
                    LineSeg(4.0 * i, 2, 4.0 * i + 3, 2, kLineMain);
                    LineSeg(4.0 * i, -2, 4.0 * i + 3, -2, kLineMain);
                }
            else
                DrawStrokes(kOpenExisting);
            DrawStrokes(kRungs);
            DrawStrokes(kReference15);
            return;
        case 11: {
            const Stroke trough[] = {seg(0, -2, 0, 2), seg(0, 2, 15, 2), seg(15, 2, 15, -2),
                                     seg(15, -2, 0, -2)};
            svyaz2::DrawStrokesInStyle(trough, s9);
            DrawStrokes(kReference15);
            return;
        }
        default:
            return;
    }
}

}  // namespace orvw2

// kRows has internal linkage, so its family has to be instantiated in this source file.
template struct orvw2::CreatorFamily<orvw2::kRows>;
