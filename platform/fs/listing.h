// Listing the entries of a folder that match a Windows wildcard pattern.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::fs {

struct DirEntry {
    std::string name;  // Windows-1251, without the folder
    bool isDirectory = false;
    std::uint64_t size = 0;  // files only
    std::chrono::system_clock::time_point lastWriteTime;
    bool readOnly = false;
};

// The entries of `folder` whose names match `pattern` (see wildcard.h), ignoring case; "." and
// ".." are never listed. Sorted by name ignoring case (compareNoCase), names equal ignoring
// case by their bytes. Empty when the folder cannot be read.
std::vector<DirEntry> listDirectory(std::string_view folder, std::string_view pattern = "*");

}  // namespace plat::fs
