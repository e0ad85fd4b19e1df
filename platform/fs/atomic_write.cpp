#include "fs/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "fs/fault_state.h"
#include "fs/resolve.h"

namespace plat::fs {
namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The mode the new file gets: the old file's, or what a newly created file would get.
mode_t modeFor(const std::filesystem::path& target) {
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself survive a crash.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileAtomic(std::string_view path, std::string_view bytes) {
    std::optional<std::size_t> faultAfter = detail::takeAtomicWriteFault();
    // A counted write asked to fail breaks off halfway, as a disk that fills up does.
    if (detail::takeWriteFault(path)) faultAfter = bytes.size() / 2;
    const std::filesystem::path target = toLinux(path);
    if (target.empty() || !target.has_filename()) return false;
    struct stat st;
    if (::stat(target.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR))) {
        return false;
    }
    const std::filesystem::path folder = target.parent_path();
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;

    bool ok = ::fchmod(fd, modeFor(target)) == 0;
    if (faultAfter) {
        writeAll(fd, bytes.substr(0, *faultAfter));
        ok = false;
    }
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace plat::fs
