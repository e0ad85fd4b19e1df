// Filled and hatched parts of the component symbols: a solid fill in the colour of the main
// line, or a hatch, whose boundary is a list of strokes. Stroke tables name such a part with
// filled<Boundary>() or hatched<Boundary>(style, angle, step), where Boundary is a constexpr
// stroke array at namespace scope.
#pragma once

#include <cstdint>

#include "common/stroke_list.h"

namespace orvw2 {

// Opens a solid fill of the colour of line style 1, draws `boundary` into it and closes it.
void DrawFilled(Strokes boundary);

// Opens Hatch(style, angle, step, 0, 0, 0), draws `boundary` into it and closes it.
void DrawHatched(std::int32_t style, double angle, double step, Strokes boundary);

namespace filled_detail {
template <const auto& Boundary>
void fill(const Stroke&, const DrawContext&) {
    DrawFilled(Boundary);
}
template <const auto& Boundary>
void hatch(const Stroke& s, const DrawContext&) {
    DrawHatched(static_cast<std::int32_t>(s.v[0]), s.v[1], s.v[2], Boundary);
}
}  // namespace filled_detail

template <const auto& Boundary>
constexpr Stroke filled() {
    return callStroke(&filled_detail::fill<Boundary>);
}

template <const auto& Boundary>
constexpr Stroke hatched(std::int32_t style, double angle, double step) {
    Stroke s = callStroke(&filled_detail::hatch<Boundary>);
    s.v = {static_cast<double>(style), angle, step};
    return s;
}

}  // namespace orvw2
