/*
 * Resolves a Windows path to its Linux file and opens a binary stream on it once the checks on
 * that path pass; a refusal returns the stream still closed.
 */
#include "fs/streams.h"

#include "fs/fault_state.h"
#include "fs/file_ops.h"
#include "fs/resolve.h"

namespace plat::fs {

std::ifstream openRead(std::string_view path) {
    std::ifstream in;
    if (isFile(path)) in.open(toLinux(path), std::ios::binary);
    return in;
}

std::ofstream openWrite(std::string_view path, WriteMode mode) {
    std::ofstream out;
    const auto target = toLinux(path);
    if (target.empty() || isDirectory(path) || (exists(path) && isReadOnly(path))) return out;
    // Asked last, so a path refused above never reaches takeWriteFault.
    if (detail::takeWriteFault(path)) return out;
    out.open(target,
             std::ios::binary | (mode == WriteMode::Append ? std::ios::app : std::ios::trunc));
    return out;
}

std::fstream openReadWrite(std::string_view path) {
    std::fstream io;
    if (isFile(path) && !isReadOnly(path) && !detail::takeWriteFault(path)) {
        // Without trunc, in and out together keep the contents and never create a file.
        io.open(toLinux(path), std::ios::binary | std::ios::in | std::ios::out);
    }
    return io;
}

}  // namespace plat::fs
