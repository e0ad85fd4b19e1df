// What the wire-broadcasting, cable-plan, outdoor-plant, pole and transmission-equipment symbols
// of catalogue 38 share beyond the catalogue's common parts: the smaller hatch steps and the
// strokes drawn in one line style.
#pragma once

#include <cstdint>

#include "common/stroke_list.h"

namespace orvw2::svyaz2 {

// The hatch steps of small parts: 1.25 and 1 (a whole part takes the common 1.5).
inline constexpr double kHatchSmall = 1.25, kHatchFine = 1;

// Draws `strokes` in line style `style` whatever their own.
inline void DrawStrokesInStyle(Strokes strokes, std::int32_t style) {
    for (Stroke s : strokes) {
        s.style = style;
        DrawStrokes(Strokes(&s, 1));
    }
}

}  // namespace orvw2::svyaz2
