// Catalogue 16, igniting devices: elements 1601 to 1605, each drawn by DrawElektrozapal with a
// fixed subtype. None has a dialog or a parameter record.
#pragma once

#include <cstdint>

namespace orvw2 {

inline constexpr std::uint32_t kElektrozapalSubtypes = 5;

// Draws igniting device `subtype` (0 spark plug, 1 erosion plug, 2 single-filament igniter,
// 3 double-filament igniter, 4 heater) into the open host object in the symbol's frame and
// adds its hot points; a subtype out of range draws nothing.
void DrawElektrozapal(std::uint32_t subtype);

// The igniter's filament between its leads at (0, 0) and (20, 0), with its base line.
void DrawSpiralZapala();

}  // namespace orvw2
