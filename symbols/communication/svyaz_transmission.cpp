// Catalogue 38, transmission equipment: conversion apparatus with their inputs and output
// (3803, full and simplified), transit equipment of group paths (3804), data transmission
// channels and amplifiers (3807) and other communication apparatus (3808).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "communication/svyaz_common.h"
#include "communication/svyaz_drawings.h"
#include "components/filled_parts.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {

namespace {

using namespace orvw;  // the flags bits

// ---- 3803

constexpr SvyazText kC("Ц");
constexpr SvyazText kA("А");
constexpr SvyazText kP("Р");

// A line of a kind mark; with `fromHalf` its y values are counted from −half.
struct MarkLine {
    // The y values run down from the top of the symbol, so a line without `fromHalf` stays at a
    // fixed distance from the top however tall the rack grows.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool fromHalf = false;
    constexpr MarkLine() = default;
    constexpr MarkLine(double ax1, double ay1, double ax2, double ay2, bool half = false)
        : x1(ax1), y1(ay1), x2(ax2), y2(ay2), fromHalf(half) {}
};
// The text is a borrowed pointer. The table rows point into kC and kA, namespace constants that
// live as long as the tables do.
struct MarkText {
    const char* text = "";
    double x = 0, y = 0;
};
// The lines and letters of one kind mark.
struct KindMark {
    // A mark has to fit into six lines and two texts, because the constructor fills the arrays by
    // index without checking. The longest rows below use four lines and two letters. Entries past
    // nLines and nTexts keep their defaults and are not drawn.
    std::array<MarkLine, 6> lines{};
    int nLines = 0;
    std::array<MarkText, 2> texts{};
    int nTexts = 0;
    constexpr KindMark() = default;
    constexpr KindMark(std::initializer_list<MarkLine> l, std::initializer_list<MarkText> t = {}) {
        for (const MarkLine& line : l) lines[static_cast<std::size_t>(nLines++)] = line;
        for (const MarkText& text : t) texts[static_cast<std::size_t>(nTexts++)] = text;
    }
};

constexpr bool kHalf = true;

// The marks of the full form, inside the rack between x −1.5 and −6.
// clang-format off
const std::array<KindMark, 13> kFullMarks = {{
    {},
    {{{-1.5, 0, -6, -1, kHalf}}},
    {{{-1.5, 0.75, -6, -0.25, kHalf}, {-1.5, -0.75, -6, -1.75, kHalf}}},
    {{{-1.5, 1.5, -6, 0.5, kHalf}, {-1.5, -1.5, -6, -2.5, kHalf}, {-1.5, 0, -6, -1, kHalf}}},
    {{}, {{kC.c_str(), -5.25, -4.5}}},
    {{}, {{kA.c_str(), -5.25, -4.5}}},
    {{{-1.5, -7, -6, -7}, {-1.5, -8.5, -6, -8.5}, {-1.5, -8.5, -6, -10.5}},
     {{kA.c_str(), -5.25, -14}, {kC.c_str(), -5.25, -4.5}}},
    {{{-1.5, -5.5, -6, -5.5}, {-1.5, -7, -6, -7}, {-1.5, -8.5, -6, -8.5}, {-1.5, -8.5, -6, -10.5}},
     {{kA.c_str(), -5.25, -14}, {kC.c_str(), -5.25, -4.5}}},
    {{{-1.5, -2.5, -6, -2.5}, {-1.5, -4, -6, -4}}},
    {{{-1.5, -5.5, -6, -5.5}, {-1.5, -2.5, -6, -2.5}, {-1.5, -4, -6, -4}}},
    {{{-1.5, -7, -6, -7}, {-1.5, -5.5, -6, -5.5}, {-1.5, -2.5, -6, -2.5}, {-1.5, -4, -6, -4}}},
    {{{-1.5, 2, -6, -2, kHalf}, {-1.5, -2, -6, 2, kHalf}}},
    {{{-1.5, 0, -6, 2, kHalf}, {-1.5, 0, -6, -2, kHalf}}},
}};

// The marks of the simplified form, right of the line near its top.
const std::array<KindMark, 13> kSimplifiedMarks = {{
    {},
    {{{0, -1.5, 1.5, 0}}},
    {{{0, -3, 1.5, -1.5}, {0, -1.5, 1.5, 0}}},
    {{{0, -4.5, 1.5, -3}, {0, -3, 1.5, -1.5}, {0, -1.5, 1.5, 0}}},
    {{}, {{kC.c_str(), 1.5, -3.5}}},
    {{}, {{kA.c_str(), 1.5, -3.5}}},
    {{{0, -2.5, 2.5, -2.5}, {0, -4, 2.5, -4}, {0, -5.5, 2.5, -4}},
     {{kA.c_str(), 1.5, -8}, {kC.c_str(), 1.5, 0}}},
    {{{0, -1, 2.5, -1}, {0, -2.5, 2.5, -2.5}, {0, -4, 2.5, -4}, {0, -5.5, 2.5, -4}},
     {{kA.c_str(), 1.5, -8}, {kC.c_str(), 1.5, 0}}},
    {{{0, -1, 2.5, -1}, {0, -2.25, 2.5, -2.25}}},
    {{{0, -3.5, 2.5, -3.5}, {0, -1, 2.5, -1}, {0, -2.25, 2.5, -2.25}}},
    {{{0, -4.75, 2.5, -4.75}, {0, -3.5, 2.5, -3.5}, {0, -1, 2.5, -1}, {0, -2.25, 2.5, -2.25}}},
    {{{-2, 2, 2, -2, kHalf}, {-2, -2, 2, 2, kHalf}}},
    {{{0, 0, -4, 2, kHalf}, {0, 0, -4, -2, kHalf}}},
}};
// clang-format on

void drawMark(const KindMark& mark, double half) {
    for (int i = 0; i < mark.nLines; ++i) {
        const MarkLine& l = mark.lines[static_cast<std::size_t>(i)];
        // Half the height is subtracted, so y 0 in the table lands at mid-height, level with the
        // output. With half 7.5 the full mark of variant 1 runs from (-1.5, -7.5) to (-6, -8.5).
        const double dy = l.fromHalf ? -half : 0;
        LineSeg(l.x1, l.y1 + dy, l.x2, l.y2 + dy, kLineMain);
    }
    for (int i = 0; i < mark.nTexts; ++i) {
        const MarkText& t = mark.texts[static_cast<std::size_t>(i)];
        // Letters get no such shift; their y is measured from the top for every height.
        DrawTextLine(t.x, t.y, 0, 3.5, 1.0, t.text, 0);
    }
}

// Draws both forms of 3803 in local coordinates, with the top of the rack at y 0 and everything
// below it negative, then shifts the result so that its connection point falls on the origin. The
// count and pitch set the height even when the inputs themselves are not drawn.
void drawAppreobr(bool simplified, std::int32_t variant, bool projected, bool inputs, bool output,
                  std::int32_t count, double pitch) {
    // Leaving before Mtr keeps the matrix calls paired, and the check also guards the table index
    // further down.
    if (variant < 0 || variant > 12) return;
    // These two variants carry a second letter low on the rack, at y -14 in the full form, which
    // would not fit into the usual height of 10.
    const bool tall = variant == 6 || variant == 7;
    const double h0 = tall ? (simplified ? 18 : 15) : 10;
    // Once count times pitch reaches the basic height, the rack becomes the span of the inputs
    // plus 10. Two inputs at pitch 5 give 10, which is not below 10, so the height is 5 + 10 = 15;
    // a single input at pitch 5 leaves it at 10.
    const double height = h0 > count * pitch ? h0 : (count - 1) * pitch + 10;
    const double half = height / 2;
    // With an output the free end of its line, local (4, -half), must come to the origin, hence
    // -4; without one the point (0, -half) on the rack does.
    const double x0 = output ? -4 : 0;
    Mtr(x0, half, 0, 1);
    // The hot points below are given in the same local coordinates as the lines, so they need the
    // same shift or they would part from the line ends.
    HP_SetMtrHotPoint(x0, half);
    if (simplified)
        LineSeg(0, 0, 0, -height,
                ProjectedLineStyle(ProjectedFormOf(3803, "simplified station line"), projected));
    else
        DrawStoikaSvyaz(projected, height);
    // The inputs only when asked for; the simplified coupling and combining apparatus have none.
    if (inputs && (!simplified || variant <= 10)) {
        // The margin above the first input equals the one below the last. For height 15, two
        // inputs and pitch 5 it is (15 - 5) / 2 = 5, which puts the inputs at y -5 and -10.
        const double m = (height - (count - 1) * pitch) / 2;
        // An input starts on the line itself in the simplified form and at the left side of the
        // rack, x -6, in the full one. Its hot point sits at the outer end x2.
        const double x1 = simplified ? 0 : -6, x2 = simplified ? -5 : -10;
        for (std::int32_t i = 0; i < count; ++i) {
            const double y = -m - i * pitch;
            LineSeg(x1, y, x2, y, kLineMain);
            AddHotPointSvyaz(x2, y, kHotPin);
        }
    }
    if (output) LineSeg(0, -half, 4, -half, kLineMain);
    drawMark((simplified ? kSimplifiedMarks : kFullMarks)[static_cast<std::size_t>(variant)], half);
    if (output)
        AddHotPointSvyaz(4, -half, kHotPin);
    else
        AddHotPointSvyaz(0, -half, kHotNumbered);
    DeleteMtr();
}

}  // namespace

void DrawPssAppreobr(std::int32_t variant, bool projected, bool inputs, bool output,
                     std::int32_t count, double pitch) {
    drawAppreobr(false, variant, projected, inputs, output, count, pitch);
}

void DrawPssAppreobrUpr(std::int32_t variant, bool projected, bool inputs, bool output,
                        std::int32_t count, double pitch) {
    drawAppreobr(true, variant, projected, inputs, output, count, pitch);
}

// Repeats the condition under which drawAppreobr draws the inputs, so that appreobrSetpf can ask
// without drawing. The two must change together, or the terminal flags will disagree with the
// picture.
bool AppreobrInputsDrawn(bool simplified, std::int32_t variant, bool inputs) {
    return inputs && (!simplified || variant <= 10);
}

// ---- 3804

void DrawPssTranzit(std::int32_t variant, bool existing, bool inout) {
    // Row `variant` holds variant + 1 positions in drawing order; the remaining zeros are not
    // read. The lines stand 1.5 apart and centred on x 6.75, as variant 2 shows with 5.25, 6.75
    // and 8.25.
    static constexpr std::array<std::array<double, 4>, 4> kMarks = {
        {{6.75}, {7.5, 6}, {8.25, 5.25, 6.75}, {9, 4.5, 7.5, 6}}};
    // The check comes before BeginBlokVvodSvyaz so that an unknown variant leaves no block begun
    // without its end.
    if (variant < 0 || variant > 3) return;
    BeginBlokVvodSvyaz(inout);
    LineSeg(1.5, -3, 1.5, 3, kLineMain);
    for (int i = 0; i <= variant; ++i) {
        const double x = kMarks[static_cast<std::size_t>(variant)][static_cast<std::size_t>(i)];
        LineSeg(x, 3, x, -3, kLineMain);
    }
    if (existing) {
        // The closed outline of the strip between the left edge at x 0 and the line at x 1.5, used
        // here as the boundary of the hatch.
        static constexpr Stroke kStrip[] = {seg(0, 3, 0, -3), seg(0, -3, 1.5, -3),
                                            seg(1.5, -3, 1.5, 3), seg(1.5, 3, 0, 3)};
        HatchSvyaz(kStrip);
    }
    // Takes the same `inout` as the opening call, so both halves of the pair treat the inputs and
    // outputs alike.
    EndBlokVvodSvyaz(inout);
}

// ---- 3807

void DrawKrugKanalaSvyaz(bool projected) {
    // The circle spans x -5 to -3: the lead from the origin stops at its right edge, and the
    // channel strokes of variants 0 to 3 continue from its left edge. The same list is both
    // outline and fill boundary.
    static constexpr Stroke kCircle[] = {circle(-4, 0, 1)};
    LineSeg(0, 0, -3, 0, kLineMain);
    DrawStrokes(kCircle);
    if (HatchesDrawn(ProjectedForm::EmptiesHatches, projected)) FillSvyaz(kCircle);
}

namespace {
// clang-format off
constexpr Stroke kT0[] = {seg(0, -2.5, 0, 2.5), seg(0, -2.5, 4, 0), seg(0, 2.5, 4, 0)};
// The mirror image of kT0, with its base at x 8. Both have their apex at (4, 0), so drawn together
// they meet tip to tip.
constexpr Stroke kT1[] = {seg(8, -2.5, 8, 2.5), seg(8, -2.5, 4, 0), seg(8, 2.5, 4, 0)};
constexpr Stroke kKanal0[] = {seg(-5, 0, -10, 0), seg(-10, 0, -7, 0.8), seg(-10, 0, -7, -0.8)};
constexpr Stroke kKanal1[] = {seg(-5, 0, -7, 0), seg(-7, 0, -8.5, -2), seg(-8.5, -2, -10, 0)};
constexpr Stroke kKanal2[] = {seg(-5, 0, -10, 0), arcByAngle(-7, 0, 3, 90, 270, 1)};
// The arc runs clockwise from 90 to 270 degrees, so it bulges right and touches the end of the
// line at x -10 + 3 = -7. In kKanal2 the opposite direction makes it bulge left, to x -7 - 3 =
// -10.
constexpr Stroke kKanal3[] = {seg(-5, 0, -7, 0), arcByAngle(-10, 0, 3, 90, 270, -1)};
constexpr Stroke kReserveCircle[] = {circle(-9, 0, 1)};
constexpr Stroke kPhantom[] = {seg(-5, 0, -10, 0), seg(-5, 3, -5, -3), seg(-5, 3, -8, 3), seg(-5, -3, -8, -3)};
// clang-format on

void amplifier(Strokes triangle, bool projected) {
    DrawStrokes(triangle);
    if (HatchesDrawn(ProjectedForm::EmptiesHatches, projected)) DrawHatched(0, 90, 1.25, triangle);
}
}  // namespace

void DrawPssKanpd(std::int32_t variant, bool projected) {
    // Added before the switch, so every variant has a hot point at the origin; a variant outside 0
    // to 7 gets nothing else.
    AddHotPointSvyaz(0, 0, kHotNumbered);
    switch (variant) {
        case 0:
        case 1:
        case 2:
        case 3: {
            static constexpr std::array<Strokes, 4> kChannels = {kKanal0, kKanal1, kKanal2,
                                                                 kKanal3};
            DrawKrugKanalaSvyaz(projected);
            DrawStrokes(kChannels[static_cast<std::size_t>(variant)]);
            return;
        }
        case 4:
            // The line ends at x -8, the right edge of the reserve circle, whose centre is at -9
            // and radius 1. The crossbar stands at that same point.
            LineSeg(0, 0, -8, 0, kLineMain);
            LineSeg(-8, 1.5, -8, -1.5, kLineMain);
            DrawStrokes(kReserveCircle);
            DrawTextLine(-7, 1, 0, 3.5, 1.0, kP.c_str(), 0);
            if (HatchesDrawn(ProjectedForm::EmptiesHatches, projected)) FillSvyaz(kReserveCircle);
            return;
        case 5:
            DrawStrokes(kPhantom);
            // This variant has no area to fill, so the projected state shows as a gap in the line
            // from x -2 to -3.5.
            if (projected) {
                LineSeg(0, 0, -2, 0, kLineMain);
                LineSeg(-3.5, 0, -5, 0, kLineMain);
            } else {
                LineSeg(0, 0, -5, 0, kLineMain);
            }
            UzelOrv(-5, 0);
            return;
        case 6:
            amplifier(kT0, projected);
            AddHotPointSvyaz(4, 0, kHotNumbered);
            return;
        case 7:
            // The second triangle and its hot point at x 8 come before the first triangle. The
            // shared tip at x 4 gets no hot point here, unlike the end of the single amplifier.
            amplifier(kT1, projected);
            AddHotPointSvyaz(8, 0, kHotNumbered);
            amplifier(kT0, projected);
            return;
        default:
            return;
    }
}

// ---- 3808

namespace {

// One variant of 3808. `hatch` is a closed outline kept apart from `figure`, because just a part
// of the figure is hatched. Of `points` the first nPoints are used; the rest are zero padding that
// would otherwise put extra hot points on the origin.
struct ApsvprFigure {
    Strokes figure;
    Strokes hatch;
    double angle, step;  // of the hatch
    std::array<std::array<double, 2>, 4> points;
    int nPoints;
    double xa, ya, xi, yi;  // the texts above and inside
};

// clang-format off
constexpr Stroke kAps0[] = {seg(0, 3, 0, -3), seg(0, -3, 12, -3), seg(12, -3, 12, 3), seg(12, 3, 0, 3), seg(1.5, -3, 1.5, 3)};
constexpr Stroke kApsH0[] = {seg(0, -3, 0, 3), seg(0, 3, 1.5, 3), seg(1.5, 3, 1.5, -3), seg(1.5, -3, 0, -3)};
// A rhombus with sides at 45 degrees, so the cross line at x 3 meets them exactly at y 3 and -3.
// kApsH1 is the corner it cuts off.
constexpr Stroke kAps1[] = {seg(0, 0, 7.5, 7.5), seg(7.5, 7.5, 15, 0), seg(15, 0, 7.5, -7.5), seg(7.5, -7.5, 0, 0), seg(3, -3, 3, 3)};
constexpr Stroke kApsH1[] = {seg(0, 0, 3, 3), seg(3, 3, 3, -3), seg(3, -3, 0, 0)};
constexpr Stroke kAps2[] = {seg(0, 3, 0, -3), seg(0, -3, 15, -3), seg(15, -3, 15, 3), seg(15, 3, 0, 3), seg(4, 3, 4, -3), seg(0, 3, 4, 0), seg(0, -3, 4, 0)};
constexpr Stroke kApsH2[] = {seg(0, -3, 0, 3), seg(0, 3, 4, 0), seg(0, -3, 4, 0)};
constexpr Stroke kAps3[] = {seg(0, 3, 0, -3), seg(0, -3, 15, -3), seg(15, -3, 15, 3), seg(15, 3, 0, 3), seg(4, 3, 4, -3), seg(0, 0, 4, 3), seg(0, 0, 4, -3)};
// The triangle has its apex at the origin and its base at x 4, the reverse of kApsH2.
constexpr Stroke kApsH3[] = {seg(4, -3, 4, 3), seg(0, 0, 4, 3), seg(0, 0, 4, -3)};
constexpr Stroke kAps4[] = {seg(0, 4, 0, -4), seg(0, -4, 15, -4), seg(15, -4, 15, 4), seg(15, 4, 0, 4), seg(0, -2, 15, -2),
                            seg(9, -1, 13, -1), seg(13, -1, 13, 1.5), seg(13, 1.5, 9, 1.5), seg(9, 1.5, 9, -1),
                            seg(9, 0, 10.5, 0, kLineThin), seg(11.5, 0, 13, 0, kLineThin)};
constexpr Stroke kApsH4[] = {seg(0, -2, 15, -2), seg(15, -2, 15, -4), seg(15, -4, 0, -4), seg(0, -4, 0, -2)};
constexpr Stroke kAps5[] = {seg(0, 3, 0, -3), seg(0, -3, 12, -3), seg(12, -3, 12, 3), seg(12, 3, 0, 3), seg(0, -3, -5, -3), seg(-5, -3, 0, 0)};
// The hatched triangle lies outside the rectangle, left of x 0, and takes the lower half of the
// rectangle's left side as its third edge.
constexpr Stroke kApsH5[] = {seg(0, -3, -5, -3), seg(-5, -3, 0, 0), seg(0, 0, 0, -3)};

// The row index is the variant, so the order must follow the dialog's radio buttons. The inner
// text is placed clear of the hatched part: in the first row x 6.75 is the middle between the
// strip's edge at 1.5 and the right side at 12.
const std::array<ApsvprFigure, 6> kApsvpr = {{
    {kAps0, kApsH0, 45, 1.5, {{{0, 0}, {12, 0}}}, 2, 6, 4.5, 6.75, -2},
    {kAps1, kApsH1, 90, 1.25, {{{0, 0}, {15, 0}, {7.5, 7.5}, {7.5, -7.5}}}, 4, 7.5, 9, 8.5, -2},
    {kAps2, kApsH2, 90, 1.25, {{{0, 0}, {15, 0}}}, 2, 7.5, 4.5, 9.5, -2},
    {kAps3, kApsH3, 90, 1.25, {{{0, 0}, {15, 0}}}, 2, 7.5, 4.5, 9.5, -2},
    {kAps4, kApsH4, 45, 1.5, {{{0, 0}, {15, 0}}}, 2, 7.5, 5.5, 4.5, -1.25},
    {kAps5, kApsH5, 90, 1.5, {{{0, 0}, {12, 0}}}, 2, 6, 4.5, 6, -2},
}};
// clang-format on

}  // namespace

void DrawPssApsvpr(std::int32_t variant, bool projected, const char* above, const char* inside) {
    if (variant < 0 || variant >= static_cast<std::int32_t>(kApsvpr.size())) return;
    const ApsvprFigure& f = kApsvpr[static_cast<std::size_t>(variant)];
    DrawStrokes(f.figure);
    for (int i = 0; i < f.nPoints; ++i)
        AddHotPointSvyaz(f.points[static_cast<std::size_t>(i)][0],
                         f.points[static_cast<std::size_t>(i)][1], kHotNumbered);
    if (HatchesDrawn(ProjectedForm::EmptiesHatches, projected))
        DrawHatched(0, f.angle, f.step, f.hatch);
    TextSvyaz(f.xa, f.ya, 3.5, above, false, true);
    TextSvyaz(f.xi, f.yi, 3.5, inside, false, true);
}

// ---- the creators

namespace {

constexpr SvyazText kUss("УСС");

// clang-format off
constexpr DialogSpec kAppreobrDialog = {
    .nRadio = 15, .nCheck = 3, .nEdit = 2,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    .check = {0, 1, 1},
    .edits = {{{.len = 2, .valid = 1, .min = 1, .max = 50, .nameId = kStrInputCount, .extra = 1, .text = "2"},
               {.len = 5, .valid = 2, .min = 2, .max = 100, .nameId = kStrPinPitch, .extra = 1, .text = "5.00"}}}};
// The first four radio buttons choose the variant and the last two form a separate pair, matching
// Fold(0, 4) and Pair(4) in drawTranzitRecord. Adding a variant means changing the counts, the
// defaults and those offsets together.
constexpr DialogSpec kTranzitDialog = {
    .nRadio = 6, .nCheck = 1, .nEdit = 0,
    .radio = {1, 0, 0, 0, 1, 0},
    .check = {1}};
constexpr DialogSpec kKanpdDialog = {
    .nRadio = 10, .nCheck = 0, .nEdit = 0,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0}};
constexpr DialogSpec kApsvprDialog = {
    .nRadio = 8, .nCheck = 0, .nEdit = 2,
    .radio = {1, 0, 0, 0, 0, 0, 1, 0},
    .edits = {{{.len = 11, .extra = 2}, {.len = 3, .extra = 2, .text = kUss.c_str()}}}};
// clang-format on

constexpr std::uint32_t kNoPins = kFlagNoTerminals | kFlagNoJunction;

void drawAppreobrRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    // The dialog has 15 radio buttons: 13 for the variant, matching the 13 rows of each mark
    // table, then the pair read from index 13.
    const std::int32_t variant = r.Fold(0, 13);
    const bool projected = r.Pair(13);
    const bool simplified = r.Check(0), inputs = r.Check(1), output = r.Check(2);
    (simplified ? DrawPssAppreobrUpr : DrawPssAppreobr)(variant, projected, inputs, output,
                                                        r.Count(0), r.Number(1));
}
// Sets the no-terminal and no-junction flags when neither inputs nor an output are drawn, and
// clears them otherwise. For example, simplified variant 11 with inputs ticked but no output still
// sets them.
void appreobrSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 13);
    // What is drawn decides: a simplified coupling or combining apparatus draws no inputs.
    const bool inputs = AppreobrInputsDrawn(r.Check(0), variant, r.Check(1));
    GR_Setpf(kNoPins, !inputs && !r.Check(2) ? kNoPins : 0);
}
void appreobrSlide(std::int32_t, std::uint32_t, const char*) {
    DrawPssAppreobr(0, false, true, true, 2, 5.0);
}

void drawTranzitRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 4);
    // DrawPssTranzit takes the existing state, not the projected one as the other symbols do,
    // hence the negation.
    const bool existing = !r.Pair(4);
    const bool inout = r.Check(0);
    DrawPssTranzit(variant, existing, inout);
}
void tranzitSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    // Without the input and output lines there is nothing to connect, so both flags are set.
    GR_Setpf(kNoPins, r.Check(0) ? 0 : kNoPins);
}
void tranzitSlide(std::int32_t, std::uint32_t, const char*) {
    DrawPssTranzit(0, true, false);
}

void drawKanpdRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 8);
    const bool projected = r.Pair(8);
    DrawPssKanpd(variant, projected);
}
void kanpdSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::uint32_t bits = kFlagJoin | kFlagNoListData | kFlagDirLeft | kFlagNoAddParams;
    // Variants 0 to 5 are channel ends and get all four bits. The amplifiers, 6 and 7, have a
    // second hot point on their far side and get the bits cleared.
    GR_Setpf(bits, r.Fold(0, 8) <= 5 ? bits : 0);
}
void kanpdSlide(std::int32_t, std::uint32_t, const char*) {
    DrawPssKanpd(0, true);
}

void drawApsvprRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 6);
    const bool projected = r.Pair(6);
    DrawPssApsvpr(variant, projected, r.Text(0), r.Text(1));
}

// In these rows `draw` is the fixed slide picture, while `custom` draws the symbol from the stored
// record. 3808 has no slide and so leaves `draw` unset.
constexpr CreatorRow kRows[] = {
    {.id = 3803,
     .form = CreatorForm::Parameter,
     .flags = 0x8A2,
     .dialogId = kDlgPssAppreobr,
     .recordSize = 81,
     .dialog = &kAppreobrDialog,
     .draw = appreobrSlide,
     .hasSlide = true,
     .custom = drawAppreobrRecord,
     .setpf = appreobrSetpf,
     .launch = ExecuteParWinPssAppreobr},
    {.id = 3804,
     .form = CreatorForm::Parameter,
     .flags = 0xA2,
     .dialogId = kDlgPssTranzit,
     .recordSize = 28,
     .dialog = &kTranzitDialog,
     .draw = tranzitSlide,
     .hasSlide = true,
     .custom = drawTranzitRecord,
     .setpf = tranzitSetpf},
    {.id = 3807,
     .form = CreatorForm::Parameter,
     .flags = 0x18022,
     .dialogId = kDlgPssKanpd,
     .recordSize = 40,
     .dialog = &kKanpdDialog,
     .draw = kanpdSlide,
     .hasSlide = true,
     .custom = drawKanpdRecord,
     .setpf = kanpdSetpf},
    {.id = 3808,
     .form = CreatorForm::Parameter,
     .flags = 0x180A2,
     .dialogId = kDlgPssApsvpr,
     .recordSize = 48,
     .dialog = &kApsvprDialog,
     .custom = drawApsvprRecord},
};

}  // namespace

}  // namespace orvw2

// The explicit instantiation emits the members of CreatorFamily for these rows here, without any
// call to them. It has to stand in this translation unit, since kRows sits in an unnamed namespace
// and cannot be named from another.
template struct orvw2::CreatorFamily<orvw2::kRows>;
