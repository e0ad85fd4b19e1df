// What an edit did to a drawing, as the host tells it: the points that fix where an object's
// drawing stands are taken before and after, the turn or mirror and the shift that take the one
// onto the other are found, and said in words ("moved by 5 -2.5", "turned by 90 degrees about
// 10 20", "mirrored about the horizontal line y = 5", "nothing changed").
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "host/model.h"

namespace plat::host {

struct ShapePoint {
    double x = 0, y = 0;
};
using Shape = std::vector<ShapePoint>;

// The points of an object and of everything inside it, in sheet coordinates and in drawing
// order: the ends of segments, the centres and ends of arcs, the centres of circles, the places
// of points, texts and paragraphs, the control points of splines. With `pointsOnly` only the
// point objects (the hot points of a library symbol), which stay when a dialog changes the
// rest of its drawing.
Shape shapeOf(const Model& model, Ref r, bool pointsOnly = false);

// The map without scaling, a turn or a mirror followed by a shift, that takes each point of
// `before` onto the point of `after` at the same place in the list, within a micrometre; none
// when the two differ in count or no such map fits. A turn is preferred where both fit (all the
// points on one line).
std::optional<Affine> rigidMap(const Shape& before, const Shape& after);

// The map in words: "nothing changed", "moved by DX DY", "turned by N degrees about X Y"
// (counter-clockwise, 0 to 360), "mirrored about the horizontal line y = Y", "... the vertical
// line x = X", "... the line through X Y at N degrees", with ", and moved by DX DY along it"
// when the mirror also shifts along its line.
std::string describeMove(const Affine& m);

// Only the orientation the map gives: "" when it keeps it, "turned by N degrees", "mirrored
// about a horizontal line", "mirrored about a vertical line", "mirrored about a horizontal line
// and turned by N degrees".
std::string describeTurn(const Affine& m);

// An arc as it stands: its centre, its two ends and the middle of the way it runs between them
// (which side of its ends it bulges to), in sheet coordinates.
struct ArcShape {
    ShapePoint centre, start, end, middle;
};

// An object's drawing as it stands, for telling later how it was turned: its whole drawing, its
// point objects and its arcs (with what is inside it, in drawing order).
struct Snapshot {
    Shape whole, points;
    std::vector<ArcShape> arcs;
};
Snapshot snapshotOf(const Model& model, Ref r);
// How object `now` stands turned against the snapshot `before` of another (a symbol drawn
// anew): compared by the whole drawing, or by the point objects alone when a changed parameter
// changed the rest; describeTurn of the map, "" when it keeps the orientation or the two cannot
// be compared.
std::string turnSince(const Snapshot& before, const Model& model, Ref now);
// How object `now`, a symbol drawn anew in no orientation of its own, stands turned against the
// snapshot `before` of the one it replaces, which stood turned as `stood` says (the map that
// takes that symbol's drawing unturned onto `before`): the two drawings compared where they are
// alike; where the new parameters changed the drawing (a pusher's delay mark into its mirror
// image, which the shapes cannot tell from a turn), the turn `stood` gave is the one undone.
// describeTurn of the turn, "" when it keeps the orientation.
std::string turnUndoneSince(const Snapshot& before, const Model& model, Ref now,
                            const Affine& stood);
// The arcs of object `now` that the same map takes an arc of `before` onto, centre and ends,
// while they run the other way round, bulging to the other side of their ends (a half circle
// turned over, which the points of a drawing on one line do not show): "its arc about X Y runs
// the other way round between the same ends" ("its arcs about X Y and X Y run ..."), each arc
// compared with the one at its place in drawing order; "" when none is, or the two cannot be
// compared.
std::string arcsTurnedOverSince(const Snapshot& before, const Model& model, Ref now);

}  // namespace plat::host
