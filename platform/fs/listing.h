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

// The names of the files of `folder` (folders left out) that match one of `patterns`, patterns
// separated by ';' as a chooser's filter gives them ("*.lbd;*.lim"), in listDirectory's order,
// each once.
std::vector<std::string> listFiles(std::string_view folder, std::string_view patterns);
// The same for the folders of `folder`.
std::vector<std::string> listFolders(std::string_view folder);

}  // namespace plat::fs
