// Catalogue 45, signalling and automation. Each subtype of the device, the post and the function
// mark is a stroke list; a mark is a list about the origin drawn moved to its centre x0, and the
// parts with a rule of their own (a filled dot, a hatched or filled outline, the temperature)
// are call strokes.
#include "automation/signalling.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "common/chooser_rows.h"
#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/resistors.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {
namespace {

using namespace orvw;  // the flags bits

// The fills read their colour from kMain too, through GetSysLineColor, so changing this style
// changes the filled parts along with the lines.
constexpr std::int32_t kMain = kLineMain;
constexpr std::int32_t kThin = kLineThin;
constexpr std::int32_t kDashed = kLineDashed;

// Draws `strokes` moved right by dx: a mark drawn about its centre.
void drawAt(Strokes strokes, double dx) {
    // The copy is needed because the mark lists are constants shared by all their uses; only the
    // copy is shifted.
    for (Stroke s : strokes) {
        // Which entries of v hold an x depends on the kind: both ends of a segment, three points
        // of an arc by points. The default covers strokes with a single x in v[0], such as a
        // circle, an arc by angles or a dot. A kind with more than one x needs its own case here,
        // or it would be stretched instead of moved. With dx 6, seg(-4.5, 0, -1.5, 0) becomes
        // seg(1.5, 0, 4.5, 0).
        switch (s.kind) {
            case StrokeKind::Segment:
                s.v[0] += dx;
                s.v[2] += dx;
                break;
            case StrokeKind::ArcPoint:
                s.v[0] += dx;
                s.v[3] += dx;
                s.v[5] += dx;
                break;
            default:
                s.v[0] += dx;
                break;
        }
        // Each stroke goes out as a list of one, in list order and without a context, so a call
        // stroke inside a mark must not depend on the text. The dot, the one used in marks,
        // ignores its context.
        DrawStrokes(Strokes(&s, 1));
    }
}

// A filled dot: the circle in line style 1, then a solid fill in that style's colour bounded by
// the same circle.
void filledDot(double x, double y, double r) {
    // This circle is the visible line. The second one is not a repeat: it stands between
    // lbColouring and EndObj, where it bounds the fill.
    Circle(x, y, r, kMain);
    lbColouring(GetSysLineColor(kMain));
    Circle(x, y, r, kMain);
    EndObj();
}
// Reads the radius from v[2], where dot() puts it.
void drawDot(const Stroke& s, const DrawContext&) {
    filledDot(s.v[0], s.v[1], s.v[2]);
}
// callStroke takes the two coordinates, so the radius is added by hand. It sits in v[2], which
// drawAt leaves alone for a call stroke, so a moved dot keeps its size.
constexpr Stroke dot(double x, double y, double r) {
    Stroke s = callStroke(drawDot, x, y);
    s.v[2] = r;
    return s;
}

// A solid fill in the colour of line style 1 and a hatch, each bounded by its outline.
void fillOutline(Strokes outline) {
    // The outline has to be a closed contour and is drawn inside the fill object. Callers draw the
    // visible edges themselves, as drawElectromechanical does with its chords.
    lbColouring(GetSysLineColor(kMain));
    DrawStrokes(outline);
    EndObj();
}
void hatchOutline(Strokes outline) {
    Hatch(0, 0, 1.25, 0, 0, 0);
    DrawStrokes(outline);
    EndObj();
}

// ---- the marks, about the origin

constexpr Stroke kVkluch[] = {circle(0, 0, 1.5)};
// Type 1 leads reach the circle, whose radius is 1.5.
constexpr Stroke kVkluchLeads1[] = {seg(-4.5, 0, -1.5, 0), seg(1.5, 0, 4.5, 0)};
// Type 2 leads stop at 2.5, leaving a gap of 1 on each side of the circle.
constexpr Stroke kVkluchLeads2[] = {seg(-4.5, 0, -2.5, 0), seg(2.5, 0, 4.5, 0)};

constexpr Stroke kVyzov[] = {seg(-3.5, -3.5, 3.5, 3.5), dot(0, 0, 1.5)};

constexpr Stroke kKontrol[] = {seg(-3.464, 2, 3.464, 2), seg(-3.464, 2, 0, -4),
                               seg(3.464, 2, 0, -4)};
// The leads end where the sloping sides cross y = 0: the side from (-3.464, 2) to (0, -4) is at x
// = -3.464 * 4 / 6 = -2.309 there. Type 1 runs one line straight through the triangle instead.
constexpr Stroke kKontrolLeads0[] = {seg(-4.5, 0, -2.309, 0), seg(2.309, 0, 4.5, 0)};
constexpr Stroke kKontrolLead1[] = {seg(-4.5, 0, 4.5, 0)};

// The arm rises at 30 degrees from the left lead: 5 across gives 5 * tan 30 = 2.887 up, so it ends
// above the start of the right lead without touching it.
constexpr Stroke kKontakt[] = {seg(-4.5, 0, -2.5, 0), seg(-2.5, 0, 2.5, 2.887),
                               seg(2.5, 0, 4.5, 0)};
// Two sides of a small equilateral triangle standing on the arm, which supplies the third. The
// last point (0.5, 1.732) lies on the arm, 3 across from its foot, so a change of the arm's slope
// must be carried over here.
constexpr Stroke kKontaktProtected[] = {seg(2.5, 2.887, 0.5, 4.041), seg(0.5, 4.041, 0.5, 1.732)};

constexpr Stroke kZashita[] = {seg(-3.5, 3.5, 0, 3.5), seg(0, -3.5, 0, 3.5), dot(0, 0, 1.5)};

constexpr Stroke kKod[] = {seg(0, -3.5, 0, 3.5), arcByAngle(0, 0, 3.5, 30, 150, 1)};

// The thin lines start at the inner edges of the circles, -3.5 + 1.5 = -2 and its mirror image,
// and leave a gap of 1 in the middle.
constexpr Stroke kRazryv[] = {circle(-3.5, 0, 1.5), circle(3.5, 0, 1.5), seg(-2, 0, -0.5, 0, kThin),
                              seg(0.5, 0, 2, 0, kThin)};

// The sides start at the circle's centre, not its edge, and spread 15 degrees either way: 6 * tan
// 15 = 1.608 at the base.
constexpr Stroke kVibr[] = {circle(0, -2.5, 2), seg(0, -2.5, -1.608, 3.5), seg(0, -2.5, 1.608, 3.5),
                            seg(-1.608, 3.5, 1.608, 3.5), seg(0, 4.5, 0, 3.5)};

// Unlike the other marks, this one is stored already centred at x = 6, the middle of the device
// square, so it must not go through drawAt with 6 again. The cross ends lie on the circle at 45
// degrees: 3 * 0.7071 = 2.121 from the centre.
constexpr Stroke kKrugKrest[] = {circle(6, 0, 3), seg(3.879, 2.121, 8.121, -2.121),
                                 seg(3.879, -2.121, 8.121, 2.121)};

// ---- the marks as call strokes: the centre x0 in v[0], the type in v[1]

void drawVkluch(const Stroke& s, const DrawContext&) {
    // The marks inside devices go through the same public functions that draw a mark by itself, so
    // both keep one shape. The type travels as a double in v[1]; the small whole numbers used here
    // survive the cast exactly.
    DrawZnakVkluchSignal(s.v[0], static_cast<std::int32_t>(s.v[1]));
}
void drawVyzov(const Stroke& s, const DrawContext&) {
    DrawZnakVyzovSignal(s.v[0]);
}
void drawKontrol(const Stroke& s, const DrawContext&) {
    DrawZnakKontrolSignal(s.v[0], static_cast<std::int32_t>(s.v[1]));
}
void drawKontakt(const Stroke& s, const DrawContext&) {
    DrawZnakKontaktSignal(s.v[0], static_cast<std::int32_t>(s.v[1]));
}
void drawZashita(const Stroke& s, const DrawContext&) {
    DrawZnakZashitaSignal(s.v[0]);
}
void drawKod(const Stroke& s, const DrawContext&) {
    DrawZnakKodSignal(s.v[0]);
}
void drawRazryv(const Stroke& s, const DrawContext&) {
    DrawZnakRazryvSignal(s.v[0]);
}
void drawVibr(const Stroke& s, const DrawContext&) {
    DrawZnakVibrSignal(s.v[0]);
}
// Takes nothing from the stroke, since the mark has a fixed place; that is why its call strokes
// carry no position.
void drawKrugKrest(const Stroke&, const DrawContext&) {
    DrawKrugKrestSignal();
}

constexpr Stroke vkluch(double x0, double type) {
    return callStroke(drawVkluch, x0, type);
}
constexpr Stroke kontrol(double x0, double type) {
    return callStroke(drawKontrol, x0, type);
}
constexpr Stroke kontakt(double x0, double type) {
    return callStroke(drawKontakt, x0, type);
}

// The temperature of 4502 as a paragraph in a text style of height 2.5, only when there is one.
void drawTemperature(const Stroke& s, const DrawContext& c) {
    // This is the only call stroke here that reads the context's text, so the text handed to
    // DrawSignal shows for subtype 5 alone.
    if (c.text == nullptr || c.text[0] == '\0') return;
    DrawTextSoZnakom(s.v[0], s.v[1], c.text, 2.5);
}

// ---- hatched and filled parts of the optical devices and indicators

constexpr Stroke kSectorUp[] = {seg(4.5, 2.598, 6, 0), seg(6, 0, 7.5, 2.598),
                                arcByAngle(6, 0, 3, 120, 60, -1)};
// The last argument of arcByAngle gives the direction: -1 runs clockwise, 1 counter-clockwise.
// From 300 to 240 clockwise the arc passes 270, the short way along the bottom; with 1 it would go
// round the rest of the circle and the outline would no longer be the sector.
constexpr Stroke kSectorDown[] = {seg(4.5, -2.598, 6, 0), seg(6, 0, 7.5, -2.598),
                                  arcByAngle(6, 0, 3, 300, 240, -1)};
// Only the hatches are added here. The visible edges come from the circle and the two diagonals of
// kS23, which use the same end points.
void drawEmergencySectors(const Stroke&, const DrawContext&) {
    hatchOutline(kSectorUp);
    hatchOutline(kSectorDown);
}

// The chords and band edges end on the circle of radius 3 about (6, 0). At height 2 the
// half-length is sqrt(9 - 4) = 2.23607, so x runs from 3.76393 to 8.23607; at 0.75 it is sqrt(9 -
// 0.5625) = 2.90474.
constexpr Stroke kUpperChord = seg(3.76393, 2, 8.23607, 2);
constexpr Stroke kLowerChord = seg(3.76393, -2, 8.23607, -2);
constexpr Stroke kBandTop = seg(3.09526, 0.75, 8.90474, 0.75);
constexpr Stroke kBandBottom = seg(3.09526, -0.75, 8.90474, -0.75);
// The arc angles follow from the chord's height: asin(2 / 3) = 41.8103 degrees, and 180 minus that
// is 138.19. Chord and arc must change together or the contour opens.
constexpr Stroke kUpperSegment[] = {kUpperChord, arcByAngle(6, 0, 3, 138.19, 41.8103, -1)};
constexpr Stroke kLowerSegment[] = {kLowerChord, arcByAngle(6, 0, 3, 318.19, 221.81, -1)};
// Here asin(0.75 / 3) = 14.4775 degrees. The right arc runs counter-clockwise from 345.522 through
// 0 to 14.4775, the left one through 180, so the two lines and two arcs close the band.
constexpr Stroke kBand[] = {kBandTop, kBandBottom, arcByAngle(6, 0, 3, 345.522, 14.4775, 1),
                            arcByAngle(6, 0, 3, 165.522, 194.47751, 1)};
// The straight edges are drawn as lines of their own, because inside a fill they serve as its
// boundary. The arcs need no such line: kS30 has drawn the whole circle before this call.
void drawElectromechanical(const Stroke&, const DrawContext&) {
    DrawStrokes(std::span(&kUpperChord, 1));
    fillOutline(kUpperSegment);
    DrawStrokes(std::span(&kLowerChord, 1));
    fillOutline(kLowerSegment);
    DrawStrokes(std::span(&kBandTop, 1));
    DrawStrokes(std::span(&kBandBottom, 1));
    fillOutline(kBand);
}

// The same band of width 1.5 as kBand, turned to 120 degrees: its corners lie on the circle at 120
// - 14.478 = 105.522 and 120 + 14.478 = 134.478 degrees, and at the opposite pair 285.522 and
// 314.478.
constexpr Stroke kPointerSides[] = {seg(3.89811, 2.14058, 6.80285, -2.89058),
                                    seg(5.19715, 2.89058, 8.10189, -2.14058)};
constexpr Stroke kPointer[] = {kPointerSides[0], kPointerSides[1],
                               arcByAngle(6, 0, 3, 105.52249, 134.478, 1),
                               arcByAngle(6, 0, 3, 285.522, 314.478, 1)};
// Draws the two sides as lines, then the fill; the circle in kS31 supplies the visible arcs.
void drawPointer(const Stroke&, const DrawContext&) {
    DrawStrokes(kPointerSides);
    fillOutline(kPointer);
}

// ---- the devices' contents, subtype 1 to 31

constexpr Stroke kSquare[] = {seg(0, -6, 0, 6), seg(0, 6, 12, 6), seg(12, 6, 12, -6),
                              seg(12, -6, 0, -6)};
// The pins sit in the middle of the square's left and right sides. The square starts at x = 0 and
// is 12 wide, which is why the marks below are centred at 6.
constexpr Stroke kDevicePins[] = {hotPoint(0, 0, kHotNumbered), hotPoint(12, 0, kHotNumbered)};

constexpr Stroke kS1[] = {vkluch(6, 0)};
constexpr Stroke kS2[] = {vkluch(6, 1)};
constexpr Stroke kS3[] = {vkluch(6, 2)};
// clang-format off
constexpr Stroke kS4[] = {
    seg(-1.5, 7.5, -5.75, 11.75), seg(-1.5, 7.5, -4.19, 9.06), seg(-1.5, 7.5, -3.06, 10.19),
    seg(-1.5, 3.26, -5.75, 7.51), seg(-1.5, 3.26, -4.19, 4.81), seg(-1.5, 3.26, -3.06, 5.95),
    vkluch(6, 1),
};
constexpr Stroke kS5[] = {
    vkluch(6, 1),
    seg(-1.5, -7.5, -1.5, 7.5, kDashed), seg(-1.5, 7.5, 13.5, 7.5, kDashed),
    seg(13.5, 7.5, 13.5, -7.5, kDashed), seg(13.5, -7.5, -1.5, -7.5, kDashed),
    callStroke(drawTemperature, 1, 2),
    textLine(14.5, 2, 0, 3.5, 1.0, "ex", 0),
};
// Each wavy tail joins end to end: the shaft stops at (-3.192, 9.192), which is the first arc's
// 225 degree point, and the arcs meet near (-3.484, 9.855). The second arrow is the first one
// moved down by 4.24, so both must be edited alike.
constexpr Stroke kS6[] = {
    seg(-1.5, 7.5, -3.192, 9.192), seg(-1.5, 7.5, -4.19, 9.06), seg(-1.5, 7.5, -3.06, 10.19),
    arcByAngle(-2.485, 9.899, 1, 182.5021, 225, 1), arcByAngle(-5.482, 9.768, 2, 2.5021, 97.709, 1),
    seg(-1.5, 3.26, -3.192, 4.952), seg(-1.5, 3.26, -4.19, 4.81), seg(-1.5, 3.26, -3.06, 5.95),
    arcByAngle(-2.485, 5.659, 1, 182.5021, 225, 1), arcByAngle(-5.482, 5.528, 2, 2.5021, 97.709, 1),
    vkluch(6, 1),
};
// clang-format on
constexpr Stroke kS7[] = {callStroke(drawVyzov, 6)};
// A line leaving the square that turns into a wave. It stays unbroken because the pieces share
// their ends: the first arc starts at (13.379, 3.5), where the segment stops, and ends at (14.086,
// 3), which is the second arc's point at 199.4712 degrees. The wave ends at (17, 3.5).
constexpr Stroke kS8[] = {seg(12, 3.5, 13.379, 3.5), arcByAngle(13.379, 2.75, 0.75, 90, 19.471, -1),
                          arcByAngle(15.5, 3.5, 1.5, 199.4712, 0, 1), callStroke(drawVyzov, 6)};
constexpr Stroke kS9[] = {kontrol(6, 0)};
constexpr Stroke kS10[] = {kontrol(6, 1)};
constexpr Stroke kS11[] = {kontakt(6, 0)};
constexpr Stroke kS12[] = {kontakt(6, 1)};
constexpr Stroke kS13[] = {callStroke(drawZashita, 6)};
constexpr Stroke kS14[] = {callStroke(drawKod, 6)};
// clang-format off
constexpr Stroke kS15[] = {
    seg(6, -3.5, 6, -1.75), arcByAngle(6, 1.75, 3.5, 330, 210, -1),
    seg(6.354, 1.768, 2.818, 5.303), seg(6.354, 1.768, 3.672, 3.328), seg(6.354, 1.768, 4.794, 4.458),
    seg(4.586, 0, 1.05, 3.536),      seg(4.586, 0, 1.896, 1.55),      seg(4.586, 0, 3.026, 2.69),
};
constexpr Stroke kS16[] = {
    seg(2.5, -1.5, 9.5, -1.5), seg(9.5, -1.5, 9.5, 1.5), seg(9.5, 1.5, 2.5, 1.5),
    seg(2.5, 1.5, 2.5, -1.5),  seg(4, 3, 8, 3),          seg(4, -3, 8, -3),
};
// clang-format on
constexpr Stroke kS17[] = {callStroke(drawVibr, 6)};
// Three arcs about one centre, kept as a list of their own because subtypes 18 and 19 both use
// them.
constexpr Stroke kUltrasound[] = {arcByAngle(6, -1.5, 2.5, 36.8699, 143.1301, 1),
                                  arcByAngle(6, -1.5, 4, 36.8699, 143.1301, 1),
                                  arcByAngle(6, -1.5, 5.5, 36.8699, 143.1301, 1)};
// Holds just the arrow, with its tip at the square's centre; the table pairs it with kUltrasound
// for subtype 19.
constexpr Stroke kS19Arrow[] = {seg(6, 0, 6, -4.5), seg(6, 0, 5.2, -3), seg(6, 0, 6.8, -3)};
constexpr Stroke kS20[] = {callStroke(drawRazryv, 6)};
constexpr Stroke kS21[] = {callStroke(drawKrugKrest)};
constexpr Stroke kS22[] = {seg(1.5, 3, 3, 3), seg(3, 3, 3, 4.5),  seg(3, 4.5, 9, 4.5),
                           seg(9, 4.5, 9, 3), seg(9, 3, 10.5, 3), callStroke(drawKrugKrest)};
// The diagonals cross at the centre at 60 degrees and mark the edges of the sectors that the final
// call hatches.
constexpr Stroke kS23[] = {circle(6, 0, 3), seg(4.5, 2.598, 7.5, -2.598),
                           seg(4.5, -2.598, 7.5, 2.598), callStroke(drawEmergencySectors)};
constexpr Stroke kS24[] = {seg(4.5, 8, 4.5, 6), seg(7.5, 8, 7.5, 6), seg(3, 8, 9, 8),
                           callStroke(drawKrugKrest)};
constexpr Stroke kS25[] = {circle(6, 0, 3),        seg(3, 0, 4.25, 0), seg(4.25, 1, 4.25, -1),
                           seg(7.75, 1, 7.75, -1), seg(7.75, 0, 9, 0), circle(6.5, -1.5, 0.5)};
constexpr Stroke kS26[] = {circle(6, 0, 3), seg(3.879, 2.121, 8.121, -2.121),
                           seg(1.404, -4.596, 10.596, 4.596), seg(10.596, 4.596, 8.358, 3.298),
                           seg(10.596, 4.596, 9.304, 2.353)};
// The two shorter lines end on the circle: at height 1.5 the half-length is sqrt(9 - 2.25) =
// 2.598. Subtype 27 draws this list alone, 28 puts the arrow before it.
constexpr Stroke kIndicator[] = {circle(6, 0, 3), seg(1.5, 0, 10.5, 0), seg(3.402, 1.5, 8.598, 1.5),
                                 seg(3.402, -1.5, 8.598, -1.5)};
constexpr Stroke kS28Arrow[] = {seg(9.5, -1.5, 9.5, -5), seg(9.5, -1.5, 8.835, -4),
                                seg(9.5, -1.5, 10.172, -4)};
constexpr Stroke kS29[] = {circle(6, 0, 3), seg(1.5, 0, 3, 0), seg(9, 0, 10.5, 0),
                           seg(3.764, 2, 8.236, 2), seg(3.764, -2, 8.236, -2)};
// The circle has to stay in this list, as the call stroke draws only the chords, band edges and
// fills.
constexpr Stroke kS30[] = {circle(6, 0, 3), callStroke(drawElectromechanical)};
constexpr Stroke kS31[] = {circle(6, 0, 3), seg(4.5, 2.598, 4.5, 4.5), seg(7.5, 2.598, 7.5, 4.5),
                           seg(6, -3, 6, -4.5), callStroke(drawPointer)};

// Each subtype's content in drawing order, one or two lists.
struct Content {
    // Both members are views of the constant lists above, not copies. An empty second list adds no
    // strokes, so DrawSignal can draw both without a test.
    Strokes first;
    Strokes second = {};
};

// clang-format off
constexpr std::array<Content, kSignalSubtypes> kContents = {{
    {kS1}, {kS2}, {kS3}, {kS4}, {kS5}, {kS6}, {kS7}, {kS8},   // 1-8
    {kS9}, {kS10}, {kS11}, {kS12},                            // 9-12
    {kS13}, {kS14}, {kS15}, {kS16}, {kS17},                   // 13-17
    {kUltrasound}, {kS19Arrow, kUltrasound}, {kS20},          // 18-20
    {kS21}, {kS22}, {kS23}, {kS24}, {kS25}, {kS26},           // 21-26
    {kIndicator}, {kS28Arrow, kIndicator}, {kS29}, {kS30}, {kS31},  // 27-31
}};
// clang-format on

// ---- the signalling posts

constexpr Stroke kPostSquare[] = {seg(0, -10, 0, 10), seg(0, 10, 20, 10), seg(20, 10, 20, -10),
                                  seg(20, -10, 0, -10)};
// Two upright lines set 2 in from the left and right sides; the automatic post replaces them with
// a full inner frame.
constexpr Stroke kPostSides[] = {seg(2, -10, 2, 10), seg(18, -10, 18, 10)};
// clang-format off
constexpr Stroke kPostManual[] = {
    circle(10, 0, 3), seg(7.879, 2.121, 12.121, -2.121), seg(7.879, -2.121, 12.121, 2.121),
    seg(4, 5, 7, 5), seg(7, 5, 7, 8), seg(7, 8, 13, 8), seg(13, 8, 13, 5), seg(13, 5, 16, 5),
};
// The wave on the right is that of kS8 moved by 8 across and 4.5 up, so the joins match: 13.379 +
// 8 = 21.379 and 3.5 + 4.5 = 8. The closing dot sits at the middle of the last slanting line:
// halfway from (3.5, 2) to (8.5, 6.5) is (6, 4.25).
constexpr Stroke kPostAutomatic[] = {
    seg(2, -8, 2, 8), seg(2, 8, 18, 8), seg(18, 8, 18, -8), seg(18, -8, 2, -8),
    seg(20, 8, 21.379, 8), arcByAngle(21.379, 7.25, 0.75, 90, 19.471, -1),
    arcByAngle(23.5, 8, 1.5, 199.471, 0, 1),
    circle(14, 2, 2), seg(12.586, 3.414, 15.414, 0.586), seg(15.414, 3.414, 12.586, 0.586),
    seg(11, 4.5, 12, 4.5), seg(12, 4.5, 12, 6.5), seg(12, 6.5, 16, 6.5), seg(16, 6.5, 16, 4.5),
    seg(16, 4.5, 17, 4.5),
    seg(3.5, -2, 6, -2), seg(6, -2, 6, -6), seg(6, -6, 3.5, -6), seg(3.5, -6, 3.5, -2),
    seg(6, -3, 12, -2), seg(12, -2, 16, -6), seg(16, -6, 6, -5),
    seg(3.5, 2, 8.5, 6.5), dot(6, 4.25, 1),
};
// clang-format on
constexpr Stroke kPostPins[] = {hotPoint(0, 0, kHotNumbered), hotPoint(20, 0, kHotNumbered)};

// ---- the function marks alone, subtype 1 to 17

constexpr Stroke kF6[] = {seg(-3, 3, -3, -3), seg(3, 3, 3, -3), seg(-4.5, 3, 4.5, 3)};
constexpr Stroke kF7[] = {seg(-4.5, 3, 4.5, 3), seg(0, 3, 0, -3, kDashed)};
// The bar is broken from -1.5 to 1.5 so that it stops at the circle of radius 1.5 instead of
// crossing it.
constexpr Stroke kF8[] = {seg(-3, 3, -3, -3), seg(3, 3, 3, -3), seg(-4.5, 3, -1.5, 3),
                          seg(1.5, 3, 4.5, 3), circle(0, 3, 1.5)};
constexpr Stroke kF9[] = {dot(0, 3, 1.5), seg(-4.5, 3, 4.5, 3), seg(0, 3, 0, -3, kDashed)};
constexpr Stroke kF13[] = {textLine(0, 0, 0, 3.5, 1.0, "ex", 0)};
// The two arcs of radius 4 meet at (-3.12, -2.5) and (3.12, -2.5) and close a lens: the lower one
// passes y = -4, the upper one y = -1, where the upright line starts.
constexpr Stroke kF14[] = {seg(0, -1, 0, 4), arcByAngle(0, 0, 4, 321.3178, 218.6822, -1),
                           arcByAngle(0, -5, 4, 141.3178, 38.6822, -1)};

// clang-format off
constexpr Stroke kF1[] = {vkluch(0, 0)};
// The function marks reuse the devices' marks with centre 0 instead of 6, so that the reference
// point falls on the origin.
constexpr Stroke kF2[] = {vkluch(0, 1)};
constexpr Stroke kF3[] = {vkluch(0, 2)};
constexpr Stroke kF4[] = {kontrol(0, 0)};
constexpr Stroke kF5[] = {kontrol(0, 1)};
// Type 1, the contact with the small triangle; the plain contact has no function mark.
constexpr Stroke kF10[] = {kontakt(0, 1)};
constexpr Stroke kF11[] = {callStroke(drawVibr, 0)};
constexpr Stroke kF12[] = {callStroke(drawVyzov, 0)};
constexpr Stroke kF15[] = {callStroke(drawZashita, 0)};
constexpr Stroke kF16[] = {callStroke(drawKod, 0)};
constexpr Stroke kF17[] = {callStroke(drawRazryv, 0)};

// The position gives the subtype, 1 for the first entry, so the order must agree with the offsets
// in kRows. An entry left out at the end would still compile and be an empty list, which draws the
// reference point alone.
constexpr std::array<Strokes, kFunkcSignalSubtypes> kFunctions = {{
    kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9,
    kF10, kF11, kF12, kF13, kF14, kF15, kF16, kF17,
}};
// clang-format on
constexpr Stroke kFunctionPoint[] = {hotPoint(0, 0, kHotReference)};

// ---- the creators

// The rows hand the drawing's subtype or variant over as the call's variant: the record's
// button number plus the row's offset.
void drawSignalRow(std::int32_t, std::uint32_t subtype, const char* text) {
    // The offsets in kRows join the choosers into one run of subtypes. The third button of 4503,
    // with offset 5, gives subtype 8, which is kS8; the last button of 4508, with offset 26, gives
    // 31. Changing a button count therefore means shifting the offsets of the later rows. 4502 has
    // no buttons and passes a fixed 5 with its text.
    DrawSignal(subtype, text);
}
void drawPostRow(std::int32_t, std::uint32_t variant, const char*) {
    DrawPostSignal(static_cast<std::int32_t>(variant));
}
void drawFunctionRow(std::int32_t, std::uint32_t subtype, const char*) {
    // The same scheme over kFunctions: 4510 covers 1 to 3, 4511 covers 4 and 5, 4512 covers 6 to
    // 9, and 4513 with offset 9 covers 10 to 17.
    DrawFunkcSignal(subtype);
}

// The manual switch-on mark is a circle, so rotating it changes nothing: 4510's first variant
// is placed without the rotation commands, the others with them.
void manualMarkSetpf(const CreatorRow&, const std::uint8_t* record) {
    // The record is raw bytes that begin with the button number. Copying it out avoids assuming
    // that the bytes are aligned for a 32-bit read.
    std::uint32_t v = 0;
    std::memcpy(&v, record, sizeof v);
    // The call is made for the other buttons too, with 0 as the value, so the flag is stated for
    // each choice and not just for the first.
    GR_Setpf(kFlagNoRotate, v == 1 ? kFlagNoRotate : 0u);
}

// The devices in a square and the posts.
constexpr std::uint32_t kDeviceFlags =
    kFlagNoJunction | kFlagNoTerminals | kFlagNoMirror | kFlagNoAngle | kFlagRedoWithDialog;
// The function marks alone.
constexpr std::uint32_t kFunctionFlags = kFlagNoAddParams | kFlagNoJunction | kFlagNoTerminals |
                                         kFlagInMacro | kFlagNoMirror | kFlagNoSnap | kFlagNoAngle |
                                         kFlagNoListData | kFlagJoin | kFlagRedoWithDialog;

// The temperature of 4502: at most 4 characters, a real number from -273 to 9999.
constexpr DialogSpec kTemperatureDialog = {
    .nEdit = 1,
    .edits = {{EditSpec{.len = 4,
                        .valid = 2,
                        .min = -273,
                        .max = 9999,
                        .nameId = kStrTemperatureName,
                        .extra = 1,
                        .text = "70"}}},
};

// clang-format off
constexpr CreatorRow kRows[] = {
    variantChooser(4501, kDlgSignalOn, 4, drawSignalRow, 0, kDeviceFlags),
    {.id = 4502,  // switched on at a temperature: its record holds the temperature
     .form = CreatorForm::Parameter,
     .flags = kDeviceFlags,
     .dialogId = kDlgSignalTemperature,
     .recordSize = 16,
     .dialog = &kTemperatureDialog,
     .draw = drawSignalRow,
     .call = {.variant = 5}},
    variantChooser(4503, kDlgSignalAlarm, 3, drawSignalRow, 5, kDeviceFlags),
    variantChooser(4504, kDlgSignalControl, 2, drawSignalRow, 8, kDeviceFlags),
    variantChooser(4505, kDlgSignalContact, 2, drawSignalRow, 10, kDeviceFlags),
    variantChooser(4506, kDlgSignalTrigger, 8, drawSignalRow, 12, kDeviceFlags),
    variantChooser(4507, kDlgSignalOptical, 6, drawSignalRow, 20, kDeviceFlags),
    variantChooser(4508, kDlgSignalIndicator, 5, drawSignalRow, 26, kDeviceFlags),
    variantChooser(4509, kDlgSignalPost, 3, drawPostRow, 0, kDeviceFlags),
    {.id = 4510,  // switch-on functions: the manual one is not turned
     .form = CreatorForm::Chooser,
     .flags = kFunctionFlags,
     .dialogId = kDlgFunctionTrigger,
     .buttons = 3,
     .recordSize = 4,
     .draw = drawFunctionRow,
     .call = {.variant = 0, .variantFromRecord = true},
     .slide = {.variant = 1},
     .hasSlide = true,
     .setpf = manualMarkSetpf},
    variantChooser(4511, kDlgFunctionControl, 2, drawFunctionRow, 3, kFunctionFlags),
    variantChooser(4512, kDlgFunctionAcknowledge, 4, drawFunctionRow, 5, kFunctionFlags),
    variantChooser(4513, kDlgFunctionOther, 8, drawFunctionRow, 9, kFunctionFlags),
};
// clang-format on

}  // namespace

void DrawZnakVkluchSignal(double x0, std::int32_t type) {
    drawAt(kVkluch, x0);
    // Any other type, 0 included, leaves the bare circle.
    if (type == 1) drawAt(kVkluchLeads1, x0);
    if (type == 2) drawAt(kVkluchLeads2, x0);
}

void DrawZnakVyzovSignal(double x0) {
    drawAt(kVyzov, x0);
}

void DrawZnakKontrolSignal(double x0, std::int32_t type) {
    drawAt(kKontrol, x0);
    // Type 0 has leads here, unlike in DrawZnakVkluchSignal; a type other than 0 or 1 gives the
    // triangle without them.
    if (type == 0) drawAt(kKontrolLeads0, x0);
    if (type == 1) drawAt(kKontrolLead1, x0);
}

void DrawZnakKontaktSignal(double x0, std::int32_t type) {
    drawAt(kKontakt, x0);
    if (type == 1) drawAt(kKontaktProtected, x0);
}

void DrawZnakZashitaSignal(double x0) {
    drawAt(kZashita, x0);
}

void DrawZnakKodSignal(double x0) {
    drawAt(kKod, x0);
}

void DrawZnakRazryvSignal(double x0) {
    drawAt(kRazryv, x0);
}

void DrawZnakVibrSignal(double x0) {
    drawAt(kVibr, x0);
}

void DrawKrugKrestSignal() {
    DrawStrokes(kKrugKrest);
}

void DrawSignal(std::uint32_t subtype, const char* text) {
    // A null text becomes an empty string, which drawTemperature skips, so the device is then
    // drawn without a temperature.
    const DrawContext context{0, text ? text : ""};
    DrawStrokes(kSquare);
    // The table counts from 0 and the subtypes from 1, so the test guards both ends: 0 would wrap
    // to a huge index after the subtraction. An unknown subtype still gives the square with its
    // pins.
    if (subtype >= 1 && subtype <= kSignalSubtypes) {
        const Content& c = kContents[subtype - 1];
        DrawStrokes(c.first, context);
        DrawStrokes(c.second, context);
    }
    DrawStrokes(kDevicePins);
}

void DrawPostSignal(std::int32_t variant) {
    DrawStrokes(kPostSquare);
    // Variants are not rejected: 3 and above give the automatic post, 2 the manual one, and
    // anything lower the plain sides.
    if (variant >= 3) {
        DrawStrokes(kPostAutomatic);
    } else {
        DrawStrokes(kPostSides);
        if (variant == 2) DrawStrokes(kPostManual);
    }
    DrawStrokes(kPostPins);
}

void DrawFunkcSignal(std::uint32_t subtype) {
    if (subtype >= 1 && subtype <= kFunkcSignalSubtypes) DrawStrokes(kFunctions[subtype - 1]);
    // Drawn outside the test, so the reference point is there even for a subtype without a mark.
    DrawStrokes(kFunctionPoint);
}

}  // namespace orvw2

// Generates the creator family's code for this table. It has to stand in this file, after kRows,
// because the table lies in an unnamed namespace and other files cannot name it.
template struct orvw2::CreatorFamily<orvw2::kRows>;
