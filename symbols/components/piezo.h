// Catalogue 36, piezo elements and delay lines: elements 3601 to 3608, all drawn by
// DrawPezoElement. Three delay lines offer variants through a chooser; the others have no
// dialog and no record.
#pragma once

#include <cstdint>

namespace orvw2 {

inline constexpr std::uint32_t kPezoElementSubtypes = 13;

// Draws piezo element or delay line `subtype` into the open host object in the symbol's frame
// and adds its hot points; a subtype past the last draws nothing.
void DrawPezoElement(std::uint32_t subtype);

// The crystal between its electrodes, with leads to (0, 0) and (10, 0).
void DrawPezoKristall();

// The tall plate with its two left electrodes and their leads to (0, 0) and (0, 8).
void DrawPezoPlastina();

}  // namespace orvw2
