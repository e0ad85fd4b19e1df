// Catalogue 32, thyristors: elements 3201 to 3211, each a fixed subtype of DrawTiristor without
// a record (3212, the thyristor housing, lives with the other housings in housings.h).
#pragma once

#include <cstdint>

namespace orvw2 {

// The subtypes of DrawTiristor run from 0 to kTiristorSubtypes - 1.
inline constexpr std::int32_t kTiristorSubtypes = 11;

// Draws thyristor `subtype` into the open host object in the symbol's frame (anode lead at the
// origin, along the x axis) and adds its hot points; any other subtype draws nothing.
void DrawTiristor(std::int32_t subtype);

// The shared bodies, without hot points.
void DrawTiristorBaza();
void DrawTiristorSimm(std::uint32_t withControl);
void DrawTiristorFoto();

}  // namespace orvw2
