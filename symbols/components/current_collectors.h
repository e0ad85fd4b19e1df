// Catalogue 28, current collectors: elements 2801 to 2804, each drawn by DrawTokosemnik with a
// fixed subtype. None has a dialog or a parameter record.
#pragma once

#include <cstdint>

namespace orvw2 {

inline constexpr std::uint32_t kTokosemnikSubtypes = 4;

// Draws current collector `subtype` (0 trolley, 1 pantograph, 2 third rail, 3 ring) into the
// open host object in the symbol's frame and adds its hot points; any other subtype draws
// nothing.
void DrawTokosemnik(std::uint32_t subtype);

}  // namespace orvw2
