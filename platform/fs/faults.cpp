#include "fs/faults.h"

#include <mutex>
#include <utility>

#include "fs/fault_state.h"

namespace plat::fs {
namespace {

struct Faults {
    std::mutex mutex;
    std::optional<std::size_t> atomicWriteLimit;
    std::optional<std::uint64_t> freeSpace;
};

Faults& faults() {
    static Faults f;
    return f;
}

}  // namespace

void failNextAtomicWriteAfter(std::size_t bytes) {
    std::lock_guard lock(faults().mutex);
    faults().atomicWriteLimit = bytes;
}

void setFreeSpaceOverride(std::optional<std::uint64_t> bytes) {
    std::lock_guard lock(faults().mutex);
    faults().freeSpace = bytes;
}

namespace detail {

std::optional<std::size_t> takeAtomicWriteFault() {
    std::lock_guard lock(faults().mutex);
    return std::exchange(faults().atomicWriteLimit, std::nullopt);
}

std::optional<std::uint64_t> freeSpaceOverride() {
    std::lock_guard lock(faults().mutex);
    return faults().freeSpace;
}

}  // namespace detail
}  // namespace plat::fs
