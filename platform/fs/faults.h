// Faults that tests can ask for, to show what the callers do when the disk lets them down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace plat::fs {

// The next writeFileAtomic writes only the first `bytes` bytes to its temporary file and then
// fails as a full disk would. One write only; later writes work again.
void failNextAtomicWriteAfter(std::size_t bytes);

// Counts the writes from now on (every atomic replacement, every file opened for writing,
// every copy) and fails the `number`-th of them as a full disk would (0: none fails, they are
// only counted). The others work.
void failWriteNumber(std::uint64_t number);
// The writes counted since failWriteNumber, and whether the one to fail was reached.
std::uint64_t writesCounted();
bool writeFaultReached();
// The path of the write that was failed, as its caller gave it but in UTF-8 (utf8Path), so that
// a log that shows it stays UTF-8 ("" before it was reached).
std::string failedWritePath();

// From now on freeSpace answers `bytes` for every path (nullopt: ask the volume again).
void setFreeSpaceOverride(std::optional<std::uint64_t> bytes);

}  // namespace plat::fs
