// The faults asked for through faults.h, as the operations of this folder see them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace plat::fs::detail {

// The armed byte limit of the next atomic write, disarming it.
std::optional<std::size_t> takeAtomicWriteFault();
std::optional<std::uint64_t> freeSpaceOverride();
// Counts one write (of the file at `path`); true when it is the one asked to fail.
bool takeWriteFault(std::string_view path);

}  // namespace plat::fs::detail
