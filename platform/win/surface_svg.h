// A surface (win/gdi.h) as SVG: exactly the operations drawn onto it, in their order and at
// their places in the surface's coordinates, for the window pictures to place where the
// surface's window lies.
#pragma once

#include <string>

#include "win/gdi.h"

namespace plat::win {

// The SVG elements of the surface's operations: fills, texts in their fonts and colours (a text
// narrower on the screen than the picture's font would draw it is narrowed to its cell, and
// cut where it was clipped), lines, shapes, icons and bitmaps pixel by pixel, focus rectangles,
// edges and button frames in the system colours.
std::string surfaceSvg(const Surface& surface);

}  // namespace plat::win
