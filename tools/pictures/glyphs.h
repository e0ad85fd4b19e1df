// The hand-drawn pictures of the libraries: command pictures of menus and tool bars, dialog
// glyph buttons, chooser and list icons, cursors and the splash picture. Each is a short vector
// description on a pixel grid (x to the right, y downwards, pixel centres at whole numbers),
// written in one description file and rasterised into the file the resources name: a Windows
// bitmap (.bmp, 24 bits a pixel), an icon (.ico) or a cursor (.cur), the light grey ground
// being the transparent surface (the icons' and cursors' mask).
//
// The description file, one command a line, `#` starts a comment:
//
//   picture <path> [<width> <height>]   starts a picture (16 x 16 unless given); <path> is
//                                       relative to the checkout and its extension names the
//                                       format; a path @<name> names a part that other
//                                       pictures draw with `same`, written to no file
//   ink <name>|<r> <g> <b>              the colour of what follows (black at the start)
//   dot x y                             one pixel
//   line x y x y [x y ...]              an open line through the points
//   rect x0 y0 x1 y1                    the outline of a rectangle, corners included
//   box x0 y0 x1 y1                     a filled rectangle
//   clear x0 y0 x1 y1                   a rectangle back to the ground
//   circle cx cy r / disc cx cy r       a circle's outline / a filled circle
//   arrow x0 y0 x1 y1                   a line with a head at its end
//   text x y [scale] WORD               capitals, digits and . , - + / : ? ! = < > * in a
//                                       3 x 5 pixel font (each pixel `scale` pixels wide)
//   same <path>                         draws the commands of an earlier picture here
//   flip / flop                         mirrors what is drawn so far left to right / top to
//                                       bottom
//   grey                                turns what is drawn so far into its greyed form
//                                       (light parts give way to the ground)
//   dark                                turns black drawn so far into white (for dark
//                                       backgrounds)
//   hotspot x y                         a cursor's hot spot
//   end                                 ends the picture
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "picture.h"

namespace orvw::pictures {

class GlyphError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A picture of any size, by row from the top.
class Canvas {
  public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    }
    // Pixels outside the canvas are ignored.
    void set(int x, int y, Rgb c);
    void line(int x0, int y0, int x1, int y1, Rgb c);
    void box(int x0, int y0, int x1, int y1, Rgb c);
    void circle(int cx, int cy, int r, Rgb c);
    void disc(int cx, int cy, int r, Rgb c);
    // The rows as text: '.' ground, '#' black, 'o' any other colour.
    std::vector<std::string> rows() const;

  private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

struct Glyph {
    std::string path;  // relative to the checkout, as the description names it
    Canvas canvas{kSize, kSize};
    int hotX = 0, hotY = 0;
    int line = 0;  // the line of the description that starts it
    bool isPart() const { return !path.empty() && path.front() == '@'; }
};

// Every picture of a description, in the order given. Errors name the line.
std::vector<Glyph> readGlyphs(const std::string& text, const std::string& sourceName);

// The file of a picture in the format its path's extension names ("" for a part).
std::string glyphFile(const Glyph& g);

// The files: a Windows bitmap (24 bits, rows bottom-up); an icon or a cursor of one image,
// 24 bits with the ground masked out.
std::string bmpFileOf(const Canvas& c);
std::string iconFileOf(const Canvas& c, bool cursor, int hotX, int hotY);

}  // namespace orvw::pictures
