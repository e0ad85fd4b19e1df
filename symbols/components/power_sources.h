// Catalogue 19, power sources: elements 1901 to 1907, all drawn by DrawIstochnikPitania. The
// thermo-battery (1903) asks for its voltage in a parameter dialog and writes it beside the
// symbol; the others have no dialog and no record.
#pragma once

#include <cstdint>

namespace orvw2 {

inline constexpr std::uint32_t kIstochnikPitaniaSubtypes = 7;

// Draws power source `subtype` into the open host object in the symbol's frame and adds its
// hot points; the thermo-battery (4) writes `text` followed by the unit beside it when `text`
// is not empty. A subtype past the last draws nothing.
void DrawIstochnikPitania(std::uint32_t subtype, const char* text);

// The cell: its long and short plate and the lead to (0, 0); with `withLead` also the lead to
// (10, 0).
void DrawElementPitania(std::int32_t withLead);

// The two light arrows of the photo cell and photo battery.
void DrawStrelkiSveta();

// The thermocouple with its junction dot and plus sign, leads to (0, 0) and (0, -10).
void DrawTermopara();

}  // namespace orvw2
