/*
 * Makes new empty files under a folder held as a Windows path, leaving it to the file system to
 * decide who gets a name. The folder and the random generator share one process-wide state and one
 * mutex. uniqueTempFile copies the folder out, creates and resolves it, then tries random names
 * until an exclusive create succeeds.
 */
#include "fs/temp_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <random>

#include "fs/file_ops.h"
#include "fs/resolve.h"

namespace plat::fs {
namespace {

struct TempState {
    std::mutex mutex;
    std::string folder = "C:\\TEMP";
    std::mt19937 random{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
};

TempState& state() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static TempState& s = *new TempState;
    return s;
}

}  // namespace

std::string tempFolder() {
    std::lock_guard lock(state().mutex);
    return state().folder;
}

void setTempFolder(std::string_view folder) {
    std::lock_guard lock(state().mutex);
    state().folder = std::string(folder);
}

std::string uniqueTempFile(std::string_view prefix, std::string_view extension) {
    // tempFolder() locks the mutex itself, and std::mutex is not recursive, so it must not be
    // called with the lock held.
    const std::string folder = tempFolder();
    if (!createDirectory(folder)) return {};
    const auto dir = toLinux(folder);
    // Every failure of open, not just a taken name, uses up one attempt.
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned number;
        {
            std::lock_guard lock(state().mutex);
            number = static_cast<unsigned>(state().random());
        }
        // Eight digits and the closing zero: 0x2a becomes "0000002a".
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", number);
        const std::string name =
            std::string(prefix) + digits + (extension.empty() ? "" : ".") + std::string(extension);
        const auto path = dir / name;
        // O_EXCL claims the name: it fails when any file of that name exists.
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return toWindows(path);
        }
    }
    return {};
}

}  // namespace plat::fs
