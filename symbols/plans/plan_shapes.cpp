// The numbered plan shapes of catalogue 37 as stroke lists, with their shared sub-shapes; the
// cabinet row (shapes 10 to 13) and the laying mark (shape 82) are computed from their text.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "common/stroke_list.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "plans/plans.h"

namespace orvw2 {
namespace {

constexpr std::int32_t kThin = kLineThin;
constexpr std::int32_t kThick = kLineThick;
// The style is written here as a bare number, where the two names above are aliases of shared
// constants; kS61 is its one user in the shape lists.
constexpr std::int32_t kThickDashed = 9;
// The short names keep the stroke lists readable: kN is the default type in hp(), and kRef is
// passed explicitly where a point is to be a reference point.
constexpr std::int32_t kN = kHotNumbered;
constexpr std::int32_t kRef = kHotReference;

// A filled or hatched part: the marker opens the object, the strokes after it are its boundary,
// and objEnd closes it.
void openFill(const Stroke&, const DrawContext&) {
    // The colour is asked for at each drawing, not stored in the list, because a host call cannot
    // be part of a constexpr stroke. The object stays open after this call, so the list must reach
    // objEnd() before it draws anything that is not boundary.
    lbColouring(GetSysLineColor(kLineMain));
}
void openHatch(const Stroke&, const DrawContext&) {
    // This opens an object just as openFill does, so the same closeObject ends it and the strokes
    // between the two bound the hatching. kS6 is the one list that uses it.
    Hatch(0, 45, 2, 0, 0, 0);
}
void closeObject(const Stroke&, const DrawContext&) {
    // One closer serves both kinds of opener, since EndObj ends whichever object is open. Without
    // it the strokes that follow in the list would be taken into the boundary.
    EndObj();
}
// A marker stores just the function to call, so it can stand in a constexpr array between ordinary
// segments. Its effect depends on its position: the boundary strokes must come after it and before
// objEnd().
constexpr Stroke fillOpen() {
    return callStroke(openFill);
}
constexpr Stroke hatchOpen() {
    return callStroke(openHatch);
}
constexpr Stroke objEnd() {
    return callStroke(closeObject);
}

// A circle in line style 1 and a fill bounded by the same circle.
void filledCircle(double x, double y, double r) {
    // This circle is the outline and is drawn before the object is opened; the identical one below
    // falls between lbColouring and EndObj and so serves as the boundary. Both must keep the same
    // centre and radius, or the fill and its outline part.
    Circle(x, y, r, kLineMain);
    lbColouring(GetSysLineColor(kLineMain));
    Circle(x, y, r, kLineMain);
    EndObj();
}
void drawFilledCircle(const Stroke& s, const DrawContext&) {
    // The slots are those that disc() fills: the centre in v[0] and v[1], the radius in v[2].
    filledCircle(s.v[0], s.v[1], s.v[2]);
}
// callStroke takes the two coordinates here, so the radius is put into the third slot by hand. A
// disc made without that step would reach drawFilledCircle with no radius of its own.
constexpr Stroke disc(double x, double y, double r) {
    Stroke s = callStroke(drawFilledCircle, x, y);
    s.v[2] = r;
    return s;
}

// The sub-shapes as call strokes.
void drawKvadrat(const Stroke&, const DrawContext&) {
    // The wrapper goes through the public drawing function, so a square nested in a list and one
    // drawn directly come from the same strokes.
    DrawKvadratPlan();
}
void drawPryamoug(const Stroke&, const DrawContext&) {
    DrawPryamougPlan();
}
void drawKvadratCentr(const Stroke& s, const DrawContext&) {
    DrawKvadratCentrPlan(s.v[0]);
}
void drawLampa(const Stroke& s, const DrawContext&) {
    // The two values are the centre of the lamp sign, so one sign serves boxes of different
    // heights: kS46 puts it at (0, 3), kS47 at (0, 5) and kS48 at (0, 4).
    DrawLampaSignPlan(s.v[0], s.v[1]);
}
void drawTochka(const Stroke&, const DrawContext&) {
    DrawTochkaPlan();
}
constexpr Stroke kvadrat() {
    return callStroke(drawKvadrat);
}
constexpr Stroke pryamoug() {
    return callStroke(drawPryamoug);
}
// The side travels in v[0], where drawKvadratCentr reads it back. The square stands on the x axis,
// so its centre is at half the side above the origin.
constexpr Stroke kvadratCentr(double side) {
    return callStroke(drawKvadratCentr, side);
}
constexpr Stroke lampa(double x, double y) {
    return callStroke(drawLampa, x, y);
}
constexpr Stroke tochka() {
    return callStroke(drawTochka);
}

constexpr Stroke hp(double x, double y, std::int32_t type = kN) {
    return hotPoint(x, y, type);
}

// clang-format off
constexpr Stroke kKvadrat[] = {seg(0, -2.5, 0, 2.5), seg(0, 2.5, 5, 2.5), seg(5, 2.5, 5, -2.5),
                               seg(5, -2.5, 0, -2.5)};
// The rectangle is 10 by 5, with the origin at the middle of its left side. Its sides run round in
// order and close, which lets kS5 and kS6 reuse it as the boundary of a fill or a hatch. It must
// not contain pryamoug() itself, as that call leads back to this list.
constexpr Stroke kPryamoug[] = {seg(0, -2.5, 0, 2.5), seg(0, 2.5, 10, 2.5),
                                seg(10, 2.5, 10, -2.5), seg(10, -2.5, 0, -2.5)};

// ---- boxes, 3701
constexpr Stroke kS0[] = {seg(0, 0, 10, 0), seg(5, 0, 5, -5), circle(5, 0, 2.5),
                          hp(0, 0, kHotPin), hp(10, 0, kHotPin), hp(5, -5, kHotPin)};
// The square is 5 by 5 about (0, 5), the middle of the line, and the line's two ends are pins, not
// numbered points.
constexpr Stroke kS1[] = {seg(0, 0, 0, 10),
                          seg(-2.5, 2.5, -2.5, 7.5), seg(-2.5, 7.5, 2.5, 7.5),
                          seg(2.5, 7.5, 2.5, 2.5), seg(2.5, 2.5, -2.5, 2.5),
                          hp(0, 0, kHotPin), hp(0, 10, kHotPin)};
constexpr Stroke kS2[] = {kvadrat(), hp(0, 0), hp(5, 0), hp(2.5, 2.5), hp(2.5, -2.5)};
// The two slanted lines run from the lower corners to the middle of the top side at (3, 1.5) and
// split the box into three triangles. The left and right ones are filled in two separate objects,
// and the middle one stays empty.
constexpr Stroke kS3[] = {
    seg(0, -1.5, 0, 1.5), seg(0, 1.5, 6, 1.5), seg(6, 1.5, 6, -1.5), seg(6, -1.5, 0, -1.5),
    seg(0, -1.5, 3, 1.5), seg(3, 1.5, 6, -1.5),
    fillOpen(), seg(0, -1.5, 0, 1.5), seg(0, 1.5, 3, 1.5), seg(3, 1.5, 0, -1.5), objEnd(),
    fillOpen(), seg(6, -1.5, 6, 1.5), seg(6, 1.5, 3, 1.5), seg(3, 1.5, 6, -1.5), objEnd(),
    hp(0, 0), hp(6, 0), hp(3, 1.5), hp(3, -1.5)};

// ---- panels, 3702
constexpr Stroke kS4[] = {pryamoug(), seg(0, -1, 10, -1),
                          hp(0, 0), hp(10, 0), hp(5, 2.5), hp(5, -2.5)};
// The rectangle appears twice on purpose: first as the outline, then between the markers as the
// boundary of the fill.
constexpr Stroke kS5[] = {pryamoug(), fillOpen(), pryamoug(), objEnd(),
                          hp(0, 0), hp(10, 0), hp(5, 2.5), hp(5, -2.5)};
constexpr Stroke kS6[] = {pryamoug(), hatchOpen(), pryamoug(), objEnd(),
                          hp(0, 0), hp(10, 0), hp(5, 2.5), hp(5, -2.5)};
constexpr Stroke kS7[] = {pryamoug(), seg(0, -2.5, 10, 2.5), seg(0, 2.5, 10, -2.5),
                          hp(0, 0), hp(10, 0), hp(5, 2.5), hp(5, -2.5)};
constexpr Stroke kS8[] = {pryamoug(), seg(1.5, 0, 8.5, 0),
                          hp(0, 0), hp(10, 0), hp(5, 2.5), hp(5, -2.5)};
// The filled strip is the lowest 1.5 of the square, from y = -1 down to -2.5. Its top edge repeats
// the dividing line, because a boundary has to be complete within its own object.
constexpr Stroke kS9[] = {
    kvadrat(), seg(0, -1, 5, -1),
    fillOpen(), seg(0, -1, 5, -1), seg(5, -1, 5, -2.5), seg(5, -2.5, 0, -2.5), seg(0, -2.5, 0, -1),
    objEnd(),
    hp(0, 0), hp(5, 0), hp(2.5, 2.5), hp(2.5, -2.5)};

// ---- luminaires shown separately, 3708
constexpr Stroke kS14[] = {seg(-2, -2, 2, 2), seg(-2, 2, 2, -2), hp(0, 0)};
// The end bars reach 1.5 either side of the axis while the filled body reaches 0.75, so the bars
// stand out beyond it. The body's long sides are drawn first and then repeated in the boundary.
constexpr Stroke kS15[] = {
    seg(0, -1.5, 0, 1.5), seg(10, -1.5, 10, 1.5), seg(0, -0.75, 10, -0.75), seg(0, 0.75, 10, 0.75),
    fillOpen(), seg(0, -0.75, 0, 0.75), seg(0, 0.75, 10, 0.75), seg(10, 0.75, 10, -0.75),
    seg(10, -0.75, 0, -0.75), objEnd(),
    hp(0, 0), hp(10, 0)};
// The angles make the arc end exactly on the circle: the cosine of 126.8699 degrees is -0.6, so
// the ends lie at x = 5.5 - 1.5 = 4 and y = 2 or -2, which is 2.5 from (2.5, 0). Moving either
// centre calls for new angles.
constexpr Stroke kS16[] = {circle(2.5, 0, 2.5), arcByAngle(5.5, 0, 2.5, 126.8699, 233.1301, 1),
                           hp(0, 0)};
constexpr Stroke kS17[] = {seg(1.5, -2, 5.5, 2), seg(1.5, 2, 5.5, -2),
                           arcByAngle(3.5, 0, 3.5, 90, 270, 1), hp(0, 0)};
// The short bars at y = 2 and -2 end on the diagonals: a diagonal through (2, 3) has x = 2 * 2 / 3
// = 1.333 at y = 2.
constexpr Stroke kS18[] = {seg(-2, 3, 2, 3), seg(2, 3, -2, -3), seg(-2, -3, 2, -3),
                           seg(2, -3, -2, 3), seg(-1.333, 2, 1.333, 2), seg(-1.333, -2, 1.333, -2),
                           hp(0, 0)};
// The outline is that of kS18, with the bands between y = 2 and 3 and between -2 and -3 filled.
// The bands are two objects, as they do not touch, and the outline is drawn after both are closed.
constexpr Stroke kS19[] = {
    fillOpen(), seg(-2, 3, 2, 3), seg(2, 3, 1.333, 2), seg(1.333, 2, -1.333, 2),
    seg(-1.333, 2, -2, 3), objEnd(),
    fillOpen(), seg(-2, -3, 2, -3), seg(2, -3, 1.333, -2), seg(1.333, -2, -1.333, -2),
    seg(-1.333, -2, -2, -3), objEnd(),
    seg(-2, 3, 2, 3), seg(2, 3, -2, -3), seg(-2, -3, 2, -3), seg(2, -3, -2, 3),
    seg(-1.333, 2, 1.333, 2), seg(-1.333, -2, 1.333, -2),
    hp(0, 0)};
constexpr Stroke kS20[] = {disc(0, 0, 1.5), seg(-2, -2, 2, 2), seg(-2, 2, 2, -2), hp(0, 0)};

// ---- luminaires shown with their lamp, 3709
constexpr Stroke kS21[] = {circle(2.5, 0, 2.5), hp(0, 0), hp(5, 0), hp(2.5, 2.5), hp(2.5, -2.5)};
// The lines stop at the circle. They lie 1 below and 1 above its centre, where half the chord is
// the root of 2.5 * 2.5 - 1, or 2.291, giving 10 - 2.291 = 7.709 and 10 + 2.291 = 12.291.
constexpr Stroke kS22[] = {circle(10, 1, 2.5), seg(0, 0, 7.709, 0, kThick),
                           seg(0, 2, 7.709, 2, kLineDashed), seg(12.291, 0, 20, 0, kThick),
                           seg(12.291, 2, 20, 2, kLineDashed), hp(0, 0), hp(20, 0)};
constexpr Stroke kS23[] = {circle(4.5, 0, 2.5), seg(0, -1, 0, 1), seg(0, 0, 2, 0), hp(0, 0)};
// The arc ends on the circle again: the cosine of 107.4576 degrees is -0.3, so its ends are at x =
// 6 - 0.75 = 5.25, which is 0.75 right of the circle's centre, with y about 2.385 either way.
constexpr Stroke kS24[] = {arcByAngle(6, 0, 2.5, 107.4576, 252.5424, 1), circle(4.5, 0, 2.5),
                           seg(0, -1, 0, 1), seg(0, 0, 2, 0), hp(0, 0)};
// The circle and arc are those of kS24 moved 2 to the left, so the same angles still fit, as the
// centres remain 1.5 apart.
constexpr Stroke kS25[] = {circle(2.5, 0, 2.5), arcByAngle(4, 0, 2.5, 107.4576, 252.5424, 1),
                           hp(0, 0)};
// The slanted diameters end on the circle: 2.5 times the cosine of 45 degrees is 1.768, so they
// run from 2.5 - 1.768 = 0.732 to 4.268.
constexpr Stroke kS26[] = {circle(2.5, 0, 2.5), seg(0, 0, 5, 0), seg(2.5, -2.5, 2.5, 2.5),
                           seg(0.732, 1.768, 4.268, -1.768), seg(0.732, -1.768, 4.268, 1.768),
                           hp(0, 0), hp(5, 0), hp(2.5, 2.5), hp(2.5, -2.5)};
constexpr Stroke kS27[] = {seg(3.5, 0, 10, 0), seg(10, 0, 7, 0.8), seg(10, 0, 7, -0.8),
                           seg(1.5, -2, 5.5, 2), seg(1.5, 2, 5.5, -2),
                           arcByAngle(3.5, 0, 3.5, 90, 270, 1), hp(0, 0)};
// The three arrows are one arrow turned by 30, -30 and 0 degrees, from radius 3 to radius 10. The
// barb at (7, 0.8) turned by 30 degrees gives 6.062 - 0.4 = 5.662 and 3.5 + 0.693 = 4.193. A
// change to the arrow has to be worked out again for each direction.
constexpr Stroke kS28[] = {
    arcByAngle(0, 0, 3, 270, 90, 1), seg(0, 3, 0, -3),
    seg(2.598, 1.5, 8.66, 5), seg(8.66, 5, 5.662, 4.193), seg(8.66, 5, 6.462, 2.807),
    seg(2.598, -1.5, 8.66, -5), seg(8.66, -5, 5.662, -4.193), seg(8.66, -5, 6.462, -2.807),
    seg(3, 0, 10, 0), seg(10, 0, 7, 0.8), seg(10, 0, 7, -0.8),
    hp(0, 0)};
// Six arrows stand 60 degrees apart, with the same length and head as in kS28. The origin is the
// centre of the circle and carries a reference point; the numbered points are at its top and
// bottom.
constexpr Stroke kS29[] = {
    circle(0, 0, 3),
    seg(3, 0, 10, 0), seg(10, 0, 7, 0.8), seg(10, 0, 7, -0.8),
    seg(-3, 0, -10, 0), seg(-10, 0, -7, 0.8), seg(-10, 0, -7, -0.8),
    seg(-1.5, 2.598, -5, 8.66), seg(-5, 8.66, -4.193, 5.662), seg(-5, 8.66, -2.807, 6.462),
    seg(1.5, 2.598, 5, 8.66), seg(5, 8.66, 4.193, 5.662), seg(5, 8.66, 2.807, 6.462),
    seg(-1.5, -2.598, -5, -8.66), seg(-5, -8.66, -4.193, -5.662), seg(-5, -8.66, -2.807, -6.462),
    seg(1.5, -2.598, 5, -8.66), seg(5, -8.66, 4.193, -5.662), seg(5, -8.66, 2.807, -6.462),
    hp(0, 0, kRef), hp(0, 3), hp(0, -3)};
constexpr Stroke kS30[] = {
    seg(0, -6, 0, 6), seg(0, 6, 4, 6), seg(4, 6, 4, -6), seg(4, -6, 0, -6),
    seg(1, 1, 3, -1), seg(1, -1, 3, 1), seg(1, 5, 3, 3), seg(1, 3, 3, 5),
    seg(1, -5, 3, -3), seg(1, -3, 3, -5),
    hp(0, 0), hp(4, 0), hp(2, 6), hp(2, -6)};

// ---- fluorescent luminaires, 3710
constexpr Stroke kS31[] = {seg(0, -1.25, 0, 1.25), seg(0, -1.25, 10, -1.25),
                           seg(10, -1.25, 10, 1.25), seg(0, 1.25, 10, 1.25), hp(0, 0), hp(10, 0)};
// The body is that of kS31 moved right by 2.5 to make room for the stem and its end bar, so the
// origin stays at the left end of the symbol.
constexpr Stroke kS32[] = {seg(2.5, -1.25, 2.5, 1.25), seg(2.5, -1.25, 12.5, -1.25),
                           seg(12.5, -1.25, 12.5, 1.25), seg(2.5, 1.25, 12.5, 1.25),
                           seg(0, -1.25, 0, 1.25), seg(0, 0, 2.5, 0), hp(0, 0), hp(12.5, 0)};
constexpr Stroke kS33[] = {seg(0, -1.25, 0, 1.25), seg(0, -1.25, 30, -1.25),
                           seg(30, -1.25, 30, 1.25), seg(0, 1.25, 30, 1.25), hp(0, 0), hp(30, 0)};
// The outline is that of kS33; the filled block takes the first 2.5 of its length.
constexpr Stroke kS34[] = {
    fillOpen(), seg(0, -1.25, 0, 1.25), seg(0, 1.25, 2.5, 1.25), seg(2.5, 1.25, 2.5, -1.25),
    seg(2.5, -1.25, 0, -1.25), objEnd(),
    seg(0, -1.25, 0, 1.25), seg(0, -1.25, 30, -1.25), seg(30, -1.25, 30, 1.25),
    seg(0, 1.25, 30, 1.25), hp(0, 0), hp(30, 0)};

// ---- lamp holders, 3711
constexpr Stroke kS35[] = {
    seg(-1.5, -1.5, 1.5, 1.5), seg(-1.5, 1.5, 1.5, -1.5),
    fillOpen(), seg(0, 0, 1.5, -1.5), seg(1.5, -1.5, -1.5, -1.5), seg(-1.5, -1.5, 0, 0), objEnd(),
    hp(0, 0), hp(0, -1.5)};
constexpr Stroke kS36[] = {seg(-2, -2, 2, 2, kThin), seg(-2, 2, 2, -2), circle(0, 0, 1.5),
                           hp(0, 0, kRef), hp(-1.5, 0), hp(1.5, 0), hp(0, 1.5), hp(0, -1.5)};
// The four strokes stop at the circle, unlike the crossing lines of kS36: 1.5 times the cosine of
// 45 degrees is 1.061, so the inside stays empty.
constexpr Stroke kS37[] = {seg(-2, 2, -1.061, 1.061), seg(-2, -2, -1.061, -1.061),
                           seg(2, 2, 1.061, 1.061), seg(2, -2, 1.061, -1.061), circle(0, 0, 1.5),
                           hp(0, 0, kRef), hp(-1.5, 0), hp(1.5, 0), hp(0, 1.5), hp(0, -1.5)};

// ---- control apparatus, 3712
constexpr Stroke kS38[] = {seg(-1.5, 0, 1.5, 0), seg(0, 0, 0, 3), seg(-2.5, 3, 2.5, 3),
                           arcByAngle(0, 3, 2.5, 0, 180, 1), hp(0, 0)};
constexpr Stroke kS39[] = {seg(1.5, 0, -1.5, 0), seg(-1.5, 0, -1.5, 6), seg(-1.5, 6, 1.5, 6),
                           seg(1.5, 6, 1.5, 0), seg(1.5, 5, 4.5, 5), seg(4.5, 5, 4.5, 2.5),
                           seg(4.5, 2.5, 1.5, 3.5), hp(0, 0)};
// The two slanted lines run from the upper corners to (0, 3), the centre of the square of side 6.
// They depend on that side and must change with it.
constexpr Stroke kS40[] = {kvadratCentr(6), seg(-3, 6, 0, 3), seg(0, 3, 3, 6),
                           hp(0, 0), hp(0, 6), hp(-3, 3), hp(3, 3)};
constexpr Stroke kS41[] = {kvadratCentr(4), hp(0, 0), seg(-2, 0, 2, 4),
                           hp(0, 4), hp(-2, 2), hp(2, 2)};
// The arrow starts at y = 4, the top of the square of side 4, so the top side gets no hot point.
constexpr Stroke kS42[] = {seg(0, 4, 0, 10), seg(-0.8, 7, 0, 10), seg(0, 10, 0.8, 7),
                           kvadratCentr(4), hp(0, 0), hp(-2, 2), hp(2, 2)};
constexpr Stroke kS43[] = {kvadratCentr(5), seg(0, 2, 0, -2),
                           hp(0, 0, kRef), hp(0, 5), hp(-2.5, 2.5), hp(2.5, 2.5)};
constexpr Stroke kS44[] = {seg(-3, 0, -3, 3), seg(-3, 3, 3, 3), seg(3, 5, 3, 0), seg(3, 0, -3, 0),
                           seg(2, 5, 4, 5), hp(0, 0), hp(0, 3), hp(-3, 1.5), hp(3, 1.5)};
constexpr Stroke kS45[] = {seg(0, 1, 0, 4), seg(-1, 4, 1, 4), kvadratCentr(5),
                           hp(0, 0), hp(0, 5), hp(-2.5, 2.5), hp(2.5, 2.5)};

// ---- call boards, 3713
constexpr Stroke kS46[] = {kvadratCentr(6), lampa(0, 3),
                           hp(0, 0), hp(0, 6), hp(-3, 3), hp(3, 3)};
constexpr Stroke kS47[] = {seg(-3, 0, -3, 10), seg(-3, 10, 3, 10), seg(3, 10, 3, 0),
                           seg(3, 0, -3, 0), seg(3, 2, -3, 2), seg(3, 8, -3, 8), lampa(0, 5),
                           hp(0, 0), hp(0, 10), hp(-3, 5), hp(3, 5)};
constexpr Stroke kS48[] = {seg(-3, 0, -3, 8), seg(-3, 8, 3, 8), seg(3, 8, 3, 0), seg(3, 0, -3, 0),
                           seg(-1.5, 7, 1.5, 7), seg(-1.5, 1, 1.5, 1), lampa(0, 4),
                           hp(0, 0), hp(0, 8), hp(-3, 4), hp(3, 4)};

// ---- command controllers, 3715
constexpr Stroke kS49[] = {seg(0, -3, 0, 3), seg(0, 3, 3, 3), seg(3, 3, 3, -3), seg(3, -3, 0, -3),
                           seg(3, 0, 6, 0), seg(6, 1.5, 6, -1.5),
                           hp(0, 0), hp(1.5, 3), hp(1.5, -3)};
constexpr Stroke kS50[] = {seg(-3, 0, -3, 3), seg(-3, 3, 3, 3), seg(3, 3, 3, 0), seg(3, 0, -3, 0),
                           seg(-3, 1, -5, 1), seg(3, 1, 5, 1), seg(-5, -2, -5, 2), seg(5, -2, 5, 2),
                           hp(0, 0), hp(0, 3)};

// ---- switchyard apparatus, 3717
constexpr Stroke kS51[] = {seg(0, -6, 0, 6), seg(0, 6, 2, 6), seg(2, 6, 2, -6), seg(2, -6, 0, -6),
                           seg(2, 4, 12, 4), seg(12, 4, 12, -4), seg(12, -4, 2, -4),
                           hp(0, 0), hp(12, 0), hp(7, 4), hp(7, -4)};
constexpr Stroke kS52[] = {seg(0, -4, 0, 4), seg(0, 4, 12, 4), seg(12, 4, 12, -4),
                           seg(12, -4, 0, -4), seg(2, 4, 2, -4),
                           hp(0, 0), hp(12, 0), hp(6, 4), hp(6, -4)};
constexpr Stroke kS53[] = {
    seg(0, -3, 0, 3), seg(0, 3, 10, 3), seg(10, 3, 10, -3), seg(10, -3, 0, -3),
    seg(10, -3, 10, -7), seg(10, -7, 6, -7), seg(6, -7, 6, -3),
    seg(6, -3, 10, -7), seg(6, -7, 10, -3),
    hp(0, 0), hp(10, 0), hp(5, 3), hp(5, -3), hp(8, -7)};
constexpr Stroke kS54[] = {
    seg(3, -2, 3, 4), seg(3, 4, 13, 4), seg(13, 4, 13, -2), seg(13, -2, 3, -2),
    seg(3, 0, 0, 0), seg(0, 0, 0, 4), seg(0, 4, 3, 4), seg(0, 0, 3, 4), seg(0, 4, 3, 0),
    hp(0, 0, kRef), hp(0, 1.5), hp(13, 1), hp(8, 4), hp(8, -2)};
constexpr Stroke kS55[] = {
    circle(5, 0, 2.5), circle(11.5, 0, 2.5), circle(18, 0, 2.5),
    seg(7.5, 0, 9, 0), seg(14, 0, 15.5, 0),
    seg(0, -2, 0, 2), seg(0, 2, 3.5, 2), seg(0, -2, 3.5, -2),
    seg(0, -2, 3.1, 1.625), seg(0, 2, 3.1, -1.625),
    hp(0, 0), hp(20.5, 0), hp(5, 2.5), hp(5, -2.5), hp(11.5, 2.5), hp(11.5, -2.5), hp(18, 2.5),
    hp(18, -2.5)};
constexpr Stroke kS56[] = {
    seg(-1.5, 0, 1.5, 0), seg(1.5, 0, 1.5, 12), seg(1.5, 12, -1.5, 12), seg(-1.5, 12, -1.5, 0),
    seg(-1.5, 4, 1.5, 4), seg(-1.5, 4, 1.5, 0), seg(-1.5, 0, 1.5, 4),
    seg(-3.5, 12, -6.5, 12), seg(-6.5, 12, -6.5, 5), seg(-6.5, 5, -3.5, 5), seg(-3.5, 5, -3.5, 12),
    seg(3.5, 12, 6.5, 12), seg(6.5, 12, 6.5, 5), seg(6.5, 5, 3.5, 5), seg(3.5, 5, 3.5, 12),
    seg(-3.5, 9, -1.5, 9), seg(3.5, 9, 1.5, 9),
    hp(0, 0), hp(0, 12), hp(5, 5), hp(5, 12), hp(-5, 5), hp(-5, 12)};
constexpr Stroke kS57[] = {circle(0, 0, 3), disc(0, 0, 1.25),
                           hp(0, 0, kRef), hp(-3, 0), hp(3, 0), hp(0, 3), hp(0, -3)};
// The side boxes have no inner wall of their own: the column from y = 0 to 10 closes them, and
// their tops at y = 8 run just to x = 1.5 and -1.5.
constexpr Stroke kS58[] = {
    seg(-4.5, 0, 4.5, 0), seg(4.5, 0, 4.5, 8), seg(4.5, 8, 1.5, 8), seg(1.5, 0, 1.5, 10),
    seg(1.5, 10, -1.5, 10), seg(-1.5, 10, -1.5, 0), seg(-1.5, 8, -4.5, 8), seg(-4.5, 8, -4.5, 0),
    hp(0, 0), hp(0, 10), hp(-3, 0), hp(-3, 8), hp(3, 0), hp(3, 8)};
constexpr Stroke kS59[] = {circle(0, 0, 3), circle(0, 0, 4.5),
                           hp(0, 0, kRef), hp(-4.5, 0), hp(4.5, 0), hp(0, 4.5), hp(0, -4.5)};

// ---- kinds of wiring, 3718 (from here on the reference point at the origin follows)
constexpr Stroke kS60[] = {seg(0, 0, 2, 2.5, kThick), seg(2, 2.5, 2, -2.5, kThick),
                           seg(2, -2.5, 4, 0, kThick), hp(4, 0, kRef)};
constexpr Stroke kS61[] = {seg(-4, 0, -1.5, 0, kThick), seg(-1.5, 0, -1.5, 5, kThick),
                           seg(-1.5, 5, -4, 5, kThick), seg(-1.5, 1.5, 15, 1.5, kThickDashed)};
constexpr Stroke kS62[] = {seg(-2.5, 2, -2.5, -2), seg(-2.5, -2, 2.5, -2), seg(2.5, -2, 2.5, 2)};
constexpr Stroke kS63[] = {seg(-4, 2, 4, 2), seg(-2.5, 2, -2.5, -2), seg(-2.5, -2, 2.5, -2),
                           seg(2.5, -2, 2.5, 2)};
constexpr Stroke kS64[] = {seg(0, -2, 0, 2), seg(0, 2, -2, 2)};
constexpr Stroke kS65[] = {tochka()};

// ---- vertical wiring, 3719
constexpr Stroke kS66[] = {tochka(), seg(0, 0, 7, 7, kThick),
                           seg(3.111, 5.232, 7, 7, kThick), seg(5.232, 3.111, 7, 7, kThick)};
// The head points at the dot, its tip on the dot's rim: 1.25 times the cosine of 45 degrees is
// 0.884. The tip has to move if the radius in DrawTochkaPlan changes.
constexpr Stroke kS67[] = {tochka(), seg(0, 0, 7, 7, kThick),
                           seg(2.652, 4.773, 0.884, 0.884, kThick),
                           seg(4.773, 2.652, 0.884, 0.884, kThick)};
// This is kS66 turned half round the origin, every coordinate with its sign reversed; kS69 relates
// to kS67 in the same way.
constexpr Stroke kS68[] = {tochka(), seg(0, 0, -7, -7, kThick),
                           seg(-3.111, -5.232, -7, -7, kThick), seg(-5.232, -3.111, -7, -7, kThick)};
constexpr Stroke kS69[] = {tochka(), seg(0, 0, -7, -7, kThick),
                           seg(-2.652, -4.773, -0.884, -0.884, kThick),
                           seg(-4.773, -2.652, -0.884, -0.884, kThick)};
// One stroke makes both shafts. The upper head is that of kS67, pointing to the dot, and the lower
// is that of kS68, pointing away from it; kS71 pairs the heads of kS69 and kS66.
constexpr Stroke kS70[] = {tochka(), seg(-7, -7, 7, 7, kThick),
                           seg(2.652, 4.773, 0.884, 0.884, kThick),
                           seg(4.773, 2.652, 0.884, 0.884, kThick),
                           seg(-3.111, -5.232, -7, -7, kThick), seg(-5.232, -3.111, -7, -7, kThick)};
constexpr Stroke kS71[] = {tochka(), seg(-7, -7, 7, 7, kThick),
                           seg(-2.652, -4.773, -0.884, -0.884, kThick),
                           seg(-4.773, -2.652, -0.884, -0.884, kThick),
                           seg(3.111, 5.232, 7, 7, kThick), seg(5.232, 3.111, 7, 7, kThick)};

// ---- wiring in pipes, 3720
constexpr Stroke kS72[] = {circle(0, 3, 1.5)};
// The thick line is broken from 2 to 6 and from 14 to 18, and a slanted stroke spans each gap. The
// far end at x = 20 gets its own reference point, while the one at the origin is added by
// DrawOboznPlan.
constexpr Stroke kS73[] = {circle(10, 3, 1.5), seg(0, 0, 2, 0, kThick), seg(6, 0, 14, 0, kThick),
                           seg(18, 0, 20, 0, kThick), seg(2, -2, 6, 2, kThick),
                           seg(14, -2, 18, 2, kThick), hp(20, 0, kRef)};
constexpr Stroke kS74[] = {seg(0, 0, 2, 0, kThick), seg(6, 0, 8, 0, kThick),
                           seg(2, -2, 6, 2, kThick), hp(8, 0, kRef)};
// The line stops at x = 5, on the rim of the small circle about (6, 0), so the circle stays open
// inside.
constexpr Stroke kS75[] = {circle(0, 3, 1.5), seg(0, 0, 5, 0, kThick), circle(6, 0, 1)};
constexpr Stroke kS76[] = {circle(0, 3, 1.5), seg(0, 0, 6, 0, kThick),
                           seg(4.5, 1.5, 7.5, -1.5, kThick), seg(4.5, -1.5, 7.5, 1.5, kThick)};
constexpr Stroke kS77[] = {circle(0, 3, 1.5), seg(0, 0, 6, 0, kThick),
                           seg(6, 1.5, 6, -1.5, kThick)};
constexpr Stroke kS78[] = {circle(0, 3, 1.5), seg(-4, 0, 4, 0, kThick),
                           seg(-4, 1.5, -4, -1.5, kThick), seg(4, 1.5, 4, -1.5, kThick)};
constexpr Stroke kS79[] = {circle(0, 0, 1.5, kThick)};
// The arc runs from (1.25, 2.5) to (-1.25, 0), which is the left edge of the dot, so the two
// touch.
constexpr Stroke kS80[] = {tochka(), arcByAngle(1.25, 0, 2.5, 90, 180, 1)};
// The sign of the direction alternates, so the half circles lie in turn on opposite sides of the
// axis. Their centres are 3 apart, one diameter, so each starts where the last ended and the wave
// closes at x = 15.
constexpr Stroke kS81[] = {
    arcByAngle(1.5, 0, 1.5, 0, 180, 1, kThick), arcByAngle(4.5, 0, 1.5, 0, 180, -1, kThick),
    arcByAngle(7.5, 0, 1.5, 0, 180, 1, kThick), arcByAngle(10.5, 0, 1.5, 0, 180, -1, kThick),
    arcByAngle(13.5, 0, 1.5, 0, 180, 1, kThick), hp(15, 0, kRef)};

// ---- bus-bar elements, 3722
constexpr Stroke kS83[] = {circle(0, 0, 2.5)};
constexpr Stroke kS84[] = {disc(0, 0, 2)};
// The stroke begins at y = 2, the top of the disc of radius 2.
constexpr Stroke kS85[] = {seg(0, 2, 0, 3.5), disc(0, 0, 2)};
constexpr Stroke kS86[] = {seg(0, -2.5, 0, 2.5, kThick)};
constexpr Stroke kS87[] = {seg(0, -2.5, 0, 2.5, kThick), seg(2, -2.5, 2, 2.5, kThick)};
constexpr Stroke kS88[] = {arcByAngle(2.5, 0, 2.5, 0, 180, 1, kThick), hp(5, 0, kRef)};

// The fixed shapes by number; the cabinet row (10 to 13) and the laying mark (82) are computed.
constexpr std::array<Strokes, kPlanShapes> kShapes = {{
    kS0, kS1, kS2, kS3, kS4, kS5, kS6, kS7, kS8, kS9,                // 0-9
    {}, {}, {}, {},                                                  // 10-13
    kS14, kS15, kS16, kS17, kS18, kS19, kS20,                        // 14-20
    kS21, kS22, kS23, kS24, kS25, kS26, kS27, kS28, kS29, kS30,      // 21-30
    kS31, kS32, kS33, kS34, kS35, kS36, kS37,                        // 31-37
    kS38, kS39, kS40, kS41, kS42, kS43, kS44, kS45,                  // 38-45
    kS46, kS47, kS48, kS49, kS50,                                    // 46-50
    kS51, kS52, kS53, kS54, kS55, kS56, kS57, kS58, kS59,            // 51-59
    kS60, kS61, kS62, kS63, kS64, kS65,                              // 60-65
    kS66, kS67, kS68, kS69, kS70, kS71,                              // 66-71
    kS72, kS73, kS74, kS75, kS76, kS77, kS78, kS79, kS80, kS81,      // 72-81
    {},                                                              // 82
    kS83, kS84, kS85, kS86, kS87, kS88,                              // 83-88
}};
// clang-format on

// Shapes 10 to 13: a row of n cabinets 6 by 6, with service lines along the rear (11, 13) and
// the front (12, 13). The count is drawn as it stands (its field of two characters bounds the
// loop): 0 or less gives no cabinet, the row's lines running to 6n.
void drawCabinetRow(std::int32_t shape, const char* text) {
    // Text without a leading number gives 0, and characters after the digits are ignored. With 0
    // the loop still runs once and draws a single upright at the origin; below 0 it does not run.
    const long n = std::strtol(text, nullptr, 10);
    const double w = 6.0 * static_cast<double>(n);
    LineSeg(0, 3, w, 3, kLineMain);
    LineSeg(0, -3, w, -3, kLineMain);
    // Shape 13 passes both tests and so gets both service lines, while shape 10 passes neither.
    if (shape == 11 || shape == 13) LineSeg(0, 1.5, w, 1.5, kLineMain);
    if (shape == 12 || shape == 13) LineSeg(0, -1.5, w, -1.5, kLineMain);
    HP_AddHotPoint(0, 0, kN, nullptr, 0, nullptr);
    HP_AddHotPoint(w, 0, kN, nullptr, 0, nullptr);
    // The loop counts down to 0 inclusive, as n cabinets need n + 1 uprights. For "3" the width is
    // 18, the uprights stand at 18, 12, 6 and 0, and the middle points lie at x = 15, 9 and 3.
    for (long i = n; i >= 0; --i) {
        const double x = 6.0 * static_cast<double>(i);
        LineSeg(x, 3, x, -3, kLineMain);
        // The upright at 0 closes the row and has no cabinet to its left, so without this test two
        // points would land at x = -3, outside the row.
        if (i > 0) {
            HP_AddHotPoint(x - 3, 3, kN, nullptr, 0, nullptr);
            HP_AddHotPoint(x - 3, -3, kN, nullptr, 0, nullptr);
        }
    }
}

// Shape 82: the arrow down to the origin and a shelf as long as the mark, with the mark above
// it; without a mark, or when its text style cannot be made, a shelf 15 long alone.
void drawLayingMark(const char* text) {
    LineSeg(0, 0, 0, 5, kThin);
    LineSeg(0, 0, -2.5, 2, kThin);
    LineSeg(0, 0, 2.5, 2, kThin);
    // Zero stands both for an empty mark and for a style that could not be made, so the single
    // test below covers the two cases.
    const std::int32_t style = text[0] != '\0' ? orvw::CreateTextStyleObozn(5.0, 1.0) : 0;
    if (style == 0) {
        LineSeg(0, 5, 15, 5, kThin);
        return;
    }
    // The style serves just to measure the text. Its 5.0 and 1.0 must match the values given to
    // DrawTextLine below, or the shelf will no longer be as long as the mark.
    LineSeg(0, 5, GetTextLength(text, static_cast<std::uint32_t>(style)), 5, kThin);
    orvw::DrawTextLine(0, 7, 0, 5.0, 1.0, text, 0);
}

}  // namespace

void DrawKvadratPlan() {
    DrawStrokes(kKvadrat);
}

void DrawPryamougPlan() {
    DrawStrokes(kPryamoug);
}

// The origin is the middle of the bottom side, not the centre. For a side of 6, h is 3 and the
// corners are (-3, 0), (-3, 6), (3, 6) and (3, 0).
void DrawKvadratCentrPlan(double s) {
    const double h = s / 2;
    LineSeg(-h, 0, -h, s, kLineMain);
    LineSeg(-h, s, h, s, kLineMain);
    LineSeg(h, s, h, 0, kLineMain);
    LineSeg(h, 0, -h, 0, kLineMain);
}

void DrawLampaSignPlan(double x, double y) {
    // It is worked out for the radius 1.5 used below and makes the cross end on the circle, so the
    // two numbers have to change together.
    constexpr double d = 1.061;  // the radius times the cosine of 45 degrees
    Circle(x, y, 1.5, kLineMain);
    LineSeg(x - d, y + d, x + d, y - d, kLineMain);
    LineSeg(x - d, y - d, x + d, y + d, kLineMain);
}

// The arrowheads that point to the dot and the arc of kS80 are placed by this radius, 1.25.
void DrawTochkaPlan() {
    filledCircle(0, 0, 1.25);
}

void DrawOboznPlan(std::int32_t shape, const char* text) {
    // The range test has to come first, since the number is later cast to an unsigned index into
    // kShapes without another check.
    if (shape < 0 || shape >= kPlanShapes) return;
    // A null text is treated as an empty one, so the computed shapes can read it freely: the
    // cabinet row then counts 0 and the laying mark becomes a plain shelf. The fixed shapes ignore
    // the text.
    const char* t = text ? text : "";
    if (shape >= 10 && shape <= 13)
        drawCabinetRow(shape, t);
    else if (shape == 82)
        drawLayingMark(t);
    else
        DrawStrokes(kShapes[static_cast<std::size_t>(shape)]);
    // The point comes last, after the shape's own points, and applies to shape 82 too. Lists from
    // kS60 on therefore leave out a point at the origin, which would double this one, while the
    // earlier shapes must bring their own.
    if (shape >= kPlanFirstReferencedShape) HP_AddHotPoint(0, 0, kRef, nullptr, 0, nullptr);
}

}  // namespace orvw2
