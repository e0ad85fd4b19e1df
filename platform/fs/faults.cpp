/*
 * Holds the faults armed by tests in one mutex-guarded record and hands them to the file
 * operations through the detail functions. The byte limit and the numbered failure are
 * independent: the limit is used up by the first taker, while the write count keeps running after
 * its failure has been given out. The free-space override stays until it is replaced.
 */
#include "fs/faults.h"

#include <mutex>
#include <string>
#include <utility>

#include "fs/fault_state.h"
#include "fs/resolve.h"

namespace plat::fs {
namespace {

struct Faults {
    std::mutex mutex;
    std::optional<std::size_t> atomicWriteLimit;
    std::optional<std::uint64_t> freeSpace;
    std::uint64_t writes = 0;
    std::uint64_t failAt = 0;
    bool reached = false;
    std::string failedPath;
};

Faults& faults() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static Faults& f = *new Faults;
    return f;
}

}  // namespace

void failNextAtomicWriteAfter(std::size_t bytes) {
    std::lock_guard lock(faults().mutex);
    faults().atomicWriteLimit = bytes;
}

void failWriteNumber(std::uint64_t number) {
    std::lock_guard lock(faults().mutex);
    faults().writes = 0;
    faults().failAt = number;
    faults().reached = false;
    faults().failedPath.clear();
}

std::uint64_t writesCounted() {
    std::lock_guard lock(faults().mutex);
    return faults().writes;
}

bool writeFaultReached() {
    std::lock_guard lock(faults().mutex);
    return faults().reached;
}

std::string failedWritePath() {
    std::lock_guard lock(faults().mutex);
    return faults().failedPath;
}

void setFreeSpaceOverride(std::optional<std::uint64_t> bytes) {
    std::lock_guard lock(faults().mutex);
    faults().freeSpace = bytes;
}

namespace detail {

std::optional<std::size_t> takeAtomicWriteFault() {
    std::lock_guard lock(faults().mutex);
    // Read and cleared under one lock, so two writers cannot both get the limit.
    return std::exchange(faults().atomicWriteLimit, std::nullopt);
}

bool takeWriteFault(std::string_view path) {
    std::lock_guard lock(faults().mutex);
    Faults& f = faults();
    // Counting comes first, so that a run with nothing armed still counts. After
    // failWriteNumber(2) the calls answer false, true, false.
    if (++f.writes != f.failAt || f.failAt == 0) return false;
    f.reached = true;
    f.failedPath = utf8Path(path);
    return true;
}

std::optional<std::uint64_t> freeSpaceOverride() {
    std::lock_guard lock(faults().mutex);
    return faults().freeSpace;
}

}  // namespace detail
}  // namespace plat::fs
