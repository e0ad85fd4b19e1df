#include "support/disk_space.h"

#include <optional>
#include <string>

#include "fs/file_ops.h"

namespace orvw {

bool IsDiskSpace(char drive, std::uint32_t bytes) {
    const bool letter = (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
    if (!letter) return false;
    const std::string root{drive, ':', '\\'};
    if (!plat::fs::isDirectory(root)) return false;
    // The volume answers a 64-bit byte count, so drives beyond 4 GB compare correctly.
    const std::optional<std::uint64_t> free = plat::fs::freeSpace(root);
    return free && *free > bytes;
}

}  // namespace orvw
