// Windows wildcard patterns on Windows-1251 names.
#pragma once

#include <string_view>

namespace plat::fs {

// True when `name` matches `pattern` ignoring case: "*" stands for any run of characters
// (also none), "?" for exactly one; every other character for itself. As on Windows, "*.*"
// matches every name, with or without a dot.
bool matchWildcard(std::string_view name, std::string_view pattern);

}  // namespace plat::fs
