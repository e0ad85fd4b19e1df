// Catalogue 29, transformers: elements 2901 to 2920. DrawTransformator draws the windings,
// transformers, current transformers, the three-phase transformer and the single-line symbols
// (2901 to 2913); DrawObmotka the winding-diagram marks (2915 to 2920); the entry library draws
// the magnetic core (2914) between two points from the core type its creator stores.
#pragma once

#include <cstdint>

namespace orvw2 {

// The most half circles a transformer winding's dialog takes.
inline constexpr std::int32_t kTransformatorMostHalfCircles = 99;

// Draws transformer `subtype` (0 to 10) in `variant` into the open host object in the symbol's
// frame and adds its hot points in order. `variant` is the number of half circles of the
// windings 0 and 1 (none for 0 or less), the kind of the others;
// `distance` is the spacing of the rows of the three-phase transformer (4). A subtype out of
// range draws nothing and adds no hot point.
void DrawTransformator(std::int32_t subtype, std::int32_t variant, double distance);

// Draws winding-diagram mark `subtype` (1 to 22) and, for every subtype, its reference point at
// the origin.
void DrawObmotka(std::int32_t subtype);

// The parts without hot points: the two windings of a transformer with their core (variant 1
// solid, 2 dashed, 3 none, 4 with the coupling arrow); the current transformer's winding
// (negative variants with the fast-saturation mark, 2 and 3 with connection circles, filled for
// 3); a star of three strokes at x, opening upwards when `up` is not 0.
void DrawTransfObmotki(std::int32_t variant);
void DrawTransfToka(std::int32_t variant);
void DrawZvezdaObmotki(std::int32_t up, double x);

}  // namespace orvw2
