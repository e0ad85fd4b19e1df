// Catalogue 34, antennas and radio stations: elements 3401 to 3423, all drawn by DrawAntenna.
// Four elements offer variants through a chooser; the others have no dialog and no record.
#pragma once

#include <cstdint>

namespace orvw2 {

inline constexpr std::uint32_t kAntennaSubtypes = 28;

// Draws antenna, vibrator or radio station `subtype` into the open host object in the
// symbol's frame (the antenna rises from its feed point at the origin) and adds its hot
// points; a subtype past the last draws nothing.
void DrawAntenna(std::uint32_t subtype);

}  // namespace orvw2
