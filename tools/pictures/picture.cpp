/*
 * Turns a drawing in millimetres into a 16 x 16 pixel grid, and that grid into bitmap bytes.
 * render takes one scale and offset for the whole drawing from fitOf, maps each point through
 * Fit::toPixel and paints the shapes in order, so a later shape covers an earlier one. Lines,
 * fills and single dots all write through Picture::set, which does the clipping. bmpFile copies
 * the grid into a Canvas and leaves the file format to bmpFileOf.
 */
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "glyphs.h"

namespace orvw::pictures {

void Picture::set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
    pixels_[static_cast<std::size_t>(y * kSize + x)] = c;
}

void Picture::line(int x0, int y0, int x1, int y1, Rgb c) {
    linePixels(x0, y0, x1, y1, [&](int x, int y) { set(x, y, c); });
}

void Picture::fill(const std::vector<std::vector<Pt>>& contours, Rgb c) {
    for (int y = 0; y < kSize; ++y) {
        const double cy = y;
        for (int x = 0; x < kSize; ++x) {
            const double cx = x;
            bool inside = false;
            for (const auto& poly : contours) {
                const std::size_t n = poly.size();
                // For an empty contour j wraps round, but n > 2 ends the loop before it is used.
                for (std::size_t i = 0, j = n - 1; n > 2 && i < n; j = i++) {
                    const Pt& a = poly[i];
                    const Pt& b = poly[j];
                    // One end counts as above and the other not, so a shared corner is not counted
                    // twice and a horizontal edge never reaches the division. A square from 2 to 5
                    // fills pixels 2 to 4.
                    if ((a.y > cy) != (b.y > cy) &&
                        cx < (b.x - a.x) * (cy - a.y) / (b.y - a.y) + a.x)
                        inside = !inside;
                }
            }
            if (inside) set(x, y, c);
        }
    }
}

std::vector<std::string> Picture::rows() const {
    std::vector<std::string> out;
    for (int y = 0; y < kSize; ++y) {
        std::string row;
        for (int x = 0; x < kSize; ++x) {
            const Rgb p = at(x, y);
            row += p == kGround ? '.' : p == kInk ? '#' : 'o';
        }
        out.push_back(row);
    }
    return out;
}

Pt Fit::toPixel(Pt p) const {
    return {left + (p.x - x0) * scale, top + (y0 - p.y) * scale};
}

Fit fitOf(const Drawing& d) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    double minX = inf, minY = inf, maxX = -inf, maxY = -inf;
    for (const Shape& s : d.shapes)
        for (const auto& path : s.paths)
            for (const Pt& p : path) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
    Fit f;
    // Without points the infinities are still crossed; the default Fit has scale 0.
    if (minX > maxX) return f;
    // Pixel centres 1 and 14 are the ends of the longer side: a one-pixel margin all round.
    constexpr double span = kSize - 3;
    const double w = maxX - minX, h = maxY - minY, side = std::max(w, h);
    // A drawing that is a single point would divide by zero; with scale 0 it lands at 7.5, which
    // rounds to pixel 8.
    f.scale = side > 1e-9 ? span / side : 0;
    f.x0 = minX;
    f.y0 = maxY;
    // For 20 x 10 mm the scale is 0.65, left is 1 and top is 1 + (13 - 6.5) / 2 = 4.25.
    f.left = 1 + (span - w * f.scale) / 2;
    f.top = 1 + (span - h * f.scale) / 2;
    return f;
}

namespace {

int pixel(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

}  // namespace

Picture render(const Drawing& d) {
    Picture pic;
    const Fit fit = fitOf(d);
    for (const Shape& s : d.shapes) {
        std::vector<std::vector<Pt>> px;
        for (const auto& path : s.paths) {
            std::vector<Pt> q;
            for (const Pt& p : path) q.push_back(fit.toPixel(p));
            px.push_back(std::move(q));
        }
        if (s.kind == Shape::Kind::Area) pic.fill(px, s.colour);
        for (std::size_t k = 0; k < px.size(); ++k) {
            const auto& q = px[k];
            // The segment loop starts at the second point, so a lone point needs its own dot.
            if (q.size() == 1) pic.set(pixel(q[0].x), pixel(q[0].y), s.colour);
            for (std::size_t i = 1; i < q.size(); ++i)
                pic.line(pixel(q[i - 1].x), pixel(q[i - 1].y), pixel(q[i].x), pixel(q[i].y),
                         s.colour);
            // An area's contours are closed.
            if (s.kind == Shape::Kind::Area && q.size() > 2)
                pic.line(pixel(q.back().x), pixel(q.back().y), pixel(q[0].x), pixel(q[0].y),
                         s.colour);
        }
    }
    return pic;
}

std::string bmpFile(const Picture& p) {
    Canvas c(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) c.set(x, y, p.at(x, y));
    return bmpFileOf(c);
}

}  // namespace orvw::pictures
