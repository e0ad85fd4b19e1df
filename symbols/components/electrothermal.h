// Catalogue 17, electrothermal devices: furnaces and heaters drawn by DrawElektroterm, and the
// marks of the heating method, the mode and the medium drawn by DrawSposobNagreva. None has a
// dialog or a parameter record.
#pragma once

#include <cstdint>

namespace orvw2 {

inline constexpr std::uint32_t kSposobNagrevaSubtypes = 17;

// Draws furnace or heater `subtype`: the extra line of subtypes 0 to 4, the furnace body for
// subtypes below 3 (-1 the general furnace), the heater body from 3 on; then the pins (0, 0)
// and (10, 0).
void DrawElektroterm(std::int32_t subtype);

// Draws the mark `subtype` of a heating method, mode or medium centred on the origin, then its
// reference point; a subtype past the last draws nothing.
void DrawSposobNagreva(std::uint32_t subtype);

// A circle of radius 1.5 around (x, 0), filled in the colour of the main line.
void DrawKrugZalityi(double x);

}  // namespace orvw2
