// The 16 x 16 pictures of the catalogue toolbars: a drawing in millimetres (lines and filled
// areas, y upwards) fitted into the picture with a one-pixel margin, keeping its aspect ratio,
// its lines one pixel wide, on the light grey that every library picture takes as transparent;
// and the picture as a Windows bitmap file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvw::pictures {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kGround{192, 192, 192};  // the transparent colour of the pictures
inline constexpr Rgb kInk{0, 0, 0};
inline constexpr int kSize = 16;

struct Pt {
    double x = 0, y = 0;
};

// One thing drawn: an open or closed line, or an area (its contours, filled even-odd, and
// their lines drawn too so that an area thinner than a pixel still shows).
struct Shape {
    enum class Kind { Line, Area };
    Kind kind = Kind::Line;
    std::vector<std::vector<Pt>> paths;  // a Line has one path, an Area one per contour
    Rgb colour = kInk;
};

struct Drawing {
    std::vector<Shape> shapes;
};

// Calls `put(x, y)` for each pixel of a one-pixel line between two pixels, both ends included
// (Bresenham).
template <class Put>
void linePixels(int x0, int y0, int x1, int y1, Put put) {
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = -(y1 > y0 ? y1 - y0 : y0 - y1);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        put(x0, y0);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Pixels by row from the top, column from the left.
class Picture {
  public:
    Picture() { pixels_.fill(kGround); }
    Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * kSize + x)]; }
    // Pixels outside the picture are ignored.
    void set(int x, int y, Rgb c);
    // A one-pixel line between two pixels, both ends included (Bresenham).
    void line(int x0, int y0, int x1, int y1, Rgb c);
    // Every pixel whose centre lies inside the contours (even-odd), in pixel coordinates.
    void fill(const std::vector<std::vector<Pt>>& contours, Rgb c);
    // The rows as text, one character a pixel: '.' ground, '#' ink, 'o' any other colour.
    std::vector<std::string> rows() const;
    bool operator==(const Picture&) const = default;

  private:
    std::array<Rgb, kSize * kSize> pixels_;
};

// Where the drawing's extent lands: millimetres to pixel coordinates (pixel centres at whole
// numbers, y downwards). The extent's longer side spans pixels 1..14, the shorter one is
// centred.
struct Fit {
    double scale = 0, x0 = 0, y0 = 0, left = 0, top = 0;
    Pt toPixel(Pt p) const;
};
Fit fitOf(const Drawing& d);

// The drawing fitted into a fresh picture. An empty drawing gives the bare ground.
Picture render(const Drawing& d);

// The picture as a Windows bitmap file: 16 x 16, 24 bits a pixel, rows bottom-up, each row
// padded to 4 bytes, no palette.
std::string bmpFile(const Picture& p);

}  // namespace orvw::pictures
