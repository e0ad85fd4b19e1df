// Replacing a file so that a crash or a full disk never leaves half of it.
#pragma once

#include <string_view>

namespace plat::fs {

// Writes `bytes` to a new temporary file in the folder of `path`, flushes it to the disk and
// renames it over `path`. On any failure the temporary file is removed, the old file (if any)
// is left as it was, and the answer is false. A read-only `path` is not replaced.
bool writeFileAtomic(std::string_view path, std::string_view bytes);

}  // namespace plat::fs
