// Catalogue 38, the telegraph and data side of the network: the telegraph node (3811), the
// stations and nodes that switch channels and messages (3812) and the equipment that forms
// discrete channels, with rows of inputs and outputs (3813).
#include <array>
#include <cstdint>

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

// Single switch for hatching in 3812 and 3813: the projected choice goes through HatchesDrawn with
// the EmptiesHatches form, so the drawing code doesn't test the flag itself. 3811 bypasses it and
// hatches directly on its existing argument.
bool hatched(bool projected) {
    return HatchesDrawn(ProjectedForm::EmptiesHatches, projected);
}

// The rays of a sun-like mark from (x, y).
void rays(double x, double y, const std::array<std::array<double, 2>, 4>& ends) {
    for (const auto& e : ends) LineSeg(x, y, e[0], e[1], kLineMain);
}

// clang-format off
constexpr Stroke kTeluzlBox[] = {seg(0, -4, 0, 4), seg(0, 4, 15, 4), seg(15, 4, 15, -4), seg(15, -4, 0, -4), seg(7.5, -4, 7.5, 4)};
// The band edge comes as a lone line for drawing, while the Hatch twin repeats that line and adds
// the box edges, because a hatch needs a closed contour. If you move the edge, change both: here y
// 2.5 to 4 over the full width of 15.
constexpr Stroke kTopBand[] = {seg(0, 2.5, 15, 2.5)};
constexpr Stroke kTopBandHatch[] = {seg(0, 2.5, 15, 2.5), seg(15, 2.5, 15, 4), seg(15, 4, 0, 4), seg(0, 4, 0, 2.5)};
constexpr Stroke kLowBand[] = {seg(0, -2.5, 15, -2.5)};
constexpr Stroke kLowBandHatch[] = {seg(0, -2.5, 15, -2.5), seg(15, -2.5, 15, -4), seg(15, -4, 0, -4), seg(0, -4, 0, -2.5)};
constexpr Stroke kTeluzl1[] = {circle(3.75, 0.75, 2), seg(3.75, -0.25, 3.75, 1.75), seg(2.75, 0.75, 4.75, 0.75)};
// The centre (3.75, 0.75) and radius 2.5 are tied to the rays in DrawPssTeluzl: a 45-degree ray of
// length 2.5 ends at 3.75 + 1.768 = 5.518, on this circle.
constexpr Stroke kTeluzl2[] = {circle(3.75, 0.75, 2.5), seg(2.25, 0.75, 5.25, 0.75), seg(3.75, -0.75, 3.75, 0.75)};
// The two long slanted sides have no base of their own. They stand on y -2.5, where kLowBand
// supplies the missing line, so this figure belongs with the low-band variants.
constexpr Stroke kApparatus[] = {
    seg(7.5, -2.5, 11.25, 4), seg(15, -2.5, 11.25, 4), circle(9.5, -1.5, 0.75), circle(13, -1.5, 0.75),
    seg(11.75, -1.5, 12.25, -1.5), seg(11.75, -1.5, 9.913, 1.682), seg(10.03, -0.97, 12.622, 1.622),
    seg(12.622, 1.622, 11.42, 0.986), seg(12.622, 1.622, 11.986, 0.42), seg(10.926, -0.074, 9.93, 0.852),
    seg(10.926, -0.074, 10.623, 1.252)};
// clang-format on

}  // namespace

// Draws the 15 by 8 box, its band, the contents of the two halves, the caption and the end points,
// in that order. The left and right texts are used in variants 0 and 3; variants 1 and 2 fill the
// halves with figures instead.
void DrawPssTeluzl(std::int32_t variant, bool existing, const char* above, const char* left,
                   const char* right) {
    // An unknown variant leaves before anything is drawn; without this check the else branch below
    // would still give it a box with a low band.
    if (variant < 0 || variant > 3) return;
    DrawStrokes(kTeluzlBox);
    if (variant == 3) {
        DrawStrokes(kTopBand);
        if (existing) HatchSvyaz(kTopBandHatch);
    } else {
        DrawStrokes(kLowBand);
        if (existing) HatchSvyaz(kLowBandHatch);
    }
    if (variant == 0 || variant == 3) {
        // The text follows the free part of the box. With the band at the bottom the free height
        // is -2.5 to 4, and with the band on top it is -4 to 2.5, so variant 3 sets its text one
        // unit lower.
        const double y = variant == 0 ? -1 : -2;
        TextSvyaz(4, y, 2.5, left, false, true);
        TextSvyaz(11.5, y, 2.5, right, false, true);
    }
    if (variant == 1) DrawStrokes(kTeluzl1);
    if (variant == 2) {
        DrawStrokes(kTeluzl2);
        // The first two rays reach the circle at 45 and 135 degrees. The two shorter ones lie 15
        // degrees either side of the 135-degree ray and form an arrowhead with its tip at the
        // centre.
        rays(3.75, 0.75, {{{5.518, 2.518}, {1.982, 2.518}, {2.406, 1.528}, {2.972, 2.094}}});
    }
    if (variant == 1 || variant == 2) DrawStrokes(kApparatus);
    TextSvyaz(7.5, 5.5, 3.5, above, false, true);
    AddHotPointSvyaz(0, 0, kHotNumbered);
    AddHotPointSvyaz(15, 0, kHotNumbered);
}

// ---- 3812

void DrawKrugSegmentSvyaz(bool projected) {
    static constexpr Stroke kHatch[] = {seg(0.536, -2, 7.464, -2),
                                        arcByAngle(4, 0, 4, 210, 330, 1)};
    Circle(4, 0, 4, kLineMain);
    LineSeg(0.536, -2, 7.464, -2, kLineMain);
    if (hatched(projected)) HatchSvyaz(kHatch);
}

// The base is centred on the origin. The sides lose half a unit of x per unit of height, so at y
// 1.5 the band edge reaches 5 - 0.75 = 4.25 on each side. A different band height needs new x
// values in both lists.
void DrawTreugolnikPolosaSvyaz(bool projected) {
    static constexpr Stroke kTriangle[] = {seg(-5, 0, 5, 0), seg(-5, 0, 0, 10), seg(0, 10, 5, 0),
                                           seg(-4.25, 1.5, 4.25, 1.5)};
    static constexpr Stroke kHatch[] = {seg(-4.25, 1.5, 4.25, 1.5), seg(4.25, 1.5, 5, 0),
                                        seg(-5, 0, 5, 0), seg(-5, 0, -4.25, 1.5)};
    DrawStrokes(kTriangle);
    if (hatched(projected)) HatchSvyaz(kHatch);
}

namespace {

// Puts points at the left, right, top and bottom of a circle of diameter w whose leftmost point is
// the origin. For w = 8 they are (0, 0), (8, 0), (4, 4) and (4, -4), so w must equal the diameter
// actually drawn.
void fourPoints(double w) {
    const double c = w / 2;
    AddHotPointSvyaz(0, 0, kHotNumbered);
    AddHotPointSvyaz(w, 0, kHotNumbered);
    AddHotPointSvyaz(c, c, kHotNumbered);
    AddHotPointSvyaz(c, -c, kHotNumbered);
}

// clang-format off
constexpr Stroke kTerminal[] = {circle(5, 0, 5), seg(5, 5, 0.67, -2.5), seg(5, 5, 9.33, -2.5), seg(0.67, -2.5, 9.33, -2.5),
                                seg(1.536, -1, 8.464, -1), circle(5, 1, 2)};
// The four corners are taken from the triangle in kTerminal. Its sides run from (5, 5) to y -2.5,
// so at y -1 they are 6 / 7.5 = 0.8 of the way down, and 5 - 0.8 * 4.33 gives x 1.536.
constexpr Stroke kTerminalHatch[] = {seg(1.536, -1, 8.464, -1), seg(0.67, -2.5, 9.33, -2.5), seg(0.67, -2.5, 1.536, -1), seg(8.464, -1, 9.33, -2.5)};
constexpr Stroke kPlus[] = {seg(2.75, 1, 5.25, 1), seg(4, -0.25, 4, 2.25)};
constexpr Stroke kSmallPlus[] = {seg(-1.25, 4.5, 1.25, 4.5), seg(0, 3.25, 0, 5.75)};
// The slanted stroke ends on the arc's radius at 45 degrees: 4.5 + 2.5 * 0.707 = 6.268. kDirect2
// is built the same way with radius 1.5 around (-0.5, 4), to fit inside the triangle.
constexpr Stroke kDirect1[] = {circle(5, 0, 5), seg(1.5, 0, 4.5, 0), seg(4.5, 0, 6.268, 1.768), seg(7, 0, 8.5, 0),
                               arcByAngle(4.5, 0, 2.5, 90, 270, -1)};
constexpr Stroke kDirect2[] = {seg(-2, 4, -0.5, 4), seg(-0.5, 4, 0.561, 5.061), seg(1, 4, 2, 4),
                               arcByAngle(-0.5, 4, 1.5, 90, 270, -1)};
// The bar's middle, (4, 0.5), is also the start of the rays added in variant 5, so the two must
// move together.
constexpr Stroke kElectronic[] = {seg(4, -1, 4, 0.5), seg(2.5, 0.5, 5.5, 0.5)};
// Sized for the triangle of DrawTreugolnikPolosaSvyaz: at y 6.182 its half-width is 5 - 3.091 =
// 1.909, which leaves room for the ends at x -1.337 and 1.372.
constexpr Stroke kMessages[] = {circle(-1.75, 3, 0.75), circle(1.75, 3, 0.75), seg(0.5, 3, 1, 3), seg(0.5, 3, -1.337, 6.182),
                                seg(-0.324, 4.426, -0.627, 5.752), seg(-0.324, 4.426, -1.32, 5.352),
                                seg(-1.22, 3.53, 1.372, 6.122), seg(0.17, 5.486, 1.372, 6.122), seg(0.736, 4.92, 1.372, 6.122)};
// clang-format on

}  // namespace

// Variants 0, 1, 3 and 5 are circles with four connection points; 2, 4 and 6 are triangles with
// one point in the middle of the base. stkomkSetpf repeats this split, so a new variant has to be
// entered in both places. Any other number draws nothing.
void DrawPssStkomk(std::int32_t variant, bool projected) {
    switch (variant) {
        case 0:
            DrawStrokes(kTerminal);
            fourPoints(10);
            if (hatched(projected)) HatchSvyaz(kTerminalHatch);
            return;
        case 1:
            DrawKrugSegmentSvyaz(projected);
            DrawStrokes(kPlus);
            fourPoints(8);
            return;
        case 2:
            DrawTreugolnikPolosaSvyaz(projected);
            DrawStrokes(kSmallPlus);
            AddHotPointSvyaz(0, 0, kHotNumbered);
            return;
        // This variant has no band, so the projected flag makes no difference to it.
        case 3:
            DrawStrokes(kDirect1);
            fourPoints(10);
            return;
        case 4:
            DrawTreugolnikPolosaSvyaz(projected);
            DrawStrokes(kDirect2);
            AddHotPointSvyaz(0, 0, kHotNumbered);
            return;
        case 5:
            DrawKrugSegmentSvyaz(projected);
            DrawStrokes(kElectronic);
            rays(4, 0.5, {{{5.768, 2.268}, {2.232, 2.268}, {3.222, 1.844}, {2.656, 1.278}}});
            fourPoints(8);
            return;
        case 6:
            DrawTreugolnikPolosaSvyaz(projected);
            DrawStrokes(kMessages);
            AddHotPointSvyaz(0, 0, kHotNumbered);
            return;
        default:
            return;
    }
}

// ---- 3813

void DrawStoikaStoronaSvyaz(bool projected, double h, bool right) {
    LineSeg(0, 0, 0, -h, kLineMain);
    LineSeg(0, -h, -6, -h, kLineMain);
    LineSeg(-6, -h, -6, 0, kLineMain);
    LineSeg(-6, 0, 0, 0, kLineMain);
    const double xs = right ? -1.5 : -4.5;
    LineSeg(xs, 0, xs, -h, kLineMain);
    if (!hatched(projected)) return;
    // a and b are the left and right edges of the hatched strip: -1.5 to 0 on the right side, -6
    // to -4.5 on the left. The inner one matches the line drawn at xs.
    const double a = right ? -1.5 : -6, b = right ? 0 : -4.5;
    const Stroke strip[] = {seg(b, 0, b, -h), seg(b, -h, a, -h), seg(a, -h, a, 0), seg(a, 0, b, 0)};
    HatchSvyaz(strip);
}

namespace {
constexpr SvyazText kRegenerator("Р");

// Each line sits in the middle of its own pitch-high row: with count 2 and pitch 5 they fall at y
// -2.5 and -7.5, inside a frame of height 10. x1 is the end at the frame and x2 the free end,
// which gets the pin point. A count of zero or less draws nothing.
void pinRow(std::int32_t count, double pitch, double x1, double x2) {
    const double m = pitch / 2;
    for (std::int32_t i = 0; i < count; ++i) {
        const double y = -m - i * pitch;
        LineSeg(x1, y, x2, y, kLineMain);
        AddHotPointSvyaz(x2, y, kHotPin);
    }
}
}  // namespace

void DrawPssApdisksig(std::int32_t variant, bool projected, bool inputs, bool outputs,
                      std::int32_t count, double pitch, const char* text) {
    // The frame height is derived from the rows, so it grows with either value: 2 rows of 5 give
    // span 10 and half 5.
    const double span = count * pitch, half = span / 2;
    switch (variant) {
        case 0:
        case 2: {
            // The shift brings the single right-hand connection to the symbol's origin. Its local
            // place is (5, -half) with an output line and (0, -half) without, so x0 -5 or 0 and y
            // half both give (0, 0).
            const double x0 = outputs ? -5 : 0;
            Mtr(x0, half, 0, 1);
            // Hot points get the same shift as the geometry through a separate call; if the two
            // differed, the points would come away from the line ends.
            HP_SetMtrHotPoint(x0, half);
            if (variant == 0) {
                DrawStoikaStoronaSvyaz(projected, span, true);
                if (inputs) pinRow(count, pitch, -6, -10);
            } else {
                const Stroke box[] = {seg(0, 0, 0, -span), seg(0, -span, -15, -span),
                                      seg(-15, -span, -15, 0), seg(-15, 0, 0, 0),
                                      seg(-1.5, 0, -1.5, -span)};
                DrawStrokes(box);
                TextSvyaz(-7.5, 1.5, 3.5, text, false, true);
                if (hatched(projected)) {
                    const Stroke strip[] = {seg(0, 0, 0, -span), seg(0, -span, -1.5, -span),
                                            seg(-1.5, -span, -1.5, 0), seg(-1.5, 0, 0, 0)};
                    HatchSvyaz(strip);
                }
                // Dividers go between rows, hence count - 1 of them; with one row there are none.
                for (std::int32_t i = 1; i < count; ++i)
                    LineSeg(-1.5, -i * pitch, -15, -i * pitch, kLineMain);
                if (inputs) pinRow(count, pitch, -15, -20);
            }
            if (outputs) {
                LineSeg(0, -half, 5, -half, kLineMain);
                AddHotPointSvyaz(5, -half, kHotPin);
            } else {
                AddHotPointSvyaz(0, -half, kHotNumbered);
            }
            // Variant 2 has already put its text above the box, so the shared tail writes it for
            // variant 0 alone.
            if (variant == 0) TextSvyaz(-2.25, -half, 2.5, text, true, true);
            DeleteMtr();
            return;
        }
        case 1: {
            // Mirror of variant 0: here the single input is the origin. Its local x is -10 with an
            // input line and -6, the frame's left edge, without.
            const double x0 = inputs ? 10 : 6;
            Mtr(x0, half, 0, 1);
            HP_SetMtrHotPoint(x0, half);
            DrawStoikaStoronaSvyaz(projected, span, false);
            if (outputs) pinRow(count, pitch, 0, 5);
            if (inputs) {
                LineSeg(-10, -half, -6, -half, kLineMain);
                AddHotPointSvyaz(-10, -half, kHotPin);
            } else {
                AddHotPointSvyaz(-6, -half, kHotNumbered);
            }
            TextSvyaz(-0.75, -half, 2.5, text, true, true);
            DeleteMtr();
            return;
        }
        case 3: {
            if (inputs) LineSeg(0, 0, 2.5, 0, kLineMain);
            // The input line takes the first 2.5 units and pushes the circle right, so the first
            // point stays at (0, 0) whether or not there is an input. The second point lies at 10
            // with both lines and at 5 with neither.
            const double xc = inputs ? 5 : 2.5;
            Circle(xc, 0, 2.5, kLineMain);
            if (outputs) LineSeg(xc + 2.5, 0, xc + 5, 0, kLineMain);
            TextSvyaz(xc, -1, 2, text, false, true);
            // The point is a pin where a line is drawn and a numbered point where the outline
            // itself is the connection.
            AddHotPointSvyaz(0, 0, inputs ? kHotPin : kHotNumbered);
            AddHotPointSvyaz(xc + 2.5 + (outputs ? 2.5 : 0), 0, outputs ? kHotPin : kHotNumbered);
            return;
        }
        case 4: {
            // Same scheme as variant 3 with lines of 5 and a body of 10: the far point is at 20
            // with both lines and at 10 with neither. Every box and band coordinate is measured
            // from x1.
            const double x1 = inputs ? 5 : 0;
            const Stroke box[] = {seg(x1, -3, x1, 3), seg(x1, 3, x1 + 10, 3),
                                  seg(x1 + 10, 3, x1 + 10, -3), seg(x1 + 10, -3, x1, -3),
                                  seg(x1, 1.5, x1 + 10, 1.5)};
            DrawStrokes(box);
            if (inputs) LineSeg(0, 0, 5, 0, kLineMain);
            if (outputs) LineSeg(x1 + 10, 0, x1 + 15, 0, kLineMain);
            DrawTextLine(x1 + 7, -2, 0, 2.5, 1.0, kRegenerator.c_str(), 0);
            TextSvyaz(x1 + 5, 4.5, 3.5, text, false, true);
            AddHotPointSvyaz(0, 0, inputs ? kHotPin : kHotNumbered);
            AddHotPointSvyaz(x1 + 10 + (outputs ? 5 : 0), 0, outputs ? kHotPin : kHotNumbered);
            if (hatched(projected)) {
                const Stroke band[] = {seg(x1, 3, x1 + 10, 3), seg(x1 + 10, 3, x1 + 10, 1.5),
                                       seg(x1 + 10, 1.5, x1, 1.5), seg(x1, 1.5, x1, 3)};
                HatchSvyaz(band);
            }
            return;
        }
        case 5:
            // The position follows the pitch, whose edit the dialog greys for this variant.
            TextSvyaz(1, pitch / 2 - 1.75, 2.5, text, false, false);
            // Text alone has nothing to connect, so it gets a reference point; apdisksigSetpf
            // suppresses terminals for this variant to match.
            AddHotPointSvyaz(0, 0, kHotReference);
            return;
        default:
            return;
    }
}

// ---- the creators

namespace {

// The dialog tables below keep pointers into these objects at compile time, so they need static
// storage and must be defined before the tables.
constexpr SvyazText kU1("У-1");
constexpr SvyazText kSko("СКО");
constexpr SvyazText kAchks("АЧКС");

// clang-format off
constexpr DialogSpec kTeluzlDialog = {
    .nRadio = 6, .nCheck = 0, .nEdit = 3,
    .radio = {1, 0, 0, 0, 1, 0},
    .edits = {{{.len = 11, .extra = 2, .text = kU1.c_str()}, {.len = 4, .extra = 2, .text = kSko.c_str()},
               {.len = 4, .extra = 2, .text = kAchks.c_str()}}}};
// Radios 0 to 6 select the variant and 7 to 8 are the projected pair, the same indices that
// drawStkomkRecord and stkomkSetpf pass to Fold and Pair. Adding a variant shifts the pair and
// changes the record size.
constexpr DialogSpec kStkomkDialog = {
    .nRadio = 9, .nCheck = 0, .nEdit = 0,
    .radio = {1, 0, 0, 0, 0, 0, 0, 1, 0}};
// The checks are, in order, inputs, outputs and the in-macro choice. The edits are row count,
// pitch and text; the readers below address them by position, so reordering them here breaks the
// readers.
constexpr DialogSpec kApdisksigDialog = {
    .nRadio = 8, .nCheck = 3, .nEdit = 3,
    .radio = {1, 0, 0, 0, 0, 0, 1, 0},
    .check = {1, 1, 1},
    .edits = {{{.len = 2, .valid = 1, .min = 1, .max = 50, .nameId = kStrInputCount, .extra = 1, .text = "2"},
               {.len = 5, .valid = 2, .min = 2, .max = 100, .nameId = kStrPinPitch, .extra = 1, .text = "5.00"},
               {.len = 11, .extra = 2}}}};
// clang-format on

void drawTeluzlRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 4);
    // The pair is negated here, unlike in the other two creators, because the drawing function
    // asks for existing, the opposite choice.
    const bool existing = !r.Pair(4);
    DrawPssTeluzl(variant, existing, r.Text(0), r.Text(1), r.Text(2));
}

void drawStkomkRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 7);
    const bool projected = r.Pair(7);
    DrawPssStkomk(variant, projected);
}
void stkomkSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t v = r.Fold(0, 7);
    // The triangle variants stand on their one connection point and extend upward from it, so they
    // ask for the up direction. The first argument names the bit concerned, the second its wanted
    // value.
    GR_Setpf(kFlagDirUp, v == 2 || v == 4 || v == 6 ? static_cast<std::uint32_t>(kFlagDirUp) : 0u);
}
// The slide ignores its arguments and shows the first variant with projected off.
void stkomkSlide(std::int32_t, std::uint32_t, const char*) {
    DrawPssStkomk(0, false);
}

void drawApdisksigRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 6);
    const bool projected = r.Pair(6);
    const bool inputs = r.Check(0), outputs = r.Check(1);
    DrawPssApdisksig(variant, projected, inputs, outputs, r.Count(0), r.Number(1), r.Text(2));
}
// Collects the flags for the chosen variant, then passes them with a mask of every bit it may use,
// so bits that do not apply are named too. Variant 3 with inputs and the macro check on gives
// join, no-list-data and in-macro.
void apdisksigSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t v = r.Fold(0, 6);
    const bool inMacro = r.Check(2);
    std::uint32_t bits = 0;
    if (v == 3 || v == 5)
        bits |=
            kFlagJoin | kFlagNoListData | (inMacro ? static_cast<std::uint32_t>(kFlagInMacro) : 0u);
    // In these variants the body lies to the left of the origin, where the output is.
    if (v == 0 || v == 2) bits |= kFlagDirLeft;
    // With both checks off no variant adds a pin. Variant 5 has none whatever the checks say,
    // hence the extra test.
    if (!(r.Check(0) || r.Check(1)) || v == 5) bits |= kFlagNoTerminals | kFlagNoJunction;
    if (v == 5) bits |= kFlagNoAddParams;
    GR_Setpf(kFlagJoin | kFlagNoListData | kFlagInMacro | kFlagDirLeft | kFlagNoTerminals |
                 kFlagNoJunction | kFlagNoAddParams,
             bits);
}

// Each recordSize equals 4 bytes per radio and check plus len + 1 per edit: for 3813, 11 * 4 + 3 +
// 6 + 12 = 65. Changing a dialog means recalculating it.
constexpr CreatorRow kRows[] = {
    {.id = 3811,
     .form = CreatorForm::Parameter,
     .flags = 0x180A2,
     .dialogId = kDlgPssTeluzl,
     .recordSize = 46,
     .dialog = &kTeluzlDialog,
     .custom = drawTeluzlRecord,
     .launch = ExecuteParWinPssTeluzl},
    {.id = 3812,
     .form = CreatorForm::Parameter,
     .flags = 0x180A2,
     .dialogId = kDlgPssStkomk,
     .recordSize = 36,
     .dialog = &kStkomkDialog,
     .draw = stkomkSlide,
     .hasSlide = true,
     .custom = drawStkomkRecord,
     .setpf = stkomkSetpf,
     .launch = ExecuteParWinPssStkomk},
    {.id = 3813,
     .form = CreatorForm::Parameter,
     .flags = 0xA2,
     .dialogId = kDlgPssApdisksig,
     .recordSize = 65,
     .dialog = &kApdisksigDialog,
     .custom = drawApdisksigRecord,
     .setpf = apdisksigSetpf,
     .launch = ExecuteParWinPssApdisksig},
};

}  // namespace

}  // namespace orvw2

// Explicit instantiation emits the family's members for this table here, although nothing else in
// the file refers to kRows.
template struct orvw2::CreatorFamily<orvw2::kRows>;
