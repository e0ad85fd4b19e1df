#include "fs/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>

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

AtomicFile::AtomicFile(std::string_view path) {
    faultAfter_ = detail::takeAtomicWriteFault();
    countedFault_ = detail::takeWriteFault(path);
    const std::filesystem::path target = toLinux(path);
    if (target.empty() || !target.has_filename()) return;
    struct stat st;
    if (::stat(target.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR)))
        return;
    const std::filesystem::path folder = target.parent_path();
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd_ < 0) return;
    target_ = target.string();
    temp_ = std::move(temp);
    ok_ = ::fchmod(fd_, modeFor(target)) == 0;
}

AtomicFile::~AtomicFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
}

bool AtomicFile::write(std::string_view bytes) {
    if (!ok_) return false;
    // A counted write asked to fail breaks off halfway, as a disk that fills up does.
    if (std::exchange(countedFault_, false)) faultAfter_ = bytes.size() / 2;
    if (faultAfter_) {
        const std::size_t n = std::min(*faultAfter_, bytes.size());
        writeAll(fd_, bytes.substr(0, n));
        *faultAfter_ -= n;
        ok_ = n == bytes.size();
        return ok_;
    }
    ok_ = writeAll(fd_, bytes);
    // The disk starts on this piece while the caller makes the next: the flush at the commit
    // then waits for less.
    if (ok_)
        ::sync_file_range(fd_, static_cast<off_t>(size_), static_cast<off_t>(bytes.size()),
                          SYNC_FILE_RANGE_WRITE);
    size_ += bytes.size();
    return ok_;
}

bool AtomicFile::commit() {
    if (fd_ < 0) return false;
    // A write asked to fail fails, however little it was given.
    if (faultAfter_ || countedFault_) ok_ = false;
    bool ok = ok_ && ::fsync(fd_) == 0;
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    ok = ok && ::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        ::unlink(temp_.c_str());
        return false;
    }
    syncFolder(std::filesystem::path(target_).parent_path());
    return true;
}

bool writeFileAtomic(std::string_view path, std::string_view bytes) {
    AtomicFile file(path);
    return file.write(bytes) && file.commit();
}

}  // namespace plat::fs
