// Plane geometry of the host: affine maps, mapping objects, extents and distances.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/model.h"

namespace plat::host {

// x' = a x + c y + e, y' = b x + d y + f. The host's maps are similarities (turn, uniform
// scale, mirror, shift), so lengths scale by scale() and directions map as a whole.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine shift(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    // Turn by `angle` degrees and scale, then shift to (x, y): the map of Mtr(x, y, angle, s).
    static Affine frame(double x, double y, double angle, double scale);
    // Turn about (x, y).
    static Affine rotation(double x, double y, double angle);
    // Mirror about the line through (x1, y1) and (x2, y2).
    static Affine mirror(double x1, double y1, double x2, double y2);

    Affine then(const Affine& next) const;  // first this, then next
    Affine inverse() const;
    void apply(double& x, double& y) const;
    void applyVector(double& x, double& y) const;
    double mapAngle(double degrees) const;  // the direction of the mapped unit vector
    double scale() const;
    bool mirrored() const { return a * d - b * c < 0; }
    bool identity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
};

double normAngle(double degrees);  // into [0, 360)
double cosD(double degrees);
double sinD(double degrees);

// Maps the numbers of one entry (not its contents) through `m`.
void mapObject(Object& o, Extra* extra, const Affine& m);
// Maps an object and all its contents in the model.
void mapTree(Model& model, Ref r, const Affine& m);

struct Rect {
    double x1, y1, x2, y2;
    void add(double x, double y);
    void add(const Rect& r);
};
// Extent of an object with its contents in sheet coordinates; nullopt when it has none.
std::optional<Rect> extent(const Model& model, Ref r);

// Distance of (x, y) from what the object draws (its contents for compounds).
double distanceTo(const Model& model, Ref r, double x, double y);

// Distance of (x, y) from the segment (x1, y1)-(x2, y2); from its point when it has no length.
double segmentDistance(double x, double y, double x1, double y1, double x2, double y2);

// The boxes a text, or each line of a paragraph, takes as the host lays it out (text_layout.h),
// as four corners {x0, y0, x1, y1, x2, y2, x3, y3} in sheet coordinates, going round the box.
// Empty for any other object.
std::vector<std::array<double, 8>> textBoxes(const Model& model, Ref r);

// Start and end points of an arc.
void arcEnds(const Object& arc, double& x1, double& y1, double& x2, double& y2);
// Start and end angles of an arc (degrees).
void arcAngles(const Object& arc, double& a1, double& a2);
// What an arc draws, as a counter-clockwise sweep of `sweep` degrees from `start` (360 for a
// whole circle), whichever way it was drawn: an arc from a1 to a2 of direction 1 sweeps
// counter-clockwise from a1, one of direction -1 clockwise.
void ccwSweep(const Object& arc, double& start, double& sweep);

// The host's measure of `n` characters: 0.7 x height x narrowing each.
double textLength(std::size_t n, double height, double narrowing);

}  // namespace plat::host
