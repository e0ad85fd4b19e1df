// The geometry of mechanical links: directions in whole degrees, where a link attaches to a
// placed contact, relay coil or connector insert, and the segment rule that draws one straight
// piece of a link as a dashed line or as a double line joined at its bends.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/messages.h"
#include "host/lapi2d5.h"
#include "links/meh_svz.h"
#include "links/meh_svz_internal.h"
#include "orvw_ids.h"
#include "placement/obj_gr_seams.h"

namespace orvw {

namespace {

// The radius (in units of the contact's scale) of the circle about the contact's first hot
// point that meets its blade in the blade's middle.
constexpr double kBladeCircle = 7.6973;
constexpr double kPi = 3.14159265358979323846;
// The styles of a dashed link and of each line of a double one.
constexpr std::int32_t kStyleDashed = 4;
constexpr std::int32_t kStyleMain = 1;
constexpr std::uint32_t kSegmentSize = 34;
constexpr std::uint32_t kPointSize = 18;

struct Vec {
    double x = 0, y = 0;
};

double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

// The unit vector of a direction that is horizontal or vertical.
Vec unitOf(double direction) {
    if (LinkEqual(direction, 0)) return {1, 0};
    if (LinkEqual(direction, 90)) return {0, 1};
    if (LinkEqual(direction, 180)) return {-1, 0};
    if (LinkEqual(direction, 270)) return {0, -1};
    return {CosD(direction), SinD(direction)};
}

// The offsets of lines A and B from the centre line of a piece, and the axis along which a
// shift moves a line's end: a horizontal piece has A above and B below, a vertical one A to the
// left and B to the right.
void lineOffsets(double direction, double gap, Vec* a, Vec* b, Vec* axis) {
    if (LinkHorizontal(direction)) {
        *a = {0, gap};
        *b = {0, -gap};
        *axis = {1, 0};
    } else {
        *a = {-gap, 0};
        *b = {gap, 0};
        *axis = {0, 1};
    }
}

// The shifts of lines A and B that end them on the blade of a contact of orientation `o`.
void shiftsOf(std::uint32_t o, double t, double* a, double* b) {
    *a = *b = 0;
    if (o == 1 || o == 4) {
        *a = -t;
        *b = t;
    } else if (o == 2 || o == 3) {
        *a = t;
        *b = -t;
    }
}

std::uint32_t addLine(std::uint32_t macro, double x1, double y1, double x2, double y2,
                      std::int32_t style) {
    const std::uint32_t line = LineSeg(x1, y1, x2, y2, style);
    if (!line || !AddObjToMacro(macro, line)) throw LinkFailure();
    return line;
}

// Moves the end of `line` by (dx, dy).
void moveEnd(std::uint32_t line, double dx, double dy) {
    LinkSegment s;
    if (!ReadSegment(line, &s)) throw LinkFailure();
    std::uint8_t buffer[kSegmentSize];
    if (GetObjParam(line, buffer, sizeof buffer, -1) != kSegmentSize) throw LinkFailure();
    const double x2 = s.x2 + dx, y2 = s.y2 + dy;
    std::memcpy(buffer + 16, &x2, sizeof x2);
    std::memcpy(buffer + 24, &y2, sizeof y2);
    if (!SetObjParam(line, buffer, sizeof buffer, -1)) throw LinkFailure();
}

double lengthOf(const LinkSegment& s) {
    return DistancePntPnt(s.x1, s.y1, s.x2, s.y2);
}

// The points where the segment s meets the circle about (cx, cy) of radius r.
int segmentMeetsCircle(const LinkSegment& s, double cx, double cy, double r, double* px,
                       double* py) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double fx = s.x1 - cx, fy = s.y1 - cy;
    const double a = dx * dx + dy * dy;
    if (a == 0) return 0;
    const double b = 2 * (fx * dx + fy * dy);
    const double c = fx * fx + fy * fy - r * r;
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return 0;
    constexpr double kOnSegment = 1e-9;
    const double root = std::sqrt(disc);
    const double t1 = (-b - root) / (2 * a), t2 = (-b + root) / (2 * a);
    int n = 0;
    for (const double t : {t1, t2}) {
        if (n == 1 && disc == 0) break;  // a tangent meets it once
        if (t < -kOnSegment || t > 1 + kOnSegment) continue;
        ++n;
        *px = s.x1 + t * dx;
        *py = s.y1 + t * dy;
    }
    return n;
}

}  // namespace

bool LinkEqual(double a, double b) {
    return std::fabs(a - b) <= 0.01;
}

bool LinkHorizontal(double direction) {
    return LinkEqual(direction, 0) || LinkEqual(direction, 180);
}

bool LinkVertical(double direction) {
    return LinkEqual(direction, 90) || LinkEqual(direction, 270);
}

double LinkDirection(double x1, double y1, double x2, double y2) {
    const double a = Angle(x1, y1, x2, y2);
    double whole = std::floor(a);
    if (a - whole > 0.5) whole += 1;
    return whole >= 360 ? whole - 360 : whole;
}

double ReduceAngle(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a <= -180) a += 360;
    if (a > 180) a -= 360;
    return a;
}

std::uint32_t ContactOrientation(std::uint32_t type, double bladeAngle) {
    // The blade of a right open contact turns by +30 degrees from the contact's direction; the
    // types whose blade turns the other way count as unmirrored outside that band. The
    // difference of two directions is brought into (-180, 180] first: a contact turned by 345
    // degrees has its blade at 15 degrees, 30 degrees on from the contact, not -330.
    const double a = ReduceAngle(bladeAngle);
    const bool inBand = a > 29 && a < 31;
    const bool plusTurn = type == 1 || type == 4 || type == 5;
    const bool mirrored = plusTurn ? !inBand : inBand;
    switch (type) {
        case 1:
        case 5:
            return mirrored ? 3 : 1;
        case 2:
        case 6:
            return mirrored ? 4 : 2;
        case 3:
            return mirrored ? 1 : 3;
        case 4:
            return mirrored ? 2 : 4;
        default:
            return 0;
    }
}

bool ReadSegment(std::uint32_t line, LinkSegment* s) {
    std::uint8_t buffer[kSegmentSize];
    if (GetObjParam(line, buffer, sizeof buffer, -1) != kSegmentSize) return false;
    std::memcpy(&s->x1, buffer, 8);
    std::memcpy(&s->y1, buffer + 8, 8);
    std::memcpy(&s->x2, buffer + 16, 8);
    std::memcpy(&s->y2, buffer + 24, 8);
    return true;
}

bool SegmentMeetsSquare(const LinkSegment& s, double cx, double cy, double half) {
    // The part of the segment (its parameter from t0 to t1) that lies on the inner side of each
    // of the square's four edges in turn; the segment meets the square while some part is left.
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double edges[4][2] = {{-dx, s.x1 - (cx - half)},
                                {dx, (cx + half) - s.x1},
                                {-dy, s.y1 - (cy - half)},
                                {dy, (cy + half) - s.y1}};
    double t0 = 0, t1 = 1;
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

std::vector<LinkSegment> SegmentsOf(std::uint32_t macro, std::size_t most) {
    std::vector<LinkSegment> out;
    const std::uint32_t it = CreateIterator(LT_SEGMENT, macro);
    if (!it) return out;
    for (std::uint32_t o = MoveIterator(it, 'F'); o && out.size() < most;
         o = MoveIterator(it, 'N')) {
        LinkSegment s;
        if (!ReadSegment(o, &s)) break;
        out.push_back(s);
    }
    DeleteIterator(it);
    return out;
}

namespace {

bool firstPointOf(std::uint32_t macro, double* x, double* y) {
    const std::uint32_t it = CreateIterator(LT_POINT, macro);
    if (!it) return false;
    const std::uint32_t p = MoveIterator(it, 'F');
    std::uint8_t buffer[kPointSize];
    const bool ok = p && GetObjParam(p, buffer, sizeof buffer, -1) == kPointSize;
    DeleteIterator(it);
    if (!ok) return false;
    std::memcpy(x, buffer, 8);
    std::memcpy(y, buffer + 8, 8);
    return true;
}

}  // namespace

bool TakeContact(std::uint32_t macro, LinkPart* part) {
    const std::vector<LinkSegment> s = SegmentsOf(macro, 3);
    if (s.size() < 3) return false;
    const auto& typeOf = symbolLibrarySeams().getTypeKontaktReference;
    const std::uint32_t type = typeOf ? typeOf(macro) : 0;
    if (type < 1 || type > 6) return false;
    double cx = 0, cy = 0;
    if (!firstPointOf(macro, &cx, &cy)) return false;
    // The lead is 4.5 mm at scale 1: L is the contact's scale.
    const double scale = lengthOf(s[0]) * 2.0 / 9.0;
    double px = 0, py = 0;
    if (segmentMeetsCircle(s[2], cx, cy, kBladeCircle * scale, &px, &py) != 1) return false;
    *part = {};
    part->x = px;
    part->y = py;
    part->direction = LinkDirection(s[0].x2, s[0].y2, s[0].x1, s[0].y1);
    const double blade = LinkDirection(s[2].x1, s[2].y1, s[2].x2, s[2].y2);
    part->orientation = ContactOrientation(type, blade - part->direction);
    part->gap = 0.75 * scale;
    return true;
}

bool TakeCoil(std::uint32_t macro, LinkPart* part) {
    const std::vector<LinkSegment> s = SegmentsOf(macro, 2);
    if (s.size() < 2) return false;
    *part = {};
    part->coil = true;
    part->x = (s[0].x1 + s[0].x2) / 2;
    part->y = (s[0].y1 + s[0].y2) / 2;
    part->x2 = (s[1].x1 + s[1].x2) / 2;
    part->y2 = (s[1].y1 + s[1].y2) / 2;
    part->direction = LinkDirection(s[0].x2, s[0].y2, s[0].x1, s[0].y1);
    part->gap = 0.125 * lengthOf(s[0]);
    return true;
}

bool TakeInsert(std::uint32_t macro, LinkPart* part) {
    const std::vector<LinkSegment> s = SegmentsOf(macro, 1);
    if (s.empty()) return false;
    *part = {};
    // The middle of the three points that divide the pin.
    part->x = (s[0].x1 + s[0].x2) / 2;
    part->y = (s[0].y1 + s[0].y2) / 2;
    part->direction = LinkDirection(s[0].x1, s[0].y1, s[0].x2, s[0].y2);
    part->gap = 0.075 * lengthOf(s[0]);
    return true;
}

bool DrawLinkPiece(MehSvzContext& link, std::uint32_t macro, double* sx, double* sy, double ex,
                   double ey, double direction, std::uint32_t startOrientation,
                   std::uint32_t endOrientation) {
    const double x0 = *sx, y0 = *sy;
    if (!link.doubleLine) {
        link.lastLineA = addLine(macro, x0, y0, ex, ey, kStyleDashed);
        *sx = ex;
        *sy = ey;
        return true;
    }
    if (link.firstSegment) {
        link.lastDirection = direction;
        link.firstSegment = 0;
    }
    const double gap = link.gap;
    const double t = gap * std::tan(30.0 * kPi / 180.0);
    double sA = 0, sB = 0, eA = 0, eB = 0;
    shiftsOf(startOrientation, t, &sA, &sB);
    shiftsOf(endOrientation, t, &eA, &eB);
    Vec offA, offB, axis;
    lineOffsets(direction, gap, &offA, &offB, &axis);
    const double turn = ReduceAngle(direction - link.lastDirection);
    Vec startA{x0 + offA.x + axis.x * sA, y0 + offA.y + axis.y * sA};
    Vec startB{x0 + offB.x + axis.x * sB, y0 + offB.y + axis.y * sB};
    if (LinkEqual(std::fabs(turn), 180)) {
        MessageOrvId(kErrLinkOverlap, kMessageNotice);
        return false;
    }
    if (!LinkEqual(turn, 0)) {
        // A right-angle turn: the old line on the outer side reaches on by the gap, the one on
        // the inner side stops short by it, and the new lines start at those two corners.
        const Vec u = unitOf(link.lastDirection), v = unitOf(direction);
        Vec oldA, oldB, oldAxis;
        lineOffsets(link.lastDirection, gap, &oldA, &oldB, &oldAxis);
        const auto bend = [&](std::uint32_t line, Vec offset) {
            const double k = dot(offset, v) < 0 ? gap : -gap;
            moveEnd(line, u.x * k, u.y * k);
        };
        bend(link.lastLineA, oldA);
        bend(link.lastLineB, oldB);
        const auto corner = [&](Vec offset) {
            const double k = dot(offset, u) > 0 ? -gap : gap;
            return Vec{x0 + offset.x + v.x * k, y0 + offset.y + v.y * k};
        };
        startA = corner(offA);
        startB = corner(offB);
    }
    link.lastLineA = addLine(macro, startA.x, startA.y, ex + offA.x + axis.x * eA,
                             ey + offA.y + axis.y * eA, kStyleMain);
    link.lastLineB = addLine(macro, startB.x, startB.y, ex + offB.x + axis.x * eB,
                             ey + offB.y + axis.y * eB, kStyleMain);
    link.lastDirection = direction;
    *sx = ex;
    *sy = ey;
    return true;
}

}  // namespace orvw
