// Geometry the SVG writer needs: arcs as start, end and sweep; boundaries of fills and hatches
// as closed contours; splines as polylines; bounding rectangles.
#pragma once

#include <optional>
#include <vector>

#include "host/geometry.h"
#include "host/model.h"

namespace plat::host::svg {

struct Pt {
    double x = 0, y = 0;
};

// An arc of the drawing: from angle `start` through `sweep` degrees (positive counter-clockwise,
// negative clockwise; a full turn is +-360) on the circle (cx, cy, r).
struct ArcGeom {
    double cx = 0, cy = 0, r = 0, start = 0, sweep = 0;
    Pt at(double angle) const;
    Pt from() const { return at(start); }
    Pt to() const { return at(start + sweep); }
};

// The arc of an Arc object, whichever call made it.
ArcGeom arcOf(const Object& o);

// One piece of a contour: a straight line or an arc, from a to b.
struct Edge {
    Pt a, b;
    bool isArc = false;
    double r = 0;
    double sweep = 0;  // degrees, sign = direction (arcs only)
    Edge reversed() const;
};

// The edges of the boundary objects of a fill or hatch, chained into contours: each contour a
// list of edges where one ends where the next begins (within 1e-4 mm). Circles are contours of
// their own (two half-circle edges). Pieces that close nothing stay open contours.
std::vector<std::vector<Edge>> contoursOf(const Model& m, const std::vector<Ref>& boundary);

// A spline of degree `degree` with its control points (and weights), clamped to its first and
// last point, as a polyline.
std::vector<Pt> splinePolyline(const std::vector<NurbsPoint>& pts, int degree);

// The rectangle an object with its contents covers as the SVG writer draws it: the host's
// extent, grown by the boxes that paragraphs are drawn in.
std::optional<Rect> boundsOf(const Model& m, Ref r);

}  // namespace plat::host::svg
