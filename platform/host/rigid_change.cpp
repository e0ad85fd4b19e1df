#include "host/rigid_change.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/format.h"

namespace plat::host {

namespace {

// Millimetres within which two points are the same place.
constexpr double kSamePlace = 1e-6;

void add(Shape& out, double x, double y) {
    out.push_back({x, y});
}

void collect(const Model& model, Ref r, bool pointsOnly, Shape& out, std::size_t depth) {
    if (!model.exists(r) || depth > kMaxNesting) return;
    const Object& o = model.obj(r);
    const auto& v = o.v;
    if (pointsOnly) {
        if (o.type == ObjType::Point) add(out, v[0], v[1]);
    } else {
        switch (o.type) {
            case ObjType::Segment:
                add(out, v[0], v[1]);
                add(out, v[2], v[3]);
                break;
            case ObjType::Arc: {
                double x1, y1, x2, y2;
                arcEnds(o, x1, y1, x2, y2);
                add(out, v[0], v[1]);
                add(out, x1, y1);
                add(out, x2, y2);
                break;
            }
            case ObjType::Circle:
            case ObjType::Text:
            case ObjType::Point:
            case ObjType::Paragraph:
                add(out, v[0], v[1]);
                break;
            case ObjType::Nurbs:
                if (const Extra* e = model.findExtra(r))
                    for (const NurbsPoint& p : e->nurbs) add(out, p.x, p.y);
                break;
            default:
                break;
        }
    }
    if (isCompound(o.type))
        for (Ref c : model.children(r)) collect(model, c, pointsOnly, out, depth + 1);
}

// An angle in degrees that lies within a billionth of a whole number is that number, so that
// quarter turns come out exact (cosD and sinD answer them exactly).
double roundedDegrees(double radians) {
    const double deg = radians * 180.0 / std::numbers::pi;
    const double whole = std::round(deg);
    return std::fabs(deg - whole) < 1e-7 ? whole : deg;
}

double length(double x, double y) {
    return std::hypot(x, y);
}

// Whether `m` takes every point of `from` onto the point of `to` at its place.
bool fits(const Affine& m, const Shape& from, const Shape& to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        double x = from[i].x, y = from[i].y;
        m.apply(x, y);
        if (length(x - to[i].x, y - to[i].y) > kSamePlace) return false;
    }
    return true;
}

// The linear part `l` followed by the shift that takes the centre of `from` onto that of `to`.
Affine withShift(Affine l, double fx, double fy, double tx, double ty) {
    double x = fx, y = fy;
    l.applyVector(x, y);
    l.e = tx - x;
    l.f = ty - y;
    return l;
}

bool near(double v, double w) {
    return std::fabs(v - w) < 1e-9;
}

std::string degrees(double a) {
    return num(normAngle(a)) + " degrees";
}

// The angle of the map's turn (0 to 360); for a mirror, the turn that follows a mirror about
// a horizontal line.
double turnOf(const Affine& m) {
    return normAngle(roundedDegrees(std::atan2(m.b, m.a)));
}

// Whether all the points lie on one line (a turn and a mirror about that line take them to the
// same places).
bool onOneLine(const Shape& s) {
    for (std::size_t i = 1; i < s.size(); ++i) {
        const double dx = s[i].x - s[0].x, dy = s[i].y - s[0].y;
        if (length(dx, dy) <= kSamePlace) continue;
        for (std::size_t k = i + 1; k < s.size(); ++k)
            if (std::fabs(dx * (s[k].y - s[0].y) - dy * (s[k].x - s[0].x)) >
                kSamePlace * length(dx, dy))
                return false;
        return true;
    }
    return true;
}

bool keepsOrientation(const Affine& m) {
    return near(m.a, 1) && near(m.b, 0) && near(m.c, 0) && near(m.d, 1);
}

// The map that takes the drawing of `before` onto that of `now` (a symbol drawn anew), as
// turnSince tells it.
std::optional<Affine> mapSince(const Snapshot& before, const Model& model, Ref now) {
    if (!model.exists(now)) return std::nullopt;
    const Shape whole = shapeOf(model, now);
    std::optional<Affine> map = rigidMap(before.whole, whole);
    // A changed parameter changes the end of a symbol's drawing, not how it begins (a resistor's
    // body, then its power mark): the longest leading part that still fits, when its points do
    // not all lie on one line, tells a turn from a mirror.
    for (std::size_t n = std::min(before.whole.size(), whole.size()); !map && n >= 3; --n) {
        const Shape from(before.whole.begin(), before.whole.begin() + static_cast<long>(n));
        const Shape to(whole.begin(), whole.begin() + static_cast<long>(n));
        if (!onOneLine(from)) map = rigidMap(from, to);
    }
    if (!map) map = rigidMap(before.points, shapeOf(model, now, true));
    return map;
}

// The arcs of an object and of everything inside it, in drawing order.
void collectArcs(const Model& model, Ref r, std::vector<ArcShape>& out, std::size_t depth) {
    if (!model.exists(r) || depth > kMaxNesting) return;
    const Object& o = model.obj(r);
    if (o.type == ObjType::Arc) {
        ArcShape a;
        a.centre = {o.v[0], o.v[1]};
        arcEnds(o, a.start.x, a.start.y, a.end.x, a.end.y);
        double a1, a2;
        arcAngles(o, a1, a2);
        // Halfway along the way it runs: counter-clockwise from its start for direction 1,
        // clockwise for -1.
        const double ccw = normAngle(a2 - a1);
        const double half = (o.i < 0 ? -(ccw == 0 ? 360 : 360 - ccw) : (ccw == 0 ? 360 : ccw)) / 2;
        a.middle = {o.v[0] + o.v[2] * cosD(a1 + half), o.v[1] + o.v[2] * sinD(a1 + half)};
        out.push_back(a);
    }
    if (isCompound(o.type))
        for (Ref c : model.children(r)) collectArcs(model, c, out, depth + 1);
}

ShapePoint mapped(const Affine& m, ShapePoint p) {
    m.apply(p.x, p.y);
    return p;
}

bool samePlace(ShapePoint p, ShapePoint q) {
    return length(p.x - q.x, p.y - q.y) <= kSamePlace;
}

}  // namespace

Shape shapeOf(const Model& model, Ref r, bool pointsOnly) {
    Shape out;
    collect(model, r, pointsOnly, out, 1);
    return out;
}

std::optional<Affine> rigidMap(const Shape& before, const Shape& after) {
    if (before.size() != after.size() || before.empty()) return std::nullopt;
    double bx = 0, by = 0, ax = 0, ay = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        bx += before[i].x;
        by += before[i].y;
        ax += after[i].x;
        ay += after[i].y;
    }
    const auto n = static_cast<double>(before.size());
    bx /= n;
    by /= n;
    ax /= n;
    ay /= n;
    // The point farthest from the centre fixes the turn.
    std::size_t farthest = 0;
    double reach = -1;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const double d = length(before[i].x - bx, before[i].y - by);
        if (d > reach) {
            reach = d;
            farthest = i;
        }
    }
    if (reach <= kSamePlace) {
        const Affine shift = Affine::shift(ax - bx, ay - by);
        return fits(shift, before, after) ? std::optional<Affine>(shift) : std::nullopt;
    }
    const double from = std::atan2(before[farthest].y - by, before[farthest].x - bx);
    const double to = std::atan2(after[farthest].y - ay, after[farthest].x - ax);
    const double turn = roundedDegrees(to - from), axis2 = roundedDegrees(to + from);
    const Affine turned{cosD(turn), sinD(turn), -sinD(turn), cosD(turn), 0, 0};
    const Affine mirrored{cosD(axis2), sinD(axis2), sinD(axis2), -cosD(axis2), 0, 0};
    for (const Affine& l : {turned, mirrored}) {
        const Affine m = withShift(l, bx, by, ax, ay);
        if (fits(m, before, after)) return m;
    }
    return std::nullopt;
}

std::string describeMove(const Affine& m) {
    if (keepsOrientation(m)) {
        if (std::fabs(m.e) <= kSamePlace && std::fabs(m.f) <= kSamePlace) return "nothing changed";
        return "moved by " + num(m.e) + " " + num(m.f);
    }
    if (!m.mirrored()) {
        // The centre is the point the turn keeps: (I - L) c = t.
        const double p = 1 - m.a, q = -m.c, r = -m.b, s = 1 - m.d;
        const double det = p * s - q * r;
        const double cx = (m.e * s - q * m.f) / det, cy = (p * m.f - r * m.e) / det;
        return "turned by " + degrees(turnOf(m)) + " about " + num(cx) + " " + num(cy);
    }
    // A mirror about the line through the origin at half the turn, then the shift: its part
    // across the line puts the line at half of it, its part along the line shifts along it.
    const double half = turnOf(m) / 2;
    const double ux = cosD(half), uy = sinD(half);
    const double along = m.e * ux + m.f * uy;
    const double px = (m.e - along * ux) / 2, py = (m.f - along * uy) / 2;
    std::string out = "mirrored about ";
    if (near(half, 0))
        out += "the horizontal line y = " + num(py);
    else if (near(half, 90))
        out += "the vertical line x = " + num(px);
    else
        out += "the line through " + num(px) + " " + num(py) + " at " + degrees(half);
    if (std::fabs(along) > kSamePlace)
        out += ", and moved by " + num(along * ux) + " " + num(along * uy) + " along it";
    return out;
}

std::string describeTurn(const Affine& m) {
    if (keepsOrientation(m)) return "";
    const double turn = turnOf(m);
    if (!m.mirrored()) return "turned by " + degrees(turn);
    if (near(turn, 0)) return "mirrored about a horizontal line";
    if (near(turn, 180)) return "mirrored about a vertical line";
    return "mirrored about a horizontal line and turned by " + degrees(turn);
}

Snapshot snapshotOf(const Model& model, Ref r) {
    Snapshot s{shapeOf(model, r), shapeOf(model, r, true), {}};
    collectArcs(model, r, s.arcs, 1);
    return s;
}

std::string turnSince(const Snapshot& before, const Model& model, Ref now) {
    const std::optional<Affine> map = mapSince(before, model, now);
    return map ? describeTurn(*map) : "";
}

std::string turnUndoneSince(const Snapshot& before, const Model& model, Ref now,
                            const Affine& stood) {
    if (!model.exists(now)) return "";
    if (const std::optional<Affine> map = rigidMap(before.whole, shapeOf(model, now)))
        return describeTurn(*map);
    return describeTurn(stood.inverse());
}

std::string arcsTurnedOverSince(const Snapshot& before, const Model& model, Ref now) {
    const std::optional<Affine> map = mapSince(before, model, now);
    if (!map) return "";
    std::vector<ArcShape> arcs;
    collectArcs(model, now, arcs, 1);
    std::vector<std::string> centres;
    for (std::size_t i = 0; i < std::min(before.arcs.size(), arcs.size()); ++i) {
        const ArcShape& was = before.arcs[i];
        const ArcShape& is = arcs[i];
        // An arc whose ends meet runs all the way round: it has no side to turn over to.
        if (samePlace(was.start, was.end)) continue;
        const ShapePoint start = mapped(*map, was.start), end = mapped(*map, was.end);
        const bool sameEnds = (samePlace(start, is.start) && samePlace(end, is.end)) ||
                              (samePlace(start, is.end) && samePlace(end, is.start));
        if (!samePlace(mapped(*map, was.centre), is.centre) || !sameEnds) continue;
        if (!samePlace(mapped(*map, was.middle), is.middle))
            centres.push_back(num(is.centre.x) + " " + num(is.centre.y));
    }
    if (centres.empty()) return "";
    std::string list = centres[0];
    for (std::size_t i = 1; i < centres.size(); ++i)
        list += (i + 1 == centres.size() ? " and " : ", ") + centres[i];
    return centres.size() == 1
               ? "its arc about " + list + " runs the other way round between the same ends"
               : "its arcs about " + list + " run the other way round between the same ends";
}

}  // namespace plat::host
