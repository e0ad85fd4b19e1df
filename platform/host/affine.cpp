// Affine maps of the plane and angle helpers.
#include <cmath>
#include <numbers>

#include "host/geometry.h"

namespace plat::host {

// fmod keeps the sign of its argument, hence the added turn: -90 becomes 270 and hits the exact 0.
double cosD(double degrees) {
    // Exact values at the quarter turns keep drawings free of 1e-17 residues.
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360.0;
    if (r == 0) return 1;
    if (r == 90) return 0;
    if (r == 180) return -1;
    if (r == 270) return 0;
    return std::cos(r * std::numbers::pi / 180.0);
}

double sinD(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360.0;
    if (r == 0 || r == 180) return 0;
    if (r == 90) return 1;
    if (r == 270) return -1;
    return std::sin(r * std::numbers::pi / 180.0);
}

double normAngle(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360.0;
    // A tiny negative remainder such as -1e-20 plus 360 rounds to 360.0 itself; this brings it to
    // 0, so the result stays below 360.
    if (r >= 360.0) r -= 360.0;
    return r;
}

// The fields are in the order a, b, c, d, e, f, with (a, b) the image of the x axis and (c, d)
// that of the y axis. At (10, 0), angle 90, scale 2, the point (1, 0) lands on (10, 2).
Affine Affine::frame(double x, double y, double angle, double scale) {
    const double c = cosD(angle) * scale, s = sinD(angle) * scale;
    return {c, s, -s, c, x, y};
}

Affine Affine::rotation(double x, double y, double angle) {
    return shift(-x, -y).then(frame(x, y, angle, 1.0));
}

Affine Affine::mirror(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    // Equal points give no direction, and len2 is a divisor below.
    if (len2 == 0) return {};
    // Reflection matrix about a line of direction (dx, dy) through the origin.
    const double cx = (dx * dx - dy * dy) / len2, sx = 2 * dx * dy / len2;
    // A line along x gives cx = 1, sx = 0 and negates y; one at 45 degrees gives cx = 0, sx = 1
    // and swaps x and y.
    const Affine refl{cx, sx, sx, -cx, 0, 0};
    return shift(-x1, -y1).then(refl).then(shift(x1, y1));
}

// This map acts first and `n` second; swapping them generally gives another map.
Affine Affine::then(const Affine& n) const {
    return {n.a * a + n.c * b, n.b * a + n.d * b,       n.a * c + n.c * d,
            n.b * c + n.d * d, n.a * e + n.c * f + n.e, n.b * e + n.d * f + n.f};
}

// Needs a non-zero determinant, the divisor of all four linear terms.
Affine Affine::inverse() const {
    const double det = a * d - b * c;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

void Affine::apply(double& x, double& y) const {
    // Both results need the old x and y, so neither is stored before both are computed.
    const double nx = a * x + c * y + e, ny = b * x + d * y + f;
    x = nx;
    y = ny;
}

void Affine::applyVector(double& x, double& y) const {
    const double nx = a * x + c * y, ny = b * x + d * y;
    x = nx;
    y = ny;
}

// Turns the direction as a vector, so mirrors work too: a mirror about the x axis takes 30 to 330.
double Affine::mapAngle(double degrees) const {
    if (b == 0 && c == 0 && a > 0 && d > 0) return degrees;  // no turn: keep the angle as given
    double x = cosD(degrees), y = sinD(degrees);
    applyVector(x, y);
    return normAngle(std::atan2(y, x) * 180.0 / std::numbers::pi);
}

// The determinant is the factor of areas, so its root is that of lengths; fabs is for mirrors,
// whose determinant is negative.
double Affine::scale() const {
    return std::sqrt(std::fabs(a * d - b * c));
}

}  // namespace plat::host
