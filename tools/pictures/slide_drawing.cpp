#include "slide_drawing.h"

#include <cmath>
#include <set>

#include "host/svg_geometry.h"

namespace orvw::pictures {

namespace {

using plat::host::ObjType;
using plat::host::Ref;
namespace svg = plat::host::svg;

constexpr double kPi = 3.14159265358979323846;
// Chords a full turn: fine enough that no chord is longer than a pixel at sixteen pixels.
constexpr int kChordsATurn = 64;

// The points of an arc from `start` through `sweep` degrees, both ends included.
std::vector<Pt> arcPoints(double cx, double cy, double r, double start, double sweep) {
    const int n = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 360.0 * kChordsATurn)));
    std::vector<Pt> out;
    for (int k = 0; k <= n; ++k) {
        const double a = (start + sweep * k / n) * kPi / 180.0;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

// An edge of a contour as points from its start to its end (the start left out, so that the
// edges of a contour chain without repeats).
void appendEdge(std::vector<Pt>& out, const svg::Edge& e) {
    if (!e.isArc) {
        out.push_back({e.b.x, e.b.y});
        return;
    }
    // The centre lies left of the chord for a counter-clockwise arc of at most half a turn,
    // right of it for a longer one, and the other way round for clockwise arcs.
    const double mx = (e.a.x + e.b.x) / 2, my = (e.a.y + e.b.y) / 2;
    const double dx = e.b.x - e.a.x, dy = e.b.y - e.a.y, chord = std::hypot(dx, dy);
    if (chord < 1e-12) {
        out.push_back({e.b.x, e.b.y});
        return;
    }
    const double half = chord / 2, h = std::sqrt(std::max(0.0, e.r * e.r - half * half));
    const double side = (e.sweep > 0) == (std::fabs(e.sweep) <= 180.0) ? 1.0 : -1.0;
    const double cx = mx - dy / chord * h * side, cy = my + dx / chord * h * side;
    const double start = std::atan2(e.a.y - cy, e.a.x - cx) * 180.0 / kPi;
    const std::vector<Pt> pts = arcPoints(cx, cy, e.r, start, e.sweep);
    for (std::size_t k = 1; k + 1 < pts.size(); ++k) out.push_back(pts[k]);
    out.push_back({e.b.x, e.b.y});
}

std::vector<std::vector<Pt>> contourPaths(const plat::host::Model& m, Ref r) {
    std::vector<std::vector<Pt>> out;
    for (const auto& contour : svg::contoursOf(m, m.children(r))) {
        if (contour.empty()) continue;
        std::vector<Pt> path{{contour.front().a.x, contour.front().a.y}};
        for (const svg::Edge& e : contour) appendEdge(path, e);
        out.push_back(std::move(path));
    }
    return out;
}

Rgb rgbOf(std::uint32_t bgr) {
    return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
            static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

void add(const plat::host::Model& m, Ref r, Drawing& d) {
    if (!m.exists(r)) return;
    const plat::host::Object& o = m.obj(r);
    auto line = [&](std::vector<Pt> path) {
        d.shapes.push_back({Shape::Kind::Line, {std::move(path)}, kInk});
    };
    switch (o.type) {
        case ObjType::Segment:
            line({{o.v[0], o.v[1]}, {o.v[2], o.v[3]}});
            break;
        case ObjType::Circle:
            line(arcPoints(o.v[0], o.v[1], o.v[2], 0, 360));
            break;
        case ObjType::Arc: {
            const svg::ArcGeom g = svg::arcOf(o);
            line(arcPoints(g.cx, g.cy, g.r, g.start, g.sweep));
            break;
        }
        case ObjType::Nurbs: {
            const plat::host::Extra* e = m.findExtra(r);
            if (!e || e->nurbs.empty()) break;
            std::vector<Pt> path;
            for (const svg::Pt& p : svg::splinePolyline(e->nurbs, o.i)) path.push_back({p.x, p.y});
            line(std::move(path));
            break;
        }
        case ObjType::Fill: {
            auto paths = contourPaths(m, r);
            if (!paths.empty())
                d.shapes.push_back(
                    {Shape::Kind::Area, std::move(paths), rgbOf(static_cast<std::uint32_t>(o.i))});
            break;
        }
        case ObjType::Hatch:
            for (auto& path : contourPaths(m, r)) {
                if (path.size() > 2) path.push_back(path.front());
                line(std::move(path));
            }
            break;
        case ObjType::Macro:
        case ObjType::Table:
        case ObjType::Group:
            for (Ref c : m.children(r)) add(m, c, d);
            break;
        default:  // texts, paragraphs, points
            break;
    }
}

bool writesText(const plat::host::Model& m, Ref r) {
    if (!m.exists(r)) return false;
    const plat::host::Object& o = m.obj(r);
    if (o.type == ObjType::Text || o.type == ObjType::Paragraph) return true;
    if (o.type == ObjType::Macro || o.type == ObjType::Table || o.type == ObjType::Group)
        for (Ref c : m.children(r))
            if (writesText(m, c)) return true;
    return false;
}

}  // namespace

bool groupWritesText(const plat::host::Model& m, Ref group) {
    for (Ref r : m.children(group))
        if (writesText(m, r)) return true;
    return false;
}

Drawing textMark() {
    Drawing d;
    // The bar with its serifs and the stem with its foot, in a 10 x 12 box.
    // clang-format off
    const std::vector<std::vector<Pt>> lines = {{{0, 10}, {0, 12}, {10, 12}, {10, 10}},
                                                {{5, 12}, {5, 0}},
                                                {{3, 0}, {7, 0}}};
    // clang-format on
    for (const auto& l : lines) d.shapes.push_back({Shape::Kind::Line, {l}, kInk});
    return d;
}

Drawing drawingOfGroup(const plat::host::Model& m, Ref group) {
    Drawing d;
    const std::vector<Ref>& members = m.children(group);
    const std::set<Ref> inGroup(members.begin(), members.end());
    for (Ref r : members) {
        // The contents of a member that is itself in the group are drawn with it.
        bool drawnWithParent = false;
        for (Ref p = m.obj(r).parent; p && !drawnWithParent; p = m.exists(p) ? m.obj(p).parent : 0)
            drawnWithParent = inGroup.count(p) != 0;
        if (!drawnWithParent) add(m, r, d);
    }
    return d;
}

}  // namespace orvw::pictures
