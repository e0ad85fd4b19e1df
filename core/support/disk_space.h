// The free-space test of a drive before a file is written there.
#pragma once

#include <cstdint>

namespace orvw {

// True when the drive with letter `drive` (either case) has more than `bytes` bytes free;
// false when it has not, or when the drive cannot be asked (no such letter or drive).
bool IsDiskSpace(char drive, std::uint32_t bytes);

}  // namespace orvw
