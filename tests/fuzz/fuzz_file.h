// The fuzz input as a file: the readers of the library's data files take a path.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fuzzfile {

// Writes the input to `path` (made once per process by the caller) and answers the path.
inline const std::string& writeInput(const std::string& path, const std::uint8_t* data,
                                     std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// A file name of this process in the temporary folder; the file goes when the process ends.
inline std::string tempPath(const std::string& name) {
    struct Files {
        std::vector<std::string> paths;
        ~Files() {
            std::error_code ec;
            for (const std::string& p : paths) std::filesystem::remove(p, ec);
        }
    };
    static Files files;
    files.paths.push_back((std::filesystem::temp_directory_path() /
                           ("fuzz-" + std::to_string(::getpid()) + "-" + name))
                              .string());
    return files.paths.back();
}

}  // namespace fuzzfile
