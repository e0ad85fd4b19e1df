// Catalogue 21, relays: elements 2101 to 2112, all drawn by DrawRele. Nine have no dialog; the
// two-winding relay 2102, the relay with its kind of winding 2104 and the relay with its type
// 2105 keep the button pressed in their variant choosers 10402, 10401 and 10400. The coils are
// the parts that a mechanical link joins to the contacts they work.
#pragma once

#include <cstdint>

namespace orvw2 {

// Subtypes of DrawRele run from 0 to kReleSubtypes - 1.
inline constexpr std::uint32_t kReleSubtypes = 12;

// Draws relay `subtype` in `variant` into the open host object in the symbol's frame and adds
// its hot points in order. The variant is read by subtypes 0, 2 and 7 (not 0: the box without
// its leads), 3 (the letter of the winding), 4 (the mark of the type; from 10 on the box has a
// second lower field) and 5 (the form of the windings). A subtype out of range draws nothing
// and adds no hot point.
void DrawRele(std::uint32_t subtype, std::int32_t variant);

// The coil box, 6 mm wide and 12 mm high from x = 4.5 to 10.5 about the x axis, its top and
// bottom first; when `noLeads` is 0 also the leads to x = 15 and x = 0. Adds no hot point.
void DrawReleKorpus(std::int32_t noLeads);

// The coil box with a lower field down to y = -12, or -18 when `tall`, and both leads. Adds no
// hot point.
void DrawReleKorpusPole(bool tall);

}  // namespace orvw2
