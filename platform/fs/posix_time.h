// Between the times of stat() and std::chrono, for the files of this folder.
#pragma once

#include <sys/stat.h>

#include <chrono>

namespace plat::fs::detail {

// A clock whose tick is coarser than a nanosecond loses the remainder here, cut toward zero.
inline std::chrono::system_clock::time_point timeOf(const struct timespec& ts) {
    using namespace std::chrono;
    return system_clock::time_point(
        duration_cast<system_clock::duration>(seconds(ts.tv_sec) + nanoseconds(ts.tv_nsec)));
}

inline struct timespec timespecOf(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto ns = duration_cast<nanoseconds>(time.time_since_epoch()).count();
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    ts.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    // Division and remainder cut toward zero, so a time before 1970 leaves a negative tv_nsec;
    // borrowing a second turns -1 ns from {0, -1} into {-1, 999999999}.
    if (ts.tv_nsec < 0) ts.tv_nsec += 1'000'000'000, --ts.tv_sec;
    return ts;
}

}  // namespace plat::fs::detail
