// The check of the catalogues that start-up makes: a stored path that does not exist is
// replaced by the default below the library's folder, or by an empty path.
#pragma once

#include <optional>
#include <string>

namespace orvw {

// Catalogues 0..3 are checked at start-up.
inline constexpr int kCheckedCatalogues = 4;

// The default path of catalogue `index` (0..3), nullopt for another index or when the host
// names no library folder at all.
std::optional<std::string> DefaultCataloguePath(int index);

// Checks catalogue `index` (0..3) and answers whether it is present (stored path exists; an
// empty path counts as present for catalogue 1). Otherwise stores the default when it exists,
// or an empty path, and answers whether the default exists.
bool CheckCatalogue(int index);

}  // namespace orvw
