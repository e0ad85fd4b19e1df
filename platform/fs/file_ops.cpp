/*
 * Operations turn a Windows path into a Linux one with toLinux, take an empty result as a path
 * that maps onto nothing, and then call POSIX or std::filesystem; failures come back as false or
 * nullopt. The questions share statOf, while operations that remove, replace or resize a file ask
 * readOnlyFile first, because Linux itself would let some of them through. Copies, and renames
 * across volumes, meet in copyLinux.
 */
#include "fs/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>

#include "fs/fault_state.h"
#include "fs/posix_time.h"
#include "fs/resolve.h"

namespace plat::fs {
namespace stdfs = std::filesystem;
namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Links are followed, so a link whose target is gone counts as missing.
std::optional<struct stat> statOf(std::string_view path) {
    const stdfs::path p = toLinux(path);
    struct stat st;
    if (p.empty() || ::stat(p.c_str(), &st) != 0) return std::nullopt;
    return st;
}

// Reads the owner's write bit rather than asking access(), which would say yes to root. A missing
// file or a folder does not count as read-only here, so new targets pass.
bool readOnlyFile(const stdfs::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

bool setModifiedTime(const stdfs::path& p, const struct timespec& modified) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, modified};
    return ::utimensat(AT_FDCWD, p.c_str(), times, 0) == 0;
}

bool copyLinux(const stdfs::path& from, const stdfs::path& to) {
    struct stat st;
    if (::stat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::error_code ec;
    if (!stdfs::copy_file(from, to, stdfs::copy_options::overwrite_existing, ec)) return false;
    // The copy keeps the time of its content and the read-only attribute, as on Windows.
    setModifiedTime(to, st.st_mtim);
    // Group and other write bits go too: a source of mode 0464 gives a copy of mode 0444.
    if (!(st.st_mode & S_IWUSR)) ::chmod(to.c_str(), st.st_mode & ~kWriteBits & 07777);
    return true;
}

}  // namespace

bool exists(std::string_view path) {
    return statOf(path).has_value();
}

bool isDirectory(std::string_view path) {
    const auto st = statOf(path);
    return st && S_ISDIR(st->st_mode);
}

bool isFile(std::string_view path) {
    const auto st = statOf(path);
    return st && S_ISREG(st->st_mode);
}

std::optional<std::uint64_t> fileSize(std::string_view path) {
    const auto st = statOf(path);
    if (!st || !S_ISREG(st->st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st->st_size);
}

std::optional<std::chrono::system_clock::time_point> lastWriteTime(std::string_view path) {
    const auto st = statOf(path);
    if (!st) return std::nullopt;
    return detail::timeOf(st->st_mtim);
}

bool setLastWriteTime(std::string_view path, std::chrono::system_clock::time_point time) {
    const stdfs::path p = toLinux(path);
    return !p.empty() && setModifiedTime(p, detail::timespecOf(time));
}

bool isReadOnly(std::string_view path) {
    const auto st = statOf(path);
    return st && !(st->st_mode & S_IWUSR);
}

bool setReadOnly(std::string_view path, bool readOnly) {
    const stdfs::path p = toLinux(path);
    struct stat st;
    if (p.empty() || ::stat(p.c_str(), &st) != 0) return false;
    // Setting and clearing are not exact opposites: 0666 becomes 0444 and then 0644, since only
    // the owner's bit comes back.
    const mode_t mode = readOnly ? (st.st_mode & ~kWriteBits) : (st.st_mode | S_IWUSR);
    return ::chmod(p.c_str(), mode & 07777) == 0;
}

bool createDirectory(std::string_view path) {
    const stdfs::path p = toLinux(path);
    if (p.empty()) return false;
    std::error_code ec;
    stdfs::create_directories(p, ec);
    // create_directories answers false for a folder that already exists, so the outcome is judged
    // by what is there afterwards.
    return stdfs::is_directory(p, ec);
}

bool removeFile(std::string_view path) {
    const stdfs::path p = toLinux(path);
    std::error_code ec;
    // The link itself is looked at, not its target: a link to a folder can be removed here, and
    // the folder stays.
    const auto status = stdfs::symlink_status(p, ec);
    if (p.empty() || ec || stdfs::is_directory(status) || readOnlyFile(p)) return false;
    return stdfs::remove(p, ec);
}

bool removeDirectory(std::string_view path) {
    const stdfs::path p = toLinux(path);
    std::error_code ec;
    if (p.empty() || !stdfs::is_directory(stdfs::symlink_status(p, ec))) return false;
    return stdfs::remove(p, ec);
}

bool renameFile(std::string_view from, std::string_view to) {
    const stdfs::path src = toLinux(from);
    const stdfs::path dst = toLinux(to);
    if (src.empty() || dst.empty() || !exists(from) || readOnlyFile(dst)) return false;
    if (::rename(src.c_str(), dst.c_str()) == 0) return true;
    // Drives on different Linux volumes: a file moves by copy and remove.
    if (errno != EXDEV || !copyLinux(src, dst)) return false;
    std::error_code ec;
    return stdfs::remove(src, ec);
}

bool copyFile(std::string_view from, std::string_view to, bool failIfExists) {
    const stdfs::path src = toLinux(from);
    const stdfs::path dst = toLinux(to);
    if (src.empty() || dst.empty() || (failIfExists && exists(to)) || readOnlyFile(dst)) {
        return false;
    }
    std::error_code ec;
    if (stdfs::equivalent(src, dst, ec)) return false;
    // Asked last, so that refused copies are not counted, yet before copyLinux, so that a copy
    // failed on request leaves the target untouched.
    if (detail::takeWriteFault(to)) return false;
    return copyLinux(src, dst);
}

bool resizeFile(std::string_view path, std::uint64_t size) {
    const stdfs::path p = toLinux(path);
    if (p.empty() || readOnlyFile(p)) return false;
    std::error_code ec;
    stdfs::resize_file(p, size, ec);
    return !ec;
}

std::optional<std::string> readFile(std::string_view path) {
    const stdfs::path p = toLinux(path);
    if (p.empty()) return std::nullopt;
    // Without O_NONBLOCK, opening a FIFO would wait for a writer; a regular file ignores it.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One block of the size the file has, then on to its end, for a file that grew meanwhile.
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        // The extra byte saves a regrowth: a file of 10 bytes gets a buffer of 11, and the second
        // read finds the end. A full buffer must grow before the read, since a read of length 0
        // returns 0 and would pass for the end.
        if (got == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

std::optional<std::uint64_t> freeSpace(std::string_view path) {
    if (const auto forced = detail::freeSpaceOverride()) return forced;
    stdfs::path p = toLinux(path);
    std::error_code ec;
    while (!p.empty() && !stdfs::exists(p, ec)) {
        // The root is its own parent; without this stop the climb would not end.
        if (p == p.parent_path()) break;
        p = p.parent_path();
    }
    struct statvfs vfs;
    if (p.empty() || ::statvfs(p.c_str(), &vfs) != 0) return std::nullopt;
    // f_bavail leaves out the blocks reserved for root and counts in units of f_frsize: 25 blocks
    // of 4096 bytes give 102400.
    return static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

bool isWritableFolder(std::string_view folder) {
    if (!isDirectory(folder)) return false;
    static std::atomic<unsigned> counter{0};
    const stdfs::path probe = toLinux(folder) / (".write-probe-" + std::to_string(::getpid()) +
                                                 "-" + std::to_string(counter++));
    // O_EXCL refuses a name that already exists, so the unlink below removes only the probe made
    // here.
    const int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace plat::fs
