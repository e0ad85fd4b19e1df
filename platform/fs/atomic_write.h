// Replacing a file so that a crash or a full disk never leaves half of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat::fs {

// A file replaced piece by piece: the pieces go to a new temporary file in the folder of `path`;
// commit() flushes it to the disk and renames it over `path`. On any failure, and when the
// object goes without a commit, the temporary file is removed, the old file (if any) is left
// as it was, and commit() answers false. A read-only `path` is not replaced.
class AtomicFile {
  public:
    explicit AtomicFile(std::string_view path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends bytes to the new file; false once anything failed.
    bool write(std::string_view bytes);
    bool commit();

  private:
    std::string target_, temp_;
    int fd_ = -1;
    bool ok_ = false;
    std::size_t size_ = 0;  // the bytes written
    // The faults tests ask for: the bytes that still go in before the write fails as a full
    // disk would, and a counted write that fails halfway through its first piece.
    std::optional<std::size_t> faultAfter_;
    bool countedFault_ = false;
};

// Writes `bytes` as one piece of an AtomicFile: the file at `path` replaced by them, or left as
// it was and false.
bool writeFileAtomic(std::string_view path, std::string_view bytes);

}  // namespace plat::fs
