// Mapping objects, their extents and their distance from a point.
#include "host/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "host/text_layout.h"

namespace plat::host {

namespace {

// Computes where mapping objects lie: moves them through an affine map, finds their bounding boxes
// and measures how far a point is from them. What a number in `v` means depends on the object's
// type and, for arcs, its form, so mapObject, extent and distanceTo each switch on the type. Arcs
// are first brought to one counter-clockwise sweep by ccwSweep, which inSweep then tests angles
// against. Compound objects are handled by recursion into their children. Angles are in degrees
// throughout.
double atan2D(double y, double x) {
    return normAngle(std::atan2(y, x) * 180.0 / std::numbers::pi);
}

// Taking the difference into [0, 360) first makes sweeps across zero work: from 350 over 20
// degrees, angle 5 lies 15 in and is covered. The tolerance keeps an angle at the far end inside
// despite rounding.
bool inSweep(double start, double sweep, double angle) {
    return normAngle(angle - start) <= sweep + 1e-9;
}

}  // namespace

// The by-point form stores its end points in v[3] to v[6], so the angles are derived as seen from
// the centre v[0], v[1]. The other form stores the angles themselves, which are returned without
// being normalized.
void arcAngles(const Object& arc, double& a1, double& a2) {
    if (arc.form == ArcByPointForm) {
        a1 = atan2D(arc.v[4] - arc.v[1], arc.v[3] - arc.v[0]);
        a2 = atan2D(arc.v[6] - arc.v[1], arc.v[5] - arc.v[0]);
    } else {
        a1 = arc.v[3];
        a2 = arc.v[4];
    }
}

// A clockwise arc from a1 to a2 covers what the counter-clockwise arc from a2 to a1 covers.
void ccwSweep(const Object& arc, double& start, double& sweep) {
    double a1, a2;
    arcAngles(arc, a1, a2);
    // From 350 to 10, direction 1 gives start 350 and sweep 20; direction -1 swaps the ends and
    // gives start 10 and sweep 340.
    if (arc.i < 0) std::swap(a1, a2);
    start = a1;
    sweep = normAngle(a2 - a1);
    // Equal ends leave a difference of 0, which stands for the whole circle and not for an empty
    // arc.
    if (sweep == 0) sweep = 360;
}

void arcEnds(const Object& arc, double& x1, double& y1, double& x2, double& y2) {
    if (arc.form == ArcByPointForm) {
        x1 = arc.v[3], y1 = arc.v[4], x2 = arc.v[5], y2 = arc.v[6];
        return;
    }
    x1 = arc.v[0] + arc.v[2] * cosD(arc.v[3]);
    y1 = arc.v[1] + arc.v[2] * sinD(arc.v[3]);
    x2 = arc.v[0] + arc.v[2] * cosD(arc.v[4]);
    y2 = arc.v[1] + arc.v[2] * sinD(arc.v[4]);
}

double textLength(std::size_t n, double height, double narrowing) {
    // Ten characters of height 5 with narrowing 1 measure 35.
    return 0.7 * height * narrowing * static_cast<double>(n);
}

void mapObject(Object& o, Extra* extra, const Affine& m) {
    const double s = m.scale();
    auto& v = o.v;
    switch (o.type) {
        case ObjType::Segment:
            m.apply(v[0], v[1]);
            m.apply(v[2], v[3]);
            break;
        case ObjType::Circle:
            m.apply(v[0], v[1]);
            v[2] *= s;
            break;
        case ObjType::Arc:
            m.apply(v[0], v[1]);
            v[2] *= s;
            if (o.form == ArcByPointForm) {
                m.apply(v[3], v[4]);
                m.apply(v[5], v[6]);
            } else {
                v[3] = m.mapAngle(v[3]);
                v[4] = m.mapAngle(v[4]);
            }
            // A mirror reverses the way round. The arc from 0 to 90 of direction 1, mirrored about
            // the x axis, runs from 0 to 270; only with direction -1 does ccwSweep still give a
            // sweep of 90, not 270.
            if (m.mirrored()) o.i = -o.i;
            break;
        case ObjType::Text:
            m.apply(v[0], v[1]);
            v[2] = m.mapAngle(v[2]);
            v[3] *= s;
            break;
        case ObjType::Point:
            m.apply(v[0], v[1]);
            break;
        case ObjType::Hatch:
            v[0] = m.mapAngle(v[0]);
            v[1] *= s;
            break;
        case ObjType::Paragraph:
            m.apply(v[0], v[1]);
            v[2] = m.mapAngle(v[2]);
            break;
        case ObjType::Nurbs:
            if (extra)
                for (auto& p : extra->nurbs) m.apply(p.x, p.y);
            break;
        default:
            break;
    }
}

void mapTree(Model& model, Ref r, const Affine& m) {
    Object& o = model.obj(r);
    Extra* e = model.findExtra(r);
    mapObject(o, e, m);
    // Children are mapped one by one through the same `m`, since mapObject changes only the
    // numbers of the entry itself.
    if (e && isCompound(o.type))
        for (Ref c : e->children) mapTree(model, c, m);
}

// A Rect has no empty state, so it must start from a real point; extent keeps an optional for that
// reason.
void Rect::add(double x, double y) {
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
}

void Rect::add(const Rect& r) {
    add(r.x1, r.y1);
    add(r.x2, r.y2);
}

double segmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    // `t` is the foot of the perpendicular as a fraction of the segment, 0 for one without length,
    // which avoids dividing by zero. Clamping makes the nearer end count beyond the ends: for (12,
    // 5) and (0, 0)-(10, 0), t goes from 1.2 to 1 and the distance is that to (10, 0).
    double t = len2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

std::vector<std::array<double, 8>> textBoxes(const Model& model, Ref r) {
    std::vector<std::array<double, 8>> out;
    if (const std::optional<PlacedText> t = placedText(model, r))
        for (const TextBox& line : t->lines) out.push_back(sheetCorners(*t, line));
    return out;
}

std::optional<Rect> extent(const Model& model, Ref r) {
    if (!model.exists(r)) return std::nullopt;
    const Object& o = model.obj(r);
    const auto& v = o.v;
    const Extra* e = model.findExtra(r);
    std::optional<Rect> out;
    auto add = [&](double x, double y) {
        if (!out)
            out = Rect{x, y, x, y};
        else
            out->add(x, y);
    };
    switch (o.type) {
        case ObjType::Segment:
            add(v[0], v[1]);
            add(v[2], v[3]);
            break;
        case ObjType::Circle:
            add(v[0] - v[2], v[1] - v[2]);
            add(v[0] + v[2], v[1] + v[2]);
            break;
        case ObjType::Arc: {
            double x1, y1, x2, y2, start, sweep;
            arcEnds(o, x1, y1, x2, y2);
            add(x1, y1);
            add(x2, y2);
            ccwSweep(o, start, sweep);
            // Besides its ends, an arc can reach furthest only where it crosses 0, 90, 180 or 270
            // degrees. From 45 over 90 degrees only the point at 90 is added.
            for (int k = 0; k < 4; ++k)
                if (inSweep(start, sweep, 90.0 * k))
                    add(v[0] + v[2] * cosD(90.0 * k), v[1] + v[2] * sinD(90.0 * k));
            break;
        }
        case ObjType::Text:
            for (const auto& c : textBoxes(model, r))
                for (int k = 0; k < 4; ++k) add(c[2 * k], c[2 * k + 1]);
            break;
        case ObjType::Point:
            add(v[0], v[1]);
            break;
        case ObjType::Paragraph:
            // The paragraph's own point counts too, so a paragraph without any laid-out line still
            // has an extent.
            add(v[0], v[1]);
            for (const auto& c : textBoxes(model, r))
                for (int k = 0; k < 4; ++k) add(c[2 * k], c[2 * k + 1]);
            break;
        case ObjType::Nurbs:
            if (e)
                for (const auto& p : e->nurbs) add(p.x, p.y);
            break;
        default:
            break;
    }
    // Contents widen the box whatever the object itself gave; children without an extent are
    // passed over.
    if (e && (isCompound(o.type) || o.type == ObjType::Group)) {
        for (Ref c : e->children)
            if (auto cr = extent(model, c)) {
                if (!out)
                    out = cr;
                else
                    out->add(*cr);
            }
    }
    return out;
}

double distanceTo(const Model& model, Ref r, double x, double y) {
    constexpr double kFar = std::numeric_limits<double>::infinity();
    // Infinity stands for nothing to measure, so a missing object never wins the minimum taken
    // over children below.
    if (!model.exists(r)) return kFar;
    const Object& o = model.obj(r);
    const auto& v = o.v;
    switch (o.type) {
        case ObjType::Segment:
            return segmentDistance(x, y, v[0], v[1], v[2], v[3]);
        case ObjType::Circle:
            return std::fabs(std::hypot(x - v[0], y - v[1]) - v[2]);
        case ObjType::Arc: {
            double start, sweep;
            ccwSweep(o, start, sweep);
            // Inside the sweep the nearest point lies on the same ray from the centre, so the
            // difference to the radius is the distance; outside it, the nearer end decides.
            if (inSweep(start, sweep, atan2D(y - v[1], x - v[0])))
                return std::fabs(std::hypot(x - v[0], y - v[1]) - v[2]);
            double x1, y1, x2, y2;
            arcEnds(o, x1, y1, x2, y2);
            return std::min(std::hypot(x - x1, y - y1), std::hypot(x - x2, y - y2));
        }
        case ObjType::Point:
            return std::hypot(x - v[0], y - v[1]);
        case ObjType::Text:
        case ObjType::Paragraph: {
            auto rc = extent(model, r);
            if (!rc) return kFar;
            // How far the point lies outside the box along each axis, 0 when within: for a box
            // from 0 to 10, x = 13 gives 3 and x = 4 gives 0. A point inside the box is therefore
            // at distance 0.
            const double dx = std::max({rc->x1 - x, 0.0, x - rc->x2});
            const double dy = std::max({rc->y1 - y, 0.0, y - rc->y2});
            return std::hypot(dx, dy);
        }
        default:
            break;
    }
    double best = kFar;
    for (Ref c : model.children(r)) best = std::min(best, distanceTo(model, c, x, y));
    // Measured to the straight lines between successive stored points; fewer than two points add
    // nothing.
    if (o.type == ObjType::Nurbs)
        if (const Extra* e = model.findExtra(r))
            for (std::size_t k = 1; k < e->nurbs.size(); ++k)
                best = std::min(best, segmentDistance(x, y, e->nurbs[k - 1].x, e->nurbs[k - 1].y,
                                                      e->nurbs[k].x, e->nurbs[k].y));
    return best;
}

}  // namespace plat::host
