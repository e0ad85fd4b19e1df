// Catalogue 23, motors: elements 2301 to 2314, all drawn by DrawDvigatel. Nine have no dialog;
// 2304 keeps the button of its winding chooser (the number of half circles); 2301, 2305, 2306
// and 2309 keep the values of their parameter dialogs (lead spacing, rotor kind and diameter,
// stator diameter, brush kind and rotor diameter).
#pragma once

#include <cstdint>

namespace orvw2 {

// Subtypes of DrawDvigatel run from 0 to kDvigatelSubtypes - 1.
inline constexpr std::int32_t kDvigatelSubtypes = 19;

// The most half circles a motor winding has: the buttons of its chooser (a stored record of
// more is refused).
inline constexpr std::int32_t kDvigatelMostHalfCircles = 4;

// Draws motor part `subtype` into the open host object in the symbol's frame and adds its hot
// points in order. `size` is the lead spacing (subtype 0), the number of half circles (1,
// truncated) or the radius (9 to 18); the other subtypes ignore it. A subtype out of range draws
// nothing and adds no hot point.
void DrawDvigatel(std::int32_t subtype, double size);

}  // namespace orvw2
