// The faults asked for through faults.h, as the operations of this folder see them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace plat::fs::detail {

// The armed byte limit of the next atomic write, disarming it.
std::optional<std::size_t> takeAtomicWriteFault();
std::optional<std::uint64_t> freeSpaceOverride();
// Counts one write; true when it is the one asked to fail.
bool takeWriteFault();

}  // namespace plat::fs::detail
