// What the wire-broadcasting, cable-plan, outdoor-plant, pole and transmission-equipment symbols
// of catalogue 38 share beyond the catalogue's common parts: the smaller hatch steps and the
// bounding of the counts that drive their loops.
#pragma once

#include <cstdint>

#include "common/stroke_list.h"

namespace orvw2::svyaz2 {

// The hatch steps of small parts: 1.25 and 1 (a whole part takes the common 1.5).
inline constexpr double kHatchSmall = 1.25, kHatchFine = 1;

// A count that drives a loop, bounded to 0 .. most (the dialog's largest), so that no record and
// no caller can make a drawing loop beyond what its dialog allows.
constexpr int Bounded(long n, int most) {
    return n < 0 ? 0 : n > most ? most : static_cast<int>(n);
}

// Draws `strokes` in line style `style` whatever their own.
inline void DrawStrokesInStyle(Strokes strokes, std::int32_t style) {
    for (Stroke s : strokes) {
        s.style = style;
        DrawStrokes(Strokes(&s, 1));
    }
}

}  // namespace orvw2::svyaz2
