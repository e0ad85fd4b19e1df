// Objects against a rectangle: each kind by the curve or box it really draws.
#include "host/select_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/svg_geometry.h"

namespace plat::host {

namespace {

// Coordinates mapped through a local system are off by rounding; a point on the border must
// still count as on it.
constexpr double kEps = 1e-9;

struct P {
    double x, y;
};

P mapped(const Affine& m, double x, double y) {
    m.apply(x, y);
    return {x, y};
}

bool in(const SelectRect& r, P p) {
    return p.x >= r.x1 - kEps && p.x <= r.x2 + kEps && p.y >= r.y1 - kEps && p.y <= r.y2 + kEps;
}

// Liang-Barsky clipping: does any point of the segment a-b lie in the closed rectangle?
bool segmentMeets(const SelectRect& r, P a, P b) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // The part of the segment with p * t <= q stays.
    auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    return clip(-dx, a.x - (r.x1 - kEps)) && clip(dx, (r.x2 + kEps) - a.x) &&
           clip(-dy, a.y - (r.y1 - kEps)) && clip(dy, (r.y2 + kEps) - a.y);
}

// A convex quadrilateral (a text's box) holds the point, border included.
bool quadHolds(const std::vector<P>& q, P p) {
    bool anyPositive = false, anyNegative = false;
    for (std::size_t k = 0; k < q.size(); ++k) {
        const P a = q[k], b = q[(k + 1) % q.size()];
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > kEps) anyPositive = true;
        if (cross < -kEps) anyNegative = true;
    }
    return !(anyPositive && anyNegative);
}

// An arc in the local system, counter-clockwise from `start` through `sweep` (0, 360].
struct LocalArc {
    P c;
    double r, start, sweep;

    P at(double angle) const { return {c.x + r * cosD(angle), c.y + r * sinD(angle)}; }
    bool covers(double angle) const { return normAngle(angle - start) <= sweep + kEps; }
    bool coversPoint(P p) const {
        return covers(std::atan2(p.y - c.y, p.x - c.x) * 180.0 / std::numbers::pi);
    }
};

LocalArc localArc(const Object& o, const Affine& m) {
    const svg::ArcGeom g = svg::arcOf(o);
    double start = g.start, sweep = g.sweep;
    if (sweep < 0) {  // a clockwise arc covers what the counter-clockwise one from its end does
        start += sweep;
        sweep = -sweep;
    }
    // A mirror turns the direction round: the image runs counter-clockwise from the image of
    // the end.
    const double from = m.mapAngle(m.mirrored() ? start + sweep : start);
    return {mapped(m, g.cx, g.cy), g.r * m.scale(), from, sweep};
}

bool arcInside(const LocalArc& a, const SelectRect& r) {
    if (!in(r, a.at(a.start)) || !in(r, a.at(a.start + a.sweep))) return false;
    // The arc's extreme points in x and y are its ends and the quarter points it passes.
    for (int k = 0; k < 4; ++k)
        if (a.covers(90.0 * k) && !in(r, a.at(90.0 * k))) return false;
    return true;
}

bool arcMeets(const LocalArc& a, const SelectRect& r) {
    if (in(r, a.at(a.start)) || in(r, a.at(a.start + a.sweep))) return true;
    // Otherwise the arc meets the rectangle only where it crosses a side.
    for (double x : {r.x1, r.x2}) {
        const double d = x - a.c.x;
        if (std::fabs(d) > a.r + kEps) continue;
        const double h = std::sqrt(std::max(0.0, a.r * a.r - d * d));
        for (double y : {a.c.y - h, a.c.y + h})
            if (y >= r.y1 - kEps && y <= r.y2 + kEps && a.coversPoint({x, y})) return true;
    }
    for (double y : {r.y1, r.y2}) {
        const double d = y - a.c.y;
        if (std::fabs(d) > a.r + kEps) continue;
        const double w = std::sqrt(std::max(0.0, a.r * a.r - d * d));
        for (double x : {a.c.x - w, a.c.x + w})
            if (x >= r.x1 - kEps && x <= r.x2 + kEps && a.coversPoint({x, y})) return true;
    }
    return false;
}

bool circleMeets(P c, double radius, const SelectRect& r) {
    // The distances from the centre to the points of the rectangle fill [nearest, farthest];
    // the circle meets the rectangle when its radius lies between them.
    const double nx = std::max({r.x1 - c.x, 0.0, c.x - r.x2});
    const double ny = std::max({r.y1 - c.y, 0.0, c.y - r.y2});
    const double fx = std::max(std::fabs(c.x - r.x1), std::fabs(c.x - r.x2));
    const double fy = std::max(std::fabs(c.y - r.y1), std::fabs(c.y - r.y2));
    return std::hypot(nx, ny) <= radius + kEps && radius <= std::hypot(fx, fy) + kEps;
}

// The boxes of a text or the lines of a paragraph, in the local system.
std::vector<std::vector<P>> localBoxes(const Model& model, Ref r, const Affine& m) {
    std::vector<std::vector<P>> out;
    for (const auto& c : textBoxes(model, r)) {
        std::vector<P> q;
        for (int k = 0; k < 4; ++k) q.push_back(mapped(m, c[2 * k], c[2 * k + 1]));
        out.push_back(std::move(q));
    }
    return out;
}

bool boxMeets(const std::vector<P>& q, const SelectRect& r) {
    for (std::size_t k = 0; k < q.size(); ++k)
        if (segmentMeets(r, q[k], q[(k + 1) % q.size()])) return true;
    // No side reaches the rectangle: it meets the box only when it lies within it.
    return quadHolds(q, {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2});
}

std::vector<P> localSpline(const Model& model, Ref r, const Affine& m) {
    std::vector<P> out;
    if (const Extra* e = model.findExtra(r))
        for (const svg::Pt& p : svg::splinePolyline(e->nurbs, model.obj(r).i))
            out.push_back(mapped(m, p.x, p.y));
    return out;
}

enum class Test { Inside, Meets };

bool check(const Model& model, Ref r, const Affine& m, const SelectRect& rect, Test test);

// A compound lies inside when it has contents and all lie inside; it meets when one meets.
bool checkContents(const Model& model, Ref r, const Affine& m, const SelectRect& rect, Test test) {
    bool any = false;
    for (Ref c : model.children(r)) {
        if (!model.exists(c)) continue;
        any = true;
        const bool hit = check(model, c, m, rect, test);
        if (test == Test::Meets && hit) return true;
        if (test == Test::Inside && !hit) return false;
    }
    return test == Test::Inside && any;
}

bool check(const Model& model, Ref r, const Affine& m, const SelectRect& rect, Test test) {
    const Object& o = model.obj(r);
    const auto& v = o.v;
    const bool inside = test == Test::Inside;
    switch (o.type) {
        case ObjType::Segment: {
            const P a = mapped(m, v[0], v[1]), b = mapped(m, v[2], v[3]);
            return inside ? in(rect, a) && in(rect, b) : segmentMeets(rect, a, b);
        }
        case ObjType::Circle: {
            const P c = mapped(m, v[0], v[1]);
            const double radius = v[2] * m.scale();
            if (!inside) return circleMeets(c, radius, rect);
            return in(rect, {c.x - radius, c.y - radius}) && in(rect, {c.x + radius, c.y + radius});
        }
        case ObjType::Arc: {
            const LocalArc a = localArc(o, m);
            return inside ? arcInside(a, rect) : arcMeets(a, rect);
        }
        case ObjType::Point:
            return in(rect, mapped(m, v[0], v[1]));
        case ObjType::Text:
        case ObjType::Paragraph: {
            const auto boxes = localBoxes(model, r, m);
            // A paragraph without lines is its anchor point.
            if (boxes.empty()) return in(rect, mapped(m, v[0], v[1]));
            for (const auto& q : boxes) {
                const bool hit =
                    inside ? std::all_of(q.begin(), q.end(), [&](P p) { return in(rect, p); })
                           : boxMeets(q, rect);
                if (inside && !hit) return false;
                if (!inside && hit) return true;
            }
            return inside;
        }
        case ObjType::Nurbs: {
            const auto pts = localSpline(model, r, m);
            if (pts.empty()) return false;
            if (inside)
                return std::all_of(pts.begin(), pts.end(), [&](P p) { return in(rect, p); });
            if (pts.size() == 1) return in(rect, pts[0]);
            for (std::size_t k = 1; k < pts.size(); ++k)
                if (segmentMeets(rect, pts[k - 1], pts[k])) return true;
            return false;
        }
        default:
            // Macros, tables, hatches and fills: by their contents (a hatch or fill by its
            // boundary).
            if (isCompound(o.type)) return checkContents(model, r, m, rect, test);
            return false;
    }
}

}  // namespace

SelectRect SelectRect::of(double ax, double ay, double bx, double by) {
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

bool liesInside(const Model& model, Ref r, const Affine& toLocal, const SelectRect& rect) {
    return model.exists(r) && check(model, r, toLocal, rect, Test::Inside);
}

bool meets(const Model& model, Ref r, const Affine& toLocal, const SelectRect& rect) {
    return model.exists(r) && check(model, r, toLocal, rect, Test::Meets);
}

}  // namespace plat::host
