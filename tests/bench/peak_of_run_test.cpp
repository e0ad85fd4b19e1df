// The peak memory of a run that a benchmark reads is the run's own: a process that holds much
// and asks for the peak of a small run reads that run's small peak, and a run that holds more
// reads that.
#include "bench/peak_of_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace {

const std::string kHelper = ORVW_BINARY_DIR "/bin/peak_of_run";

TEST(PeakOfRun, ARunsPeakIsItsOwnNotThatOfTheProcessThatAsks) {
    // The asking process holds 256 MiB, as a benchmark does that placed many symbols itself.
    constexpr std::size_t kHeld = std::size_t{256} << 20;
    const auto held = std::make_unique<char[]>(kHeld);
    std::memset(held.get(), 1, kHeld);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const long idle = benchpeak::peakOfRun(kHelper, folder, {"/bin/true"}, {});
    // dd reads 64 MiB into a buffer of its own.
    const long reading = benchpeak::peakOfRun(
        kHelper, folder,
        {"/bin/dd", "if=/dev/zero", "of=/dev/null", "bs=64M", "count=1", "status=none"}, {});
    EXPECT_GT(idle, 0);
    EXPECT_LT(idle, 32 * 1024) << "KiB";
    EXPECT_GE(reading, 64 * 1024) << "KiB";
    EXPECT_LT(reading, 100 * 1024) << "KiB";
    EXPECT_EQ(held[kHeld / 2], 1);
    // A run that fails reads nothing.
    EXPECT_EQ(benchpeak::peakOfRun(kHelper, folder, {"/bin/false"}, {}), -1);
    EXPECT_EQ(benchpeak::peakOfRun(kHelper, folder, {"/no/such/program"}, {}), -1);
}

}  // namespace
