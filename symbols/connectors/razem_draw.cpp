// Catalogue 35's drawings. The shapes of DrawRazem are built from a few blocks: the socket
// bracket, the boxes of the connections, the rails of the adapters and the tee's body (fixed
// strokes), and the angle, half circle and filled circle whose place the shape gives.
#include "connectors/razem_draw.h"

#include <cmath>
#include <cstdint>

#include "common/stroke_list.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"

namespace orvw2 {
namespace {

constexpr std::int32_t kMain = kLineMain;
constexpr std::int32_t kDashed = kLineDashed;
constexpr std::int32_t kThick = kLineThick;
constexpr double kHalf = 2.5;  // half the height of the boxes, the radius of the half circles

// ---- fixed shapes and blocks

// clang-format off
constexpr Stroke kPin[] = {
    seg(-10, 0, 0, 0), seg(-2, 2, 0, 0), seg(0, 0, -2, -2),
    hotPoint(-10, 0), hotPoint(0, 0, kHotReference),
};
// As the pin, but the arms open away from the lead, to (2, 2) and (2, -2).
constexpr Stroke kSocket[] = {
    seg(-10, 0, 0, 0), seg(2, 2, 0, 0), seg(0, 0, 2, -2),
    hotPoint(-10, 0), hotPoint(0, 0, kHotReference),
};
// Two angles pointing right, with vertices at 1 and -1 so that they nest 2 apart. Each lead stops
// at its own vertex, which leaves a gap between the halves.
constexpr Stroke kConnector[] = {
    seg(10, 0, 1, 0),   seg(-1, 2, 1, 0),  seg(1, 0, -1, -2),
    seg(-3, 2, -1, 0),  seg(-1, 0, -3, -2), seg(-10, 0, -1, 0),
    hotPoint(-10, 0), hotPoint(10, 0), hotPoint(0, 0, kHotReference),
};
constexpr Stroke kCoaxialConnector[] = {
    seg(1, 2, -1, 0),    seg(-1, 0, 1, -2),  seg(3, -2, 1, 0),  seg(1, 0, 3, 2),
    seg(-15, 0, -1, 0),  circle(-10, 0, 2.5), seg(-10, -2.5, -6, -2.5),
    circle(10, 0, 2.5),  seg(10, -2.5, 6, -2.5), seg(15, 0, 1, 0),
    hotPoint(-15, 0), hotPoint(15, 0), hotPoint(0, 0, kHotReference),
};

// The telephone socket of two contacts, with its two filled contact springs.
constexpr Stroke kSpringLeft[] = {seg(-8, 9, -5, 9), seg(-5, 9, -5, 12), seg(-5, 12, -8, 12),
                                  seg(-8, 12, -8, 9)};
constexpr Stroke kSpringRight[] = {seg(-2, 9, 1, 9), seg(1, 9, 1, 12), seg(1, 12, -2, 12),
                                   seg(-2, 12, -2, 9)};
constexpr Stroke kTelephoneSocket[] = {
    seg(-11, 0, -11, 9), seg(-11, 9, 1, 9), seg(1, 12, -8, 12), seg(1, 9, 1, 12),
    seg(-5, 9, -5, 12),  seg(-8, 12, -8, 9), seg(-2, 12, -2, 9),
};
constexpr Stroke kTelephoneSocketSpring[] = {
    seg(0, 7, -3, 5.5, kThick), seg(-3, 5.5, 0, 4, kThick), seg(0, 4, 0, 0, kThick),
    junction(0, 0),
};
constexpr Stroke kTelephoneSocketPoints[] = {hotPoint(0, 0, kHotNumbered), hotPoint(-11, 0)};
constexpr Stroke kThirdSpring[] = {
    seg(-7, 8, -4, 6.5, kThick), seg(-4, 6.5, -7, 5, kThick), seg(-7, 5, -7, 0, kThick),
    junction(-7, 0),
};
constexpr Stroke kThirdSpringPoint[] = {hotPoint(-7, 0, kHotNumbered)};

// Socket bracket S, boxes B10 and B15, tee body T.
constexpr Stroke kBracket[] = {seg(0, 0, 5, 0), seg(10, 2.5, 5, 2.5), seg(5, 2.5, 5, -2.5),
                               seg(5, -2.5, 10, -2.5)};
// The box spans 5 to 15, so its middle is x = 10, where the shapes place their angle or half
// circle. A lead of 5 stands on either side.
constexpr Stroke kBox10[] = {
    seg(0, 0, 5, 0),
    seg(5, 2.5, 15, 2.5), seg(15, 2.5, 15, -2.5), seg(15, -2.5, 5, -2.5), seg(5, -2.5, 5, 2.5),
    seg(15, 0, 20, 0),
};
constexpr Stroke kBox15[] = {
    seg(0, 0, 5, 0),
    seg(5, 2.5, 20, 2.5), seg(20, 2.5, 20, -2.5), seg(20, -2.5, 5, -2.5), seg(5, -2.5, 5, 2.5),
    seg(20, 0, 25, 0),
};
// The lower side is broken between 10 and 15 for the branch, which goes down to -10 and is centred
// on x = 12.5. Its lead ends at -15.
constexpr Stroke kTeeBody[] = {
    seg(0, 0, 5, 0),
    seg(5, 2.5, 20, 2.5),    seg(20, 2.5, 20, -2.5),  seg(20, -2.5, 15, -2.5),
    seg(15, -2.5, 15, -10),  seg(15, -10, 10, -10),   seg(10, -10, 10, -2.5),
    seg(10, -2.5, 5, -2.5),  seg(5, -2.5, 5, 2.5),
    seg(20, 0, 25, 0),       seg(12.5, -10, 12.5, -15),
};
// clang-format on

constexpr Stroke kSingleLead[] = {hotPoint(0, 0)};
// The hot points of the boxes and the tee must stay on the free ends of the leads in the matching
// stroke tables: 20 for the short box, 25 for the long one.
constexpr Stroke kBoxLeads10[] = {hotPoint(0, 0), hotPoint(20, 0)};
constexpr Stroke kBoxLeads15[] = {hotPoint(0, 0), hotPoint(25, 0)};
constexpr Stroke kTeeLeads[] = {hotPoint(0, 0), hotPoint(25, 0), hotPoint(12.5, -15)};

// ---- blocks placed by the shape

// Angle C(x, a): its vertex at x + a, its arms to x - a.
void angle(double x, double a) {
    // The sign of a gives the direction: angle(10, 1.25) has its vertex at 11.25 and arms ending
    // at 8.75, angle(10, -1.25) the reverse. Both fill the same width.
    LineSeg(x + a, 0, x - a, kHalf, kMain);
    LineSeg(x + a, 0, x - a, -kHalf, kMain);
}

// Half circle H(x, d) about (x, 0): d 1 the left half, -1 the right half.
void halfCircle(double x, std::int32_t d) {
    // The end angles stay the same for both halves; only the direction of travel from 90 to 270
    // degrees selects the side.
    ArcByAngle(x, 0, kHalf, 90, 270, d, kMain);
}

// Rails R(b) of the adapters.
void rails(double b) {
    LineSeg(b, kHalf, b + 10, kHalf, kMain);
    LineSeg(b, -kHalf, b + 10, -kHalf, kMain);
}

void filledCircle(double x, double y, double r) {
    // The fill takes the colour of the main line, and the contour is whatever is drawn between
    // lbColouring and EndObj, so the two calls must stay paired around it.
    lbColouring(GetSysLineColor(kMain));
    Circle(x, y, r, kMain);
    EndObj();
}

// The boundary must be closed: in both springs each segment starts where the one before ends, and
// the last returns to the first point.
void filledArea(Strokes boundary) {
    lbColouring(GetSysLineColor(kMain));
    DrawStrokes(boundary);
    EndObj();
}

void hot(double x, double y, std::int32_t type = kHotPin) {
    HP_AddHotPoint(x, y, type, nullptr, 0, nullptr);
}

// The four points of a connection contact of radius r: left, right, top, bottom.
void contactPoints(double r) {
    hot(-r, 0, kHotNumbered);
    hot(r, 0, kHotNumbered);
    hot(0, r, kHotNumbered);
    hot(0, -r, kHotNumbered);
}

// ---- the shapes with a rule of their own

void jumper(std::int32_t subtype) {
    // 6 has no filled end, 7 the right one, 8 the left one and 9 both. The outlines are drawn in
    // every case.
    const bool left = subtype == 8 || subtype == 9;
    const bool right = subtype == 7 || subtype == 9;
    if (left) filledCircle(1, 0, 1);
    if (right) filledCircle(9, 0, 1);
    Circle(1, 0, 1, kMain);
    Circle(9, 0, 1, kMain);
    LineSeg(8, 0, 2, 0, kMain);
    // Each end gets its outer edge, top and bottom. The circles have radius 1, so the edges 0 and
    // 10 go with the centres 1 and 9.
    for (double x : {0.0, 10.0}) {
        const double c = x == 0.0 ? 1.0 : 9.0;
        hot(x, 0, kHotNumbered);
        hot(c, 1, kHotNumbered);
        hot(c, -1, kHotNumbered);
    }
}

void telephonePlug(std::int32_t subtype) {
    // The subtype carries the number of contacts: 10 gives one, 11 two and 12 three, spaced 2.5
    // apart.
    const std::int32_t last = subtype - 10;
    for (std::int32_t j = 0; j <= last; ++j) {
        const double x = 2.5 * j;
        // The contacts get shorter from left to right: subtype 12 has tops at 14, 13 and 10,
        // subtype 11 at 13 and 12, subtype 10 at 12.
        const double h = j == 0 ? subtype + 2 : j == 1 ? subtype + 1 : 10;
        LineSeg(x, 5, x, 0, kMain);
        LineSeg(x, h, x, 5, kThick);
    }
    for (std::int32_t j = 0; j <= last; ++j) hot(2.5 * j, 0);
}

// The third contact's hot point is added last, so the two points common to both sockets come in
// the same order with or without it.
void telephoneSocket(bool threeContacts) {
    if (threeContacts) DrawStrokes(kThirdSpring);
    DrawStrokes(kTelephoneSocket);
    filledArea(kSpringLeft);
    filledArea(kSpringRight);
    DrawStrokes(kTelephoneSocketSpring);
    DrawStrokes(kTelephoneSocketPoints);
    if (threeContacts) DrawStrokes(kThirdSpringPoint);
}

// 23 to 26: the angles of the pass-through contact connection.
void passThrough(std::int32_t subtype) {
    // The two tests run through the four pairs of directions: 23 right and right, 24 right and
    // left, 25 left and left, 26 left and right.
    angle(10, subtype <= 24 ? 1.25 : -1.25);
    angle(15, subtype == 23 || subtype == 26 ? 1.25 : -1.25);
    DrawStrokes(kBox15);
    DrawStrokes(kBoxLeads15);
}

// 27 to 30: the half circles of the coaxial pass-through connection.
void coaxialPassThrough(std::int32_t subtype) {
    // A half circle's centre is moved 1.25 off the middle so that either half fills the same
    // width: the right half about 8.75 and the left half about 11.25 both span 8.75 to 11.25. The
    // second pair does the same around 15, and the directions pair up as in passThrough.
    if (subtype <= 28)
        halfCircle(8.75, -1);
    else
        halfCircle(11.25, 1);
    if (subtype == 28 || subtype == 29)
        halfCircle(16.25, 1);
    else
        halfCircle(13.75, -1);
    DrawStrokes(kBox15);
    DrawStrokes(kBoxLeads15);
}

// The second point of an adapter: 5 for the first, 10 for the middle two, 15 for the last.
double adapterEnd(std::int32_t first, std::int32_t subtype) {
    // k is the place within a group of four, so both adapter families share this rule by passing
    // their own first subtype.
    const std::int32_t k = subtype - first;
    return k == 0 ? 5 : k == 3 ? 15 : 10;
}

void adapter(std::int32_t subtype) {
    const double b = subtype <= 32 ? -2.5 : 2.5;
    const double x0 = adapterEnd(31, subtype);
    // The arms of the second angle must end where the rails do, so x0 + c equals b + 10. For 31
    // that is 5 + 2.5 = 7.5, for 34 it is 15 - 2.5 = 12.5. Change b, c or adapterEnd only
    // together.
    const double c = subtype == 31 || subtype == 33 ? 2.5 : -2.5;
    rails(b);
    LineSeg(0, 0, b, kHalf, kMain);
    LineSeg(0, 0, b, -kHalf, kMain);
    LineSeg(x0, 0, x0 + c, -kHalf, kMain);
    LineSeg(x0, 0, x0 + c, kHalf, kMain);
    hot(0, 0, kHotNumbered);
    hot(x0, 0, kHotNumbered);
}

void coaxialAdapter(std::int32_t subtype) {
    const double b = subtype <= 36 ? -2.5 : 2.5;
    const std::int32_t d1 = subtype <= 36 ? -1 : 1;
    const std::int32_t d2 = subtype == 35 || subtype == 37 ? 1 : -1;
    rails(b);
    // Each half circle is centred on an end of the rails and its outermost point meets a hot
    // point: for 36 the right half about 7.5 reaches 10, which is what adapterEnd returns.
    halfCircle(b, d1);
    halfCircle(b + 10, d2);
    hot(0, 0, kHotNumbered);
    hot(adapterEnd(35, subtype), 0, kHotNumbered);
}

void tee(std::int32_t subtype, bool branchSocket) {
    DrawStrokes(kTeeBody);
    // The sign of e turns the branch angle over: at 1.25 its vertex is at -5.25 and its arms end
    // at -7.75, at -1.25 the other way round.
    const double e = branchSocket ? -1.25 : 1.25;
    LineSeg(12.5, -6.5 + e, 15, -6.5 - e, kMain);
    LineSeg(12.5, -6.5 + e, 10, -6.5 - e, kMain);
    angle(7.5, subtype <= 40 ? 1.25 : -1.25);
    angle(17.5, subtype == 39 || subtype == 42 ? 1.25 : -1.25);
    DrawStrokes(kTeeLeads);
}

void coaxialTee(std::int32_t subtype, bool branchSocket) {
    DrawStrokes(kTeeBody);
    // Both arcs lie between -5.25 and -7.75, the band the branch angle takes in tee: the lower
    // half about -5.25 or the upper half about -7.75.
    if (branchSocket)
        ArcByAngle(12.5, -5.25, kHalf, 0, 180, -1, kMain);
    else
        ArcByAngle(12.5, -7.75, kHalf, 0, 180, 1, kMain);
    if (subtype <= 44)
        halfCircle(6.25, -1);
    else
        halfCircle(8.75, 1);
    if (subtype == 43 || subtype == 46)
        halfCircle(16.25, -1);
    else
        halfCircle(18.75, 1);
    DrawStrokes(kTeeLeads);
}

// The meaning of a depends on the subtype: a radius for 4, 5 and 47, a flag for the tees, and
// unused here by the rest. The groups of four are tested after the switch.
void shape(std::int32_t subtype, double a) {
    switch (subtype) {
        case 0:
            DrawStrokes(kPin);
            return;
        case 1:
            DrawStrokes(kSocket);
            return;
        case 2:
            DrawStrokes(kConnector);
            return;
        case 3:
            DrawStrokes(kCoaxialConnector);
            return;
        case 4:
            Circle(0, 0, a, kMain);
            contactPoints(a);
            return;
        case 5:
            filledCircle(0, 0, a);
            Circle(0, 0, a, kMain);
            contactPoints(a);
            return;
        case 47:
            Circle(0, 0, a, kMain);
            // The diagonal stroke runs 0.5 past the square around the circle on each axis.
            LineSeg(-a - 0.5, -a - 0.5, a + 0.5, a + 0.5, kMain);
            contactPoints(a);
            return;
        case 6:
        case 7:
        case 8:
        case 9:
            jumper(subtype);
            return;
        case 10:
        case 11:
        case 12:
            telephonePlug(subtype);
            return;
        case 13:
        case 14:
            telephoneSocket(subtype == 14);
            return;
        case 15:
        case 16: {
            const double vertex = subtype == 15 ? 12.5 : 7.5;
            LineSeg(vertex, 0, 10, kHalf, kMain);
            LineSeg(vertex, 0, 10, -kHalf, kMain);
            DrawStrokes(kBracket);
            DrawStrokes(kSingleLead);
            return;
        }
        case 17:
        case 18:
            halfCircle(10, subtype == 17 ? -1 : 1);
            DrawStrokes(kBracket);
            DrawStrokes(kSingleLead);
            return;
        case 19:
        case 20:
            angle(10, subtype == 19 ? 1.25 : -1.25);
            DrawStrokes(kBox10);
            DrawStrokes(kBoxLeads10);
            return;
        case 21:
        case 22:
            if (subtype == 21)
                halfCircle(8.75, -1);
            else
                halfCircle(11.25, 1);
            DrawStrokes(kBox10);
            DrawStrokes(kBoxLeads10);
            return;
        default:
            break;
    }
    if (subtype >= 23 && subtype <= 26) return passThrough(subtype);
    if (subtype >= 27 && subtype <= 30) return coaxialPassThrough(subtype);
    if (subtype >= 31 && subtype <= 34) return adapter(subtype);
    if (subtype >= 35 && subtype <= 38) return coaxialAdapter(subtype);
    if (subtype >= 39 && subtype <= 42) return tee(subtype, a != 0.0);
    if (subtype >= 43 && subtype <= 46) return coaxialTee(subtype, a != 0.0);
}

}  // namespace

void DrawRazem(std::int32_t subtype, double a) {
    // Refused arguments, NaN and infinity included, leave before Mtr, so no local system is left
    // open.
    if (subtype < 0 || subtype >= kRazemSubtypes || !std::isfinite(a)) return;
    // Strokes and hot points are shifted by separate calls, which must get the same offset. For a
    // contact of radius 2 the centre moves to 2, and the circle's left edge falls on the symbol's
    // origin.
    Mtr(a, 0, 0, 1.0);
    HP_SetMtrHotPoint(a, 0);
    shape(subtype, a);
    DeleteMtr();
}

void DrawRazemMnogokont(std::int32_t kind, std::int32_t binding, std::int32_t link,
                        std::int32_t count, double step) {
    if (kind < 0 || kind > 2 || binding < 0 || binding > 2 || link < 0 || link > 2) return;
    if (count < 1 || count > 99 || !std::isfinite(step)) return;
    const bool plug = kind != 2, socket = kind != 1;
    double x0 = 0;
    // The shift brings the chosen lead ends, at 10 or -10, onto the origin. A half drawn alone has
    // no leads on the other side, so that binding leaves it unshifted.
    if (binding == 1) x0 = kind == 1 ? 0 : -10;
    if (binding == 2) x0 = kind == 2 ? 0 : 10;
    Mtr(x0, 0, 0, 1.0);
    HP_SetMtrHotPoint(x0, 0);
    for (std::int32_t i = 0; i < count; ++i) {
        // Contacts lie on whole millimetres: the step is truncated toward zero per contact.
        const double y = std::trunc(-i * step);
        if (plug) {
            LineSeg(-10, y, -1, y, kMain);
            LineSeg(-3, y + 2, -1, y, kMain);
            LineSeg(-1, y, -3, y - 2, kMain);
            hot(-10, y);
        }
        if (socket) {
            LineSeg(10, y, 1, y, kMain);
            LineSeg(-1, y + 2, 1, y, kMain);
            LineSeg(1, y, -1, y - 2, kMain);
            hot(10, y);
        }
        hot(0, y, kHotReference);
    }
    // There are count - 1 gaps, so 4 contacts 5 apart end at -15. A single contact gives 0 and the
    // link lines have no length.
    const double end = -(count - 1) * step;
    if (link == 1) {
        if (socket) LineSeg(7, 0, 7, end, kDashed);
        if (plug) LineSeg(-7, 0, -7, end, kDashed);
    } else if (link == 2) {
        if (socket) {
            LineSeg(7.5, 0, 7.5, end, kMain);
            LineSeg(6, 0, 6, end, kMain);
        }
        if (plug) {
            LineSeg(-7.5, 0, -7.5, end, kMain);
            LineSeg(-6, 0, -6, end, kMain);
        }
    }
    DeleteMtr();
}

void DrawPassTerminal(bool fixed, double r) {
    // Written as a negated comparison so that NaN is refused along with zero and negative radii.
    if (!(r > 0.0) || !std::isfinite(r)) return;
    Mtr(r, 0, 0, 1.0);
    HP_SetMtrHotPoint(r, 0);
    Circle(0, 0, r, kMain);
    if (fixed) filledCircle(0, 0, r);
    // The order here differs from contactPoints, which puts right before top, so the two are not
    // interchangeable.
    hot(-r, 0, kHotNumbered);
    hot(0, r, kHotNumbered);
    hot(r, 0, kHotNumbered);
    hot(0, -r, kHotNumbered);
    DeleteMtr();
}

}  // namespace orvw2
