// The ordinals of the services of the entry library (the ORV_ exports).
//
// On Windows the symbol library imports these by ordinal; ELF has no ordinals, so it binds
// them by name. The numbers are kept here as data so that the binding stays checkable.
#pragma once

#include <span>
#include <string_view>

#include "ordinal_table.h"

namespace orvw {

using ServiceOrdinal = Ordinal;

// Ordinals 100 to 119 (117 is not given out), in ascending order.
std::span<const ServiceOrdinal> serviceOrdinals();

// The export bound to `ordinal`, or an empty name when none is.
std::string_view serviceName(int ordinal);
// The ordinal of the export `name`, or 0 when it is not one of the services.
int serviceOrdinal(std::string_view name);

}  // namespace orvw
