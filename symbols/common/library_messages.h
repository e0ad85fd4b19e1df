// The messages of the symbol library's own string table, shown through the entry library.
#pragma once

#include <cstdint>

namespace orvw2 {

// Shows string `id` of the symbol library as a message of `kind` (0 error, 1 notice, ...).
void MessageOrv2(int id, std::int32_t kind);

}  // namespace orvw2
