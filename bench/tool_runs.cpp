// The tools of the checkout run whole, as scripts/demo runs them: the gallery of every symbol
// (orvw_gallery), the dialog atlas (orvw_dialogs) and the element reference with its sheets
// (orvw_reference). Each run is a process of its own, started apart from the benchmark
// (peak_of_run.h): its time runs from its start to its end, the libraries' start and every
// window it opens included, and its peak resident memory is its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "peak_of_run.h"

namespace {

namespace fs = std::filesystem;

// What a tool is given: its program, then its arguments: an option as it stands, a path below
// the run's folder.
struct Tool {
    const char* program;
    std::vector<std::string> arguments;
};

void BM_ToolRun(benchmark::State& state, const Tool& tool) {
    const fs::path dir =
        fs::temp_directory_path() / ("orvw-bench-tools-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    std::vector<std::string> command{std::string(ORVW_BINARY_DIR "/bin/") + tool.program};
    for (const std::string& a : tool.arguments)
        command.push_back(a.starts_with("-") ? a : (dir / a).string());
    long peak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        peak = benchpeak::peakOfRun(ORVW_BINARY_DIR "/bin/peak_of_run", dir, command,
                                    {"LIMBOR_HOME=" + (dir / "home").string()});
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (peak < 0) state.SkipWithError("the tool failed");
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    fs::remove_all(dir, ec);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ToolRun, gallery, Tool{"orvw_gallery", {"gallery.svg"}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToolRun, atlas, Tool{"orvw_dialogs", {"dialogs"}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToolRun, reference,
                  Tool{"orvw_reference", {"reference", "--sheets", "sheets"}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
