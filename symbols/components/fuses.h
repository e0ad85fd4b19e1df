// Catalogue 18, fuses, arresters and spark gaps: elements 1801 to 1832, each drawn by
// DrawPredohranitel with a fixed subtype and variant. None has a dialog or a parameter record.
#pragma once

#include <cstdint>

namespace orvw2 {

inline constexpr std::uint32_t kPredohranitelSubtypes = 23;

// Draws fuse, arrester or spark gap `subtype` into the open host object in the symbol's frame
// and adds its hot points; subtypes 0, 4, 19 and 20 hand `variant` on as the mark of the fuse
// body or the kind of the arrester body. A subtype past the last draws nothing.
void DrawPredohranitel(std::uint32_t subtype, std::int32_t variant);

// The fuse body with its through line, after the mark `mark` (0 to 8; any other: none).
void DrawPredohranitelKorpus(std::int32_t mark);

// The arrester body of kind `kind`: 0 valve, 2 general (no right arrow), any other plain.
void DrawRazryadnikKorpus(std::int32_t kind);

// The vacuum arrester: two electrodes in a circle of radius 5.
void DrawRazryadnikVakuum();

}  // namespace orvw2
