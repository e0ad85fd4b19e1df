// A surface (win/gdi.h) as SVG: exactly the operations drawn onto it, in their order and at
// their places in the surface's coordinates, for the window pictures to place where the
// surface's window lies.
#pragma once

#include <string>
#include <string_view>

#include "win/gdi.h"

namespace plat::win {

// The SVG elements of the surface's operations: fills, texts in their fonts and colours (cut
// where they were clipped), lines, shapes, icons and bitmaps pixel by pixel, focus rectangles,
// edges and button frames in the system colours.
std::string surfaceSvg(const Surface& surface);

// A line of text as the pictures write it: its left end at `x` and its baseline at `y`, in the
// face the font draws with, named exactly (its family, em size, weight and slant), so that a
// renderer with the same faces draws it as wide as it was measured; `paint` holds the
// attributes of its colour.
std::string svgText(int x, int y, const LOGFONT& font, std::string_view cp1251,
                    std::string_view paint);
// A viewport that shows of what it holds only what lies inside `r`, in the coordinates around
// it; "</svg>" ends it.
std::string clipOpen(const Rect& r);

}  // namespace plat::win
