// The element ids whose creators take the id (the logic gates and the fragment catalogues):
// they follow the creator protocol themselves and have no row of the creator engine.
#pragma once

#include <cstdint>
#include <vector>

namespace orvw2 {

// Those whose creators are registered, in ascending order.
std::vector<std::int32_t> CreatorsTakingId();

}  // namespace orvw2
