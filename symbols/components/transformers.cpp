// Catalogue 29, transformers. The windings and the three-phase transformer are computed from
// their counts and spacing; the single-line symbols and the winding-diagram marks are stroke
// lists. Five elements change flag bits after their chooser: the current transformers lose the
// terminals and the automatic node when they get connection circles, the one- and two-phase
// marks their direction and mirror commands by variant.
#include "components/transformers.h"

#include <cstdlib>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/record_rules.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {
namespace {

void line(double x1, double y1, double x2, double y2) {
    LineSeg(x1, y1, x2, y2, kLineMain);
}
// Adds a hot point at (x, y) with no further data. A call that names no type gets kHotPin, so the
// numbered points and the reference points must pass theirs.
void pin(double x, double y, std::int32_t type = kHotPin) {
    HP_AddHotPoint(x, y, type, nullptr, 0, nullptr);
}
void dot(double x, double y) {
    UzelOrv(x, y);
}

// A connection circle of radius 1, filled in the colour of the main line when `filled`.
void connectionCircle(double x, double y, bool filled) {
    // The outline is drawn first in both cases. For a filled circle the second Circle call is the
    // boundary of the fill, so it has to stand between lbColouring, which opens the fill object,
    // and EndObj, which closes it.
    Circle(x, y, 1, kLineMain);
    if (!filled) return;
    lbColouring(GetSysLineColor(kLineMain));
    Circle(x, y, 1, kLineMain);
    EndObj();
}

// 1: a winding of n half circles of radius 2 down from the origin, leads to x = 0.
void winding(std::int32_t n) {
    // The lower lead sits at -4n because a half circle of radius 2 takes 4 units of height: n = 5
    // puts it at y = -20. With n = 0 the loop draws nothing and both leads fall on the same stroke
    // at y = 0.
    line(0, -4.0 * n, 5, -4.0 * n);
    // Half circle i runs from y = -4i down to -4i - 4 round the centre (5, -2 - 4i) and bulges
    // right to x = 7. Neighbours share their end points, so the winding has no gaps.
    for (int i = 0; i < n; ++i)
        ArcByPoint(5, -2 - 4.0 * i, 2, 5, -4.0 * i, 5, -4.0 * i - 4, -1, kLineMain);
    line(5, 0, 0, 0);
}

// 4: the rows of the three-phase transformer d apart, connected in star or delta on each side.
void threePhase(std::int32_t variant, double d) {
    // Centres of the half circles, the left and right winding interleaved. With radius 2 the left
    // four span x = 4 to 20 and the right four 35 to 51, which is where the leads and the star or
    // delta strokes pick up.
    constexpr double kArcs[] = {6, 37, 10, 41, 14, 45, 18, 49};
    const double rows[] = {0, -d, -2 * d};
    for (double y : rows) {
        for (double x : kArcs) ArcByAngle(x, y, 2, 0, 180, 1, kLineMain);
        line(0, y, 4, y);
        line(51, y, 55, y);
    }
    // The core stands midway between the sides (55 / 2) and starts at y = 2, the top of the first
    // row's arcs.
    line(27.5, 2, 27.5, -2 * d);
    // The delta of one side: `m` maps the x of the left side onto the side drawn.
    const auto delta = [d](auto m) {
        // First link of the ring: the inner end of the top row runs down x = 25, passes 5 below
        // the bottom row and comes up at that row's outer lead. With d = 10 the return run lies at
        // y = -25.
        line(m(20), 0, m(25), 0);
        line(m(25), 0, m(25), -2 * d - 5);
        line(m(2), -2 * d, m(2), -2 * d - 5);
        line(m(2), -2 * d - 5, m(25), -2 * d - 5);
        // The outer leads of the top and middle rows each drop half a row, to -d/2 and -3d/2,
        // where the inner end of the row below meets them.
        line(m(2), 0, m(2), -d / 2);
        line(m(2), -d, m(2), -3 * d / 2);
        dot(m(2), 0);
        // Second link: the inner end of the middle row steps out to x = 22, rises to -d/2 and
        // crosses back to the top row's outer lead. At the dialog's smallest spacing, 5, this
        // crossing lies at y = -2.5, half a unit above the arcs of the middle row, which top out
        // at -3.
        line(m(20), -d, m(22), -d);
        line(m(22), -d, m(22), -d / 2);
        line(m(22), -d / 2, m(2), -d / 2);
        dot(m(2), -d);
        // Third link, the same step one row lower. It closes the ring of three windings.
        line(m(20), -2 * d, m(22), -2 * d);
        line(m(22), -2 * d, m(22), -3 * d / 2);
        line(m(22), -3 * d / 2, m(2), -3 * d / 2);
        dot(m(2), -2 * d);
    };
    // The left side is a star for variants 1 and 2 and a delta for 3 and 4; the parity tested
    // below picks the right side. Variant 3 therefore gives a delta on the left and a star on the
    // right.
    if (variant <= 2) {
        for (double y : rows) line(20, y, 25, y);
        line(25, 0, 25, -2 * d);
        // The dot goes on the middle row, where three strokes meet; at the top and bottom rows the
        // bar just turns a corner.
        dot(25, -d);
    } else {
        delta([](double x) { return x; });
    }
    if (variant % 2 != 0) {
        for (double y : rows) line(30, y, 35, y);
        line(30, 0, 30, -2 * d);
        dot(30, -d);
    } else {
        // Mirrors the delta about the core at 27.5: x = 20 becomes 35, the inner end of the right
        // winding, and x = 2 becomes 53, on its outer lead.
        delta([](double x) { return 55 - x; });
    }
    // Adds six points, the left column from top to bottom and then the right one. Swapping the
    // loops would change the order of the hot points.
    for (double x : {0.0, 55.0})
        for (double y : rows) pin(x, y);
}

// clang-format off
constexpr Stroke kTap[] = {seg(15, -14, 7, -14), seg(10, -13.2, 7, -14), seg(7, -14, 10, -14.8)};
// A slanted shaft across both windings, with two barbs at its upper end (15, 4).
constexpr Stroke kCouplingArrow[] = {
    seg(0, -15, 15, 4), seg(15, 4, 12.551, 2.087), seg(15, 4, 13.837, 1.122)};
// The slanted stroke passes through (5, -5), the middle of the current transformer's winding, and
// ends in a flat stroke 3 long on either side.
constexpr Stroke kFastSaturation[] = {
    seg(-3, -12.5, 0, -12.5), seg(0, -12.5, 10, 2.5), seg(10, 2.5, 13, 2.5)};
// The centres are 5 apart and the radius is 5, so the circles overlap. Their outer edges lie at y
// = 7.5 and -7.5, where kTwoCirclePoints puts its numbered points.
constexpr Stroke kTwoCircles[] = {circle(0, 2.5, 5), circle(0, -2.5, 5)};
constexpr Stroke kTwoCirclePoints[] = {
    hotPoint(0, 0, kHotReference), hotPoint(0, 7.5, kHotNumbered), hotPoint(0, -7.5, kHotNumbered)};
// The reference point at the centre comes first, then the left and right edge of a circle of
// radius 5. The choke, the autotransformer and the current transformer share these.
constexpr Stroke kRoundPoints[] = {
    hotPoint(0, 0, kHotReference), hotPoint(-5, 0, kHotNumbered), hotPoint(5, 0, kHotNumbered)};
constexpr Stroke kVariableCoupling[] = {
    seg(-8, -8, 8, 8), seg(8, 8, 5.31, 6.447), seg(8, 8, 6.447, 5.31)};
// clang-format on

void singleLine(std::int32_t subtype, std::int32_t variant) {
    switch (subtype) {
        case 5:  // choke
            Circle(0, 0, 5, kLineMain);
            DrawStrokes(kRoundPoints);
            pin(0, -5, kHotNumbered);
            return pin(0, 5, kHotNumbered);
        case 6:  // transformer
            DrawStrokes(kTwoCircles);
            return DrawStrokes(kTwoCirclePoints);
        case 7:  // with variable coupling
            DrawStrokes(kVariableCoupling);
            DrawStrokes(kTwoCircles);
            return DrawStrokes(kTwoCirclePoints);
        case 8:  // three windings
            // The third circle touches x = 10, hence the extra point there, added after the shared
            // ones to keep their order.
            Circle(5, 0, 5, kLineMain);
            DrawStrokes(kTwoCircles);
            DrawStrokes(kTwoCirclePoints);
            return pin(10, 0, kHotNumbered);
        case 9:  // autotransformer
            // The arc of radius 10 about (-5, 0) starts at (5, 0), the right edge of the circle
            // and one of its hot points, and ends near (-2, 9.5).
            ArcByAngle(-5, 0, 10, 0, 72.5, 1, kLineMain);
            Circle(0, 0, 5, kLineMain);
            DrawStrokes(kRoundPoints);
            return pin(0, -5, kHotNumbered);
        case 10:  // current transformer
            Circle(0, 0, 5, kLineMain);
            if (variant == 1) {
                line(0, 10, 0, -10);
                DrawStrokes(kRoundPoints);
                pin(0, 10);
                return pin(0, -10);
            }
            // The line stops at 8 because a circle of radius 1 about y = 9 fills the stretch from
            // 8 to 10.
            line(0, 8, 0, -8);
            connectionCircle(0, 9, variant == 3);
            connectionCircle(0, -9, variant == 3);
            DrawStrokes(kRoundPoints);
            // Upper circle first, then the lower one. Each gets a point at its outer end and one
            // on its left and right edge, so a connection can come from three sides.
            for (double y : {10.0, -10.0}) {
                const double c = y > 0 ? 9 : -9;
                pin(0, y, kHotNumbered);
                pin(-1, c, kHotNumbered);
                pin(1, c, kHotNumbered);
            }
            return;
        default:
            return;
    }
}

// ---- the winding-diagram marks

// clang-format off
constexpr Stroke kObmotka1[] = {seg(0, 1.5, 0, -1.5)};
constexpr Stroke kObmotka2[] = {seg(-1.5, 1.5, -1.5, -1.5), seg(1.5, 1.5, 1.5, -1.5), seg(0, 1.5, 0, -1.5)};
// The short lead to the right leaves from the middle of the stroke, hence the junction.
constexpr Stroke kObmotka3[] = {seg(0, 2, 0, -2), seg(0, 0, 3, 0), junction(0, 0)};
constexpr Stroke kObmotka4[] = {seg(-1.5, 3, 0, 0), seg(0, 0, 1.5, 3)};
constexpr Stroke kObmotka5[] = {seg(0, 3, 0, 0), seg(0, 0, 3, 0)};
constexpr Stroke kObmotka6[] = {seg(-1.5, 1.5, 1.5, -1.5), seg(-1.5, -1.5, 1.5, 1.5)};
constexpr Stroke kObmotka7[] = {seg(-1.5, 0, 1.5, 0), seg(0, 0, 0, -3)};
// A lead from the centre to the right. DrawObmotka adds it to the single star (10) and to the
// double star (16).
constexpr Stroke kObmotka10[] = {seg(0, 0, 3, 0), junction(0, 0)};
// An equilateral triangle about the origin with its corners 2 away: 1.73 is 2 cos 30° and 1 is 2
// sin 30°.
constexpr Stroke kObmotka11[] = {seg(0, 2, 1.73, -1), seg(1.73, -1, -1.73, -1), seg(-1.73, -1, 0, 2)};
// The triangle of mark 11 with its top left open: both sides stop at y = 1, where x is 1.73 / 3 =
// 0.577.
constexpr Stroke kObmotka12[] = {
    seg(1.73, -1, -1.73, -1), seg(-1.73, -1, -0.577, 1), seg(1.73, -1, 0.577, 1)};
// Continues the three ends of the star drawn by DrawZvezdaObmotki(1, 0) by strokes of length 1.5,
// turned 120° from one another. It depends on that star's end points (-1.73, 1), (1.73, 1) and (0,
// -2).
constexpr Stroke kObmotka13[] = {
    seg(-1.73, 1, -1.73, 2.5), seg(1.73, 1, 3.029, 0.25), seg(0, -2, -1.299, -2.75)};
// A regular hexagon with its corners 2 from the origin; 1.732 is 2 sin 60°.
constexpr Stroke kObmotka14[] = {
    seg(-2, 0, -1, 1.732), seg(-1, 1.732, 1, 1.732), seg(1, 1.732, 2, 0),
    seg(2, 0, 1, -1.732),  seg(1, -1.732, -1, -1.732), seg(-1, -1.732, -2, 0)};
// Outward leads from the centres of the two stars that mark 17 puts at x = -2.5 and 2.5. Moving
// those stars means moving these strokes too.
constexpr Stroke kObmotka18[] = {
    seg(2.5, 0, 5.5, 0), junction(2.5, 0), seg(-2.5, 0, -5.5, 0), junction(-2.5, 0)};
// Two triangles of the size of mark 11, one pointing down and one up, laid over each other.
constexpr Stroke kObmotka19[] = {
    seg(0, -2, 1.73, 1), seg(1.73, 1, -1.73, 1),   seg(-1.73, 1, 0, -2),
    seg(0, 2, 1.73, -1), seg(1.73, -1, -1.73, -1), seg(-1.73, -1, 0, 2)};
// Three arms of length 1.5 at 120°, each splitting at its end into two more strokes of the same
// length.
constexpr Stroke kObmotka20[] = {
    seg(0, 0, 0, 1.5),           seg(0, 1.5, -1.299, 2.25),      seg(0, 1.5, 1.299, 2.25),
    seg(0, 0, -1.299, -0.75),    seg(0, 0, 1.299, -0.75),        seg(-1.299, -0.75, -2.598, 0),
    seg(-1.299, -0.75, -1.299, -2.25), seg(1.299, -0.75, 2.598, 0), seg(1.299, -0.75, 1.299, -2.25)};
// The vertical stroke is broken between -1.5 and 1.5, where the diagonal crosses; a bar of length
// 2 closes the diagonal at (2.5, 2.5).
constexpr Stroke kObmotka21[] = {
    seg(0, 1.5, 0, 3.5), seg(0, -1.5, 0, -3.5), seg(-2.5, -2.5, 2.5, 2.5), seg(1.793, 3.207, 3.207, 1.793)};
constexpr Stroke kObmotka22[] = {seg(-1.5, -1.5, -1.5, 0), seg(-1.5, 0, 1.5, 0), seg(1.5, 0, 1.5, 1.5)};
// clang-format on

// ---- the creators

void drawTransformator(std::int32_t subtype, std::uint32_t variant, const char*) {
    // The cast back to signed keeps negative variants intact, such as the -1 of the slide of 2905.
    // The distance can be 0 because the three-phase subtype, which reads it, goes through
    // drawThreePhase instead.
    DrawTransformator(subtype, static_cast<std::int32_t>(variant), 0);
}
// The marks' subtype is the variant the row derives (the chooser's button plus its offset).
void drawObmotka(std::int32_t, std::uint32_t variant, const char*) {
    DrawObmotka(static_cast<std::int32_t>(variant));
}
// The slide of the magnetic core, which the entry library draws between two points.
void drawCoreSlide(std::int32_t, std::uint32_t, const char*) {
    LineSeg(0, 0, 0, 20, kLineMain);
}

void drawWinding(const CreatorRow& row, const std::uint8_t* record) {
    // atoi gives 0 for text that doesn't start with a number, and the winding then shrinks to its
    // leads.
    DrawTransformator(1, std::atoi(RecordText(row, record, 0)), 0);
}
// The fast-saturating mark is the negative variant; a stored answer no button gives is negated
// as a 32-bit number (0x80000000 stays itself) rather than past the range of one.
void drawFastSaturating(const CreatorRow&, const std::uint8_t* record) {
    // A stored answer of 2 becomes -2, hollow circles with the saturation mark.
    DrawTransformator(3, static_cast<std::int32_t>(0u - RecordWord(record, 0)), 0);
}
// The kind of connection: r0 + 2 r1 + 3 r2 + 4 r3, 1 star-star to 4 delta-delta for the one
// radio on.
void drawThreePhase(const CreatorRow& row, const std::uint8_t* record) {
    DrawTransformator(4, WeightedRadios(record, 0, row.dialog->nRadio, 1),
                      std::atof(RecordText(row, record, 0)));
}

// Connection circles come without terminals and without the automatic node.
void setpfCurrentTransformer(const CreatorRow&, const std::uint8_t* record) {
    constexpr std::uint32_t kMask = orvw::kFlagNoTerminals | orvw::kFlagNoJunction;
    // The first argument names the bits to change, the second their new values, so answer 1 clears
    // both flags instead of leaving them as they were. Row 2905 can share this rule because it
    // reads the stored answer, before drawFastSaturating negates it.
    GR_Setpf(kMask, RecordWord(record, 0) >= 2 ? kMask : 0);
}
// The one-phase mark with its neutral point may be drawn in any direction and mirrored.
void setpfOnePhase(const CreatorRow&, const std::uint8_t* record) {
    constexpr std::uint32_t kMask = orvw::kFlagDirUp | orvw::kFlagNoMirror;
    GR_Setpf(kMask, RecordWord(record, 0) == 3 ? 0 : kMask);
}
void setpfTwoPhase(const CreatorRow&, const std::uint8_t* record) {
    constexpr std::uint32_t kMask = orvw::kFlagDirUp | orvw::kFlagNoMirror;
    const std::uint32_t v = RecordWord(record, 0);
    // The row's offset is 3, so answer 1 is mark 4 and answer 3 is mark 6; these set one flag each
    // and clear the other. Answers 2 and 4, marks 5 and 7, clear both.
    GR_Setpf(kMask, v == 1 ? orvw::kFlagDirUp : v == 3 ? orvw::kFlagNoMirror : 0u);
}

// The field's two characters are just enough for the upper limit of 99; a higher limit needs a
// longer field as well.
constexpr DialogSpec kWindingDialog = {
    .nEdit = 1,
    .edits = {{EditSpec{.len = 2,
                        .valid = 1,
                        .min = 1,
                        .max = kTransformatorMostHalfCircles,
                        .nameId = kStrHalfCircles,
                        .extra = 1,
                        .text = "5"}}},
};
// The defaults give star-star with rows 10 apart. The first radio is the one that is on, matching
// weight 1 in drawThreePhase.
constexpr DialogSpec kThreePhaseDialog = {
    .nRadio = 4,
    .nEdit = 1,
    .radio = {1, 0, 0, 0},
    .edits = {{EditSpec{.len = 5,
                        .valid = 2,
                        .min = 5,
                        .max = 50,
                        .nameId = kStrLeadSpacing,
                        .extra = 1,
                        .text = "10.00"}}},
};

constexpr CreatorRow plain(std::int32_t id, DrawFunction draw, std::int32_t subtype,
                           std::int32_t variant, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = draw,
            .call = {.subtype = subtype, .variant = variant}};
}

// The record is one 32-bit word, the number of the button chosen, and the drawn variant is that
// word plus `offset`. For 2918 the offset 13 turns buttons 1 to 7 into marks 14 to 20. The slide
// has its own variant because no answer exists when it is drawn.
constexpr CreatorRow chooser(std::int32_t id, std::int32_t dialogId, std::int32_t buttons,
                             DrawFunction draw, std::int32_t subtype, std::int32_t offset,
                             std::int32_t slideVariant, std::uint32_t flags,
                             SetpfRule setpf = nullptr) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = flags,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .draw = draw,
            .call = {.subtype = subtype, .variant = offset, .variantFromRecord = true},
            .slide = {.subtype = subtype, .variant = slideVariant},
            .hasSlide = true,
            .setpf = setpf};
}

// Takes the row by value and returns the changed copy, so it can wrap chooser() inside the
// constant table. The row's own draw function and slide stay set.
constexpr CreatorRow withCustom(CreatorRow row, CustomDraw custom) {
    row.custom = custom;
    return row;
}

constexpr CreatorRow drawnElsewhere(CreatorRow row) {
    row.drawnElsewhere = true;
    return row;
}

// clang-format off
constexpr CreatorRow kRows[] = {
    plain(2901, drawTransformator, 0, 5, 0x400),          // autotransformer winding
    {.id = 2902,                                           // winding of 1 to 99 half circles
     .form = CreatorForm::Parameter,
     .flags = 0x2406,
     .dialogId = kDlgTransformerWinding,
     .recordSize = 8,
     .dialog = &kWindingDialog,
     .custom = drawWinding},
    chooser(2903, kDlgCoreType, 2, drawTransformator, 2, 0, 1, 0x402),
    chooser(2904, kDlgCurrentTransformer, 3, drawTransformator, 3, 0, 0, 0x402,
            setpfCurrentTransformer),
    withCustom(chooser(2905, kDlgCurrentTransformer, 3, drawTransformator, 3, 0,
                       -1, 0x402, setpfCurrentTransformer),
               drawFastSaturating),                        // fast-saturating current transformer
    chooser(2906, kDlgCorelessTransformer, 2, drawTransformator, 2, 2, 3, 0x402),
    {.id = 2907,                                           // three-phase transformer
     .form = CreatorForm::Parameter,
     .flags = 0x2,
     .dialogId = kDlgThreePhaseTransformer,
     .recordSize = 24,
     .dialog = &kThreePhaseDialog,
     .custom = drawThreePhase},
    plain(2908, drawTransformator, 5, 0, 0x181A0),         // single-line choke
    plain(2909, drawTransformator, 6, 0, 0x18080),         // single-line transformer
    plain(2910, drawTransformator, 7, 0, 0x18000),         // with variable coupling
    plain(2911, drawTransformator, 8, 0, 0x18000),         // with three windings
    plain(2912, drawTransformator, 9, 0, 0x18000),         // single-line autotransformer
    chooser(2913, kDlgSingleLineCurrentTransformer, 3, drawTransformator, 10, 0, 1, 0x2,
            setpfCurrentTransformer),
    drawnElsewhere(chooser(2914, kDlgCoreType, 2, drawCoreSlide, 0, 0, 0, 0x19A1B6)),
    chooser(2915, kDlgOnePhaseWinding, 3, drawObmotka, 0, 0, 1, 0x11A056, setpfOnePhase),
    chooser(2916, kDlgTwoPhaseWinding, 4, drawObmotka, 0, 3, 4, 0x11A056, setpfTwoPhase),
    chooser(2917, kDlgThreePhaseWinding, 6, drawObmotka, 0, 7, 8, 0x11A056),
    chooser(2918, kDlgSixPhaseWinding, 7, drawObmotka, 0, 13, 14, 0x11A056),
    plain(2919, drawObmotka, 0, 21, 0x11A254),             // core adjustment
    plain(2920, drawObmotka, 0, 22, 0x11A054),             // step regulation
};
// clang-format on

}  // namespace

void DrawTransfObmotki(std::int32_t variant) {
    // Five half circles leave room for a core (1, 2); the coreless kinds (3, 4) have three.
    // DrawTransformator places its lower pins by the same split, at -20 or -12, so the two must
    // change together.
    const int n = variant < 3 ? 5 : 3;
    for (int i = 0; i < n; ++i) {
        // The left arcs bulge right to x = 6 and the right ones left to x = 9, which leaves the
        // gap whose middle, 7.5, carries the core.
        ArcByPoint(4, -2 - 4.0 * i, 2, 4, -4.0 * i, 4, -4.0 * i - 4, -1, kLineMain);
        ArcByPoint(11, -2 - 4.0 * i, 2, 11, -4.0 * i, 11, -4.0 * i - 4, 1, kLineMain);
    }
    line(4, -4.0 * n, 0, -4.0 * n);
    line(15, 0, 11, 0);
    line(11, -4.0 * n, 15, -4.0 * n);
    // The core's length of 20 is fixed and fits the five half circles of variants 1 and 2.
    if (variant == 1) line(7.5, -20, 7.5, 0);
    // One dash of 2.5 beside each half circle, with gaps of 1.5: the first runs from -0.75 to
    // -3.25 and the next starts at -4.75.
    if (variant == 2)
        for (int i = 0; i < 5; ++i) line(7.5, -0.75 - 4.0 * i, 7.5, -3.25 - 4.0 * i);
    if (variant == 4) DrawStrokes(kCouplingArrow);
    line(4, 0, 0, 0);
}

void DrawTransfToka(std::int32_t variant) {
    line(0, -10, 5, -10);
    // The size of the variant picks the ends of the line and its sign the saturation mark, so -3
    // is drawn as 3 is, plus that mark.
    const bool plainLine = variant == -1 || variant == 1;
    const bool filled = variant == 3 || variant == -3;
    if (plainLine)
        line(5, -15, 5, 5);
    else
        line(5, -13, 5, 3);
    // Circles about y = 4 and -14 reach from the shortened line's ends at 3 and -13 out to 5 and
    // -15, so the symbol is as tall as with a plain line.
    if (!plainLine) connectionCircle(5, 4, filled);
    ArcByPoint(5, -2.5, 2.5, 5, 0, 5, -5, -1, kLineMain);
    if (!plainLine) connectionCircle(5, -14, filled);
    ArcByPoint(5, -7.5, 2.5, 5, -5, 5, -10, -1, kLineMain);
    if (variant < 0) DrawStrokes(kFastSaturation);
    line(5, 0, 0, 0);
}

void DrawZvezdaObmotki(std::int32_t up, double x) {
    // The sign flips the star in y. Its strokes are 2 long and 120° apart; for s = 1 they end at
    // (x - 1.73, 1), (x + 1.73, 1) and (x, -2).
    const double s = up != 0 ? 1 : -1;
    line(x - 1.73, s, x, 0);
    line(x, 0, x + 1.73, s);
    line(x, -2 * s, x, 0);
}

void DrawTransformator(std::int32_t subtype, std::int32_t variant, double distance) {
    switch (subtype) {
        case 0:
        case 1: {
            const std::int32_t n = variant;
            // The tap touches the winding at (7, -14), the outermost point of the fourth half
            // circle, and so needs at least four of them; row 2901 passes 5.
            if (subtype == 0) DrawStrokes(kTap);
            winding(n);
            pin(0, 0);
            pin(0, -4.0 * n);
            if (subtype == 0) pin(15, -14);
            return;
        }
        case 2: {
            DrawTransfObmotki(variant);
            // Height of the windings drawn by DrawTransfObmotki: 5 or 3 half circles of 4 units.
            const double h = variant < 3 ? 20 : 12;
            pin(0, 0);
            pin(0, -h);
            pin(15, 0);
            return pin(15, -h);
        }
        case 3:
            DrawTransfToka(variant);
            pin(0, 0);
            pin(0, -10);
            // Variants 1 and -1 draw the line without circles, so its two ends take ordinary pins.
            if (variant >= -1 && variant <= 1) {
                pin(5, 5);
                return pin(5, -15);
            }
            for (double y : {5.0, -15.0}) {
                // Height of the circle's centre: for the upper one the points are (5, 5), (4, 4)
                // and (6, 4).
                const double side = y > 0 ? 4 : -14;
                pin(5, y, kHotNumbered);
                pin(4, side, kHotNumbered);
                pin(6, side, kHotNumbered);
            }
            return;
        case 4:
            return threePhase(variant, distance);
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            return singleLine(subtype, variant);
        default:
            return;
    }
}

void DrawObmotka(std::int32_t subtype) {
    // The cases leave by break, not return, so that the reference point after the switch is added
    // for an unknown subtype too.
    switch (subtype) {
        case 1:
            DrawStrokes(kObmotka1);
            break;
        case 2:
            DrawStrokes(kObmotka2);
            break;
        case 3:
            DrawStrokes(kObmotka3);
            break;
        case 4:
            DrawStrokes(kObmotka4);
            break;
        case 5:
            DrawStrokes(kObmotka5);
            break;
        case 6:
            DrawStrokes(kObmotka6);
            break;
        case 7:
            DrawStrokes(kObmotka7);
            break;
        case 8:
            DrawZvezdaObmotki(1, 0);
            break;
        case 9:
            DrawZvezdaObmotki(1, -2.5);
            DrawZvezdaObmotki(1, 2.5);
            break;
        case 10:
            DrawStrokes(kObmotka10);
            DrawZvezdaObmotki(1, 0);
            break;
        case 11:
            DrawStrokes(kObmotka11);
            break;
        case 12:
            DrawStrokes(kObmotka12);
            break;
        case 13:
            DrawZvezdaObmotki(1, 0);
            DrawStrokes(kObmotka13);
            break;
        case 14:
            DrawStrokes(kObmotka14);
            break;
        case 16:
            // Adds the lead and falls through to the double star of mark 15, two opposite stars on
            // one centre.
            DrawStrokes(kObmotka10);
            [[fallthrough]];
        case 15:
            DrawZvezdaObmotki(1, 0);
            DrawZvezdaObmotki(0, 0);
            break;
        case 18:
            // Adds the outward leads and falls through to mark 17, an upward star on the left and
            // a downward one on the right.
            DrawStrokes(kObmotka18);
            [[fallthrough]];
        case 17:
            DrawZvezdaObmotki(1, -2.5);
            DrawZvezdaObmotki(0, 2.5);
            break;
        case 19:
            DrawStrokes(kObmotka19);
            break;
        case 20:
            DrawStrokes(kObmotka20);
            break;
        case 21:
            DrawStrokes(kObmotka21);
            break;
        case 22:
            DrawStrokes(kObmotka22);
            break;
        default:
            break;
    }
    pin(0, 0, kHotReference);
}

}  // namespace orvw2

// Instantiates the members of the creator family for this table; a template that nothing here uses
// would otherwise produce no code. It stands outside the namespace, hence the qualified names.
template struct orvw2::CreatorFamily<orvw2::kRows>;
