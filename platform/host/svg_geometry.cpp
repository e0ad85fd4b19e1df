// Geometry of the SVG writer.
#include "host/svg_geometry.h"

#include <algorithm>
#include <cmath>

#include "host/text_layout.h"

namespace plat::host::svg {

namespace {

// The tolerance serves both chaining pieces and deciding that a contour is closed. pathOf in the
// writer tests the same 1e-4 before it writes Z, so the two values must change together.
constexpr double kJoin = 1e-4;  // mm: ends closer than this meet

// The test is made on each axis apart, so points off by 1e-4 in both x and y still meet.
bool near(Pt p, Pt q) {
    return std::fabs(p.x - q.x) <= kJoin && std::fabs(p.y - q.y) <= kJoin;
}

Edge line(double x1, double y1, double x2, double y2) {
    return Edge{{x1, y1}, {x2, y2}, false, 0, 0};
}

Edge arcEdge(const ArcGeom& g) {
    return Edge{g.from(), g.to(), true, g.r, g.sweep};
}

// The edges of one boundary object (contents of compounds taken in order).
void edgesOf(const Model& m, Ref r, std::vector<Edge>& open,
             std::vector<std::vector<Edge>>& closed) {
    if (!m.exists(r)) return;
    const Object& o = m.obj(r);
    switch (o.type) {
        case ObjType::Segment:
            open.push_back(line(o.v[0], o.v[1], o.v[2], o.v[3]));
            break;
        case ObjType::Arc: {
            const ArcGeom g = arcOf(o);
            // A full turn starts and ends at one point, and an SVG arc between equal points draws
            // nothing, so it is split. Start 30 with sweep -360 becomes 30 to -150 and -150 to
            // -330.
            if (std::fabs(g.sweep) >= 360.0) {
                closed.push_back({arcEdge({g.cx, g.cy, g.r, g.start, g.sweep / 2}),
                                  arcEdge({g.cx, g.cy, g.r, g.start + g.sweep / 2, g.sweep / 2})});
            } else {
                open.push_back(arcEdge(g));
            }
            break;
        }
        case ObjType::Circle:
            closed.push_back({arcEdge({o.v[0], o.v[1], o.v[2], 0, 180}),
                              arcEdge({o.v[0], o.v[1], o.v[2], 180, 180})});
            break;
        case ObjType::Nurbs: {
            if (const Extra* e = m.findExtra(r)) {
                // Successive points share an end, so the lines chain head to tail in contoursOf;
                // fewer than two points add nothing.
                const auto pts = splinePolyline(e->nurbs, o.i);
                for (std::size_t k = 1; k < pts.size(); ++k)
                    open.push_back(line(pts[k - 1].x, pts[k - 1].y, pts[k].x, pts[k].y));
            }
            break;
        }
        default:
            if (isCompound(o.type))
                for (Ref c : m.children(r)) edgesOf(m, c, open, closed);
            break;
    }
}

// Rational de Boor on a clamped uniform knot vector.
Pt splineAt(const std::vector<NurbsPoint>& pts, const std::vector<double>& knots, int p, double u) {
    const int n = static_cast<int>(pts.size()) - 1;
    // Finds the knot span holding u. Stopping at n keeps the end of the range in the last span:
    // with four points of degree 2 the knots are 0 0 0 1 2 2 2, and u = 2 gives k = 3, which uses
    // points 1 to 3.
    int k = p;
    while (k < n && u >= knots[k + 1]) ++k;
    struct H {
        double x, y, w;
    };
    // Points are blended multiplied by their weights, and the division by the blended weight comes
    // last; this makes the curve rational.
    std::vector<H> d(p + 1);
    for (int j = 0; j <= p; ++j) {
        const NurbsPoint& c = pts[j + k - p];
        d[j] = {c.x * c.weight, c.y * c.weight, c.weight};
    }
    for (int r = 1; r <= p; ++r) {
        // j runs downwards because d[j] needs d[j - 1] from the previous round, not yet
        // overwritten.
        for (int j = p; j >= r; --j) {
            const int i = j + k - p;
            const double den = knots[i + p - r + 1] - knots[i];
            const double a = den == 0 ? 0 : (u - knots[i]) / den;
            d[j] = {(1 - a) * d[j - 1].x + a * d[j].x, (1 - a) * d[j - 1].y + a * d[j].y,
                    (1 - a) * d[j - 1].w + a * d[j].w};
        }
    }
    const double w = d[p].w == 0 ? 1 : d[p].w;
    return {d[p].x / w, d[p].y / w};
}

}  // namespace

Pt ArcGeom::at(double angle) const {
    return {cx + r * cosD(angle), cy + r * sinD(angle)};
}

ArcGeom arcOf(const Object& o) {
    double a1, a2;
    arcAngles(o, a1, a2);
    // The extent in the arc's direction, in (0, 360]: an arc whose ends meet is a full turn.
    double extent = normAngle(o.i < 0 ? a1 - a2 : a2 - a1);
    if (extent < 1e-9) extent = 360.0;
    // With ends at 350 and 10 degrees, a non-negative o.i gives sweep 20 and a negative one gives
    // -340.
    return ArcGeom{o.v[0], o.v[1], o.v[2], a1, o.i < 0 ? -extent : extent};
}

// Walking the same arc backwards swaps its ends and flips the sign of its sweep; the radius stays.
Edge Edge::reversed() const {
    return Edge{b, a, isArc, r, -sweep};
}

// Circles and full arcs come first in the result, then the chains, whatever their order in the
// boundary.
std::vector<std::vector<Edge>> contoursOf(const Model& m, const std::vector<Ref>& boundary) {
    std::vector<Edge> open;
    std::vector<std::vector<Edge>> contours;
    for (Ref r : boundary) edgesOf(m, r, open, contours);
    // Chain the open pieces: the boundaries the libraries draw list their pieces in order but
    // not always head to tail, so each contour grows at its end by any unused piece that
    // touches it, turned round when needed.
    std::vector<bool> used(open.size(), false);
    for (std::size_t first = 0; first < open.size(); ++first) {
        if (used[first]) continue;
        used[first] = true;
        std::vector<Edge> c{open[first]};
        // Ends when the contour closes or a whole pass finds no touching piece. For (0,0)-(1,0),
        // (1,1)-(1,0), (1,1)-(0,0) the second piece is turned round, the third fits as it is, and
        // one closed contour results.
        for (bool grown = true; grown && !near(c.back().b, c.front().a);) {
            grown = false;
            for (std::size_t k = 0; k < open.size(); ++k) {
                if (used[k]) continue;
                if (near(open[k].a, c.back().b)) {
                    c.push_back(open[k]);
                } else if (near(open[k].b, c.back().b)) {
                    c.push_back(open[k].reversed());
                } else {
                    continue;
                }
                used[k] = grown = true;
                // The end has moved, so the search starts again from the first piece; where
                // several touch, the earliest in the list wins.
                break;
            }
        }
        contours.push_back(std::move(c));
    }
    return contours;
}

std::vector<Pt> splinePolyline(const std::vector<NurbsPoint>& pts, int degree) {
    std::vector<Pt> out;
    if (pts.empty()) return out;
    const int n = static_cast<int>(pts.size()) - 1;
    // The degree cannot exceed the number of points less one: two points of degree 3 give a
    // straight line. The inner max keeps the clamp's bounds in order for a single point.
    const int p = std::clamp(degree, 1, std::max(1, n));
    if (n < 1) return {{pts[0].x, pts[0].y}};
    std::vector<double> knots;
    for (int j = 0; j <= p; ++j) knots.push_back(0);
    for (int j = 1; j <= n - p; ++j) knots.push_back(j);
    // Repeating the end knots p + 1 times makes the curve start and finish on its outer control
    // points.
    for (int j = 0; j <= p; ++j) knots.push_back(n - p + 1);
    const int spans = n - p + 1;
    constexpr int kSteps = 16;  // per span: smooth enough at drawing sizes
    // Both ends are included: two spans give 33 points, u running from 0 to 2.
    for (int s = 0; s <= spans * kSteps; ++s)
        out.push_back(splineAt(pts, knots, p, static_cast<double>(s) / kSteps));
    return out;
}

std::optional<Rect> boundsOf(const Model& m, Ref r) {
    std::optional<Rect> b = extent(m, r);
    if (!m.exists(r)) return b;
    const Object& o = m.obj(r);
    if (o.type == ObjType::Paragraph) {
        const std::optional<PlacedText> t = placedText(m, r);
        if (t && t->box) {
            // All four corners are taken because a turned paragraph's box is not parallel to the
            // axes.
            const std::array<double, 8> c = sheetCorners(*t, *t->box);
            for (int k = 0; k < 4; ++k) {
                if (b)
                    b->add(c[2 * k], c[2 * k + 1]);
                else
                    b = Rect{c[0], c[1], c[0], c[1]};
            }
        }
    } else if (isCompound(o.type) || o.type == ObjType::Group) {
        // Only children that may hold paragraph boxes are visited; the extent taken above stands
        // for the others.
        for (Ref c : m.children(r))
            if (m.exists(c) && (m.obj(c).type == ObjType::Paragraph || isCompound(m.obj(c).type)))
                if (auto cb = boundsOf(m, c)) {
                    if (b)
                        b->add(*cb);
                    else
                        b = cb;
                }
    }
    return b;
}

}  // namespace plat::host::svg
