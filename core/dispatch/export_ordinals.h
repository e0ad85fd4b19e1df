// The ordinals of the exports of orvw2.
//
// On Windows the entry library binds these exports by ordinal and the element-database program
// by their upper-case names. ELF has no ordinals, so both libraries link by name; the numbers
// are kept here as data so that the binding stays checkable.
#pragma once

#include <span>
#include <string_view>

#include "ordinal_table.h"

namespace orvw2 {

using ExportOrdinal = orvw::Ordinal;

// Ordinals 1 to 21 (for the entry library) and 100 to 113 (for the element-database program),
// in ascending order.
std::span<const ExportOrdinal> exportOrdinals();

// The export bound to `ordinal`, or an empty name when none is.
std::string_view exportName(int ordinal);
// The ordinal of the export `name`, or 0 when it is not an export.
int exportOrdinal(std::string_view name);

}  // namespace orvw2
