// Catalogue 13, capacitors: elements 1301 to 1319, each drawn by DrawKondensator with a fixed
// subtype. None has a dialog or a parameter record.
#pragma once

#include <cstdint>

namespace orvw2 {

// The subtypes of DrawKondensator run from 0 to kKondensatorSubtypes - 1.
inline constexpr std::uint32_t kKondensatorSubtypes = 19;

// Draws capacitor `subtype` into the open host object (the macro of the current symbol) in the
// symbol's frame and adds its hot points in order. A subtype out of range draws nothing and
// adds no hot point.
void DrawKondensator(std::uint32_t subtype);

// The plain body: two plates 8 mm long, 1.5 mm apart and centred on x = 5, with leads to x = 0
// and x = 10.
void DrawKondensatorBaza();

// The two-section body: a common plate with its lead down to the origin and two upper plates
// with leads up to (-7.5, 10) and (7.5, 10).
void DrawKondensatorDvuhsekc();

}  // namespace orvw2
