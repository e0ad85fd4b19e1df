// Placing many symbols into one document: the capacitor of element 1301 is placed N times in a
// row through the whole pass a person sees (the catalogue window's button, the placement
// process, fixing with the search for junction nodes at its pins), as `limbor run` plays it.
// The time per symbol should stay flat from 10^3 to 10^5 symbols, and the memory grow linearly.
// Beside the capacitors 20 mm apart, the same counts are placed on a 1 mm grid, where each
// overlaps its neighbours, and stacked on one spot, where the search at each fix finds every
// symbol placed before: there a symbol costs what looking at the symbols under it costs, which
// grows with their number, while finding them in the document's index does not.
// Counters: the time per symbol (wall clock and processor, the cost of a run without symbols
// taken off), the size of the saved document per symbol, and the peak resident memory of the
// same scenario played by `limbor run` in a process of its own started apart from the
// benchmark's (peak_of_run.h), so that no row reads what the rows before it took.
// BM_HostTextLines plays 10^4 and 10^5 lines of the host's own texts into one document, with the
// time a line: it stays flat when what the host does after each line costs what the line
// changed; and the peak of `limbor run` playing them, by itself, with what a line adds to the
// peak of a run without lines.
// BM_PeakMemoryWithTheSvg runs `limbor run` itself, once saving the document alone and once
// writing its SVG too: the peak resident memory of each run, by itself, which the SVG, written
// as it is made, should leave as it is, and what the SVG adds to it.
// Each row plays in a folder of its own in the temporary folder, taken away when the row ends.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "capacitors.h"
#include "host/model.h"
#include "host/persist.h"
#include "host/session.h"
#include "peak_of_run.h"
#include "player.h"
#include "user/journal.h"

namespace {

namespace fs = std::filesystem;

// The folder a row plays in, in the temporary folder; it goes with all in it when the row ends,
// however it ends.
class Scratch {
  public:
    Scratch() : dir_(fs::temp_directory_path() / ("orvw-bench-scale-" + std::to_string(getpid()))) {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        fs::create_directories(dir_);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const fs::path& path() const { return dir_; }

  private:
    fs::path dir_;
};

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What the runs of a scenario cost, each played from a fresh host with what a run of `empty`
// costs taken off, and the size of the document the last run made.
struct Runs {
    double seconds = 0, cpu = 0;  // for one run
    std::uintmax_t bytes = 0;
};

Runs playEach(benchmark::State& state, const fs::path& dir, const fs::path& scenario,
              const fs::path& empty) {
    benchcap::NullBuffer nothing;
    std::ostream log(&nothing), err(&nothing);
    // What a run costs without anything in it (loading the library, opening its windows) is
    // taken off, so that the figures are those of its lines.
    // It is played twice: the first run of the program also pays for the first load.
    double emptyCpu = 0, emptySeconds = 0;
    for (int warm = 0; warm < 2; ++warm) {
        plat::host::resetHost();
        const auto emptyStart = std::chrono::steady_clock::now();
        const double emptyCpuStart = cpuSeconds();
        limbor::play({empty, {}}, log, err);
        emptyCpu = cpuSeconds() - emptyCpuStart;
        emptySeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - emptyStart).count();
    }
    Runs runs;
    for (auto _ : state) {
        state.PauseTiming();
        plat::host::resetHost();
        plat::user::journal().clear();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuSeconds();
        const int code = limbor::play({scenario, {}}, log, err);
        runs.cpu += cpuSeconds() - cpuStart - emptyCpu;
        runs.seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() -
            emptySeconds;
        state.PauseTiming();
        if (code != 0) state.SkipWithError("the scenario failed");
        const fs::path saved = dir / "placed.lim";
        if (!plat::host::saveDocument(plat::host::model().currentDocument(), saved.string()))
            state.SkipWithError("the document was not saved");
        runs.bytes = fs::file_size(saved);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    runs.seconds /= n;
    runs.cpu /= n;
    return runs;
}

// Plays `scenario` with the host program in a process of its own in the scenario's folder, the
// journal thrown away; answers the peak resident memory of that process in KiB, or -1 when it
// did not play. The run is started apart from this process, whose peak after placing 10^5
// symbols would count into the run's otherwise.
long peakOfRun(const fs::path& scenario, const fs::path& home) {
    return benchpeak::peakOfRun(ORVW_BINARY_DIR "/bin/peak_of_run", scenario.parent_path(),
                                {ORVW_BINARY_DIR "/bin/limbor", "run", scenario.string()},
                                {"LIMBOR_HOME=" + home.string(), "LIMBOR_DATA=" ORVW_SHIPPED_DATA,
                                 "LIMBOR_LIBRARY=" ORVW_BINARY_DIR "/bin/liborvw.so"});
}

// The host's data folder below the bench's own home, made from the build's copy of the
// shipped data; the library of the build.
void useBuildsLibrary(const fs::path& dir) {
    setenv("LIMBOR_HOME", (dir / "home").c_str(), 1);
    setenv("LIMBOR_DATA", ORVW_SHIPPED_DATA, 1);
    setenv("LIMBOR_LIBRARY", ORVW_BINARY_DIR "/bin/liborvw.so", 1);
}

// The peak of `limbor run` playing `scenario` by itself, in MiB; the row fails when it did not
// play.
double peakMiB(benchmark::State& state, const fs::path& scenario, const fs::path& dir) {
    const long peak = peakOfRun(scenario, dir / "home");
    if (peak < 0) state.SkipWithError("the scenario failed when played by itself");
    return static_cast<double>(peak) / 1024.0;
}

void placeCapacitors(benchmark::State& state, const benchcap::Layout& layout) {
    const long count = state.range(0);
    const Scratch scratch;
    const fs::path& dir = scratch.path();
    useBuildsLibrary(dir);
    const fs::path scenario = benchcap::writeScenario(dir, count, layout);
    const Runs runs = playEach(state, dir, scenario, benchcap::writeScenario(dir, 0));
    const double n = static_cast<double>(count);
    state.counters["us_per_symbol"] = runs.seconds / n * 1e6;
    state.counters["cpu_us_per_symbol"] = runs.cpu / n * 1e6;
    state.counters["bytes_per_symbol"] = static_cast<double>(runs.bytes) / n;
    state.counters["peak_rss_MiB"] = peakMiB(state, scenario, dir);
}

// A scenario of `count` lines of the host's own, each a text into the one document, 20 mm apart
// in rows of 300.
fs::path writeHostTexts(const fs::path& dir, long count) {
    const fs::path p = dir / ("host-texts-" + std::to_string(count) + ".scn");
    std::ofstream out(p);
    for (long i = 0; i < count; ++i)
        out << "host text " << (i % 300) * 20 << ' ' << (i / 300) * 20 << " 3.5 T" << i << '\n';
    return p;
}

// The host's own lines into one document: what the host does after each line (counting the
// symbols the person can point at among them) should cost the same however many lines came
// before, so that the time a line stays flat from 10^4 to 10^5 lines.
void BM_HostTextLines(benchmark::State& state) {
    const long count = state.range(0);
    const Scratch scratch;
    const fs::path& dir = scratch.path();
    useBuildsLibrary(dir);
    const fs::path lines = writeHostTexts(dir, count), none = writeHostTexts(dir, 0);
    const Runs runs = playEach(state, dir, lines, none);
    const double n = static_cast<double>(count);
    state.counters["us_per_line"] = runs.seconds / n * 1e6;
    state.counters["cpu_us_per_line"] = runs.cpu / n * 1e6;
    const double peak = peakMiB(state, lines, dir), bare = peakMiB(state, none, dir);
    state.counters["peak_rss_MiB"] = peak;
    state.counters["peak_KiB_per_line"] = (peak - bare) * 1024.0 / n;
}

void BM_PlaceCapacitors(benchmark::State& state) {
    placeCapacitors(state, benchcap::kSpread);
}

void BM_PlaceCapacitorsOnAFineGrid(benchmark::State& state) {
    placeCapacitors(state, benchcap::kFineGrid);
}

void BM_PlaceCapacitorsOnOneSpot(benchmark::State& state) {
    placeCapacitors(state, benchcap::kOneSpot);
}

void BM_PeakMemoryWithTheSvg(benchmark::State& state) {
    const long count = state.range(0);
    const Scratch scratch;
    const fs::path& dir = scratch.path();
    const fs::path placing = benchcap::writeScenario(dir, count);
    std::string text;
    {
        std::ifstream in(placing);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const fs::path saving = dir / "saving.scn", drawing = dir / "drawing.scn";
    std::ofstream(saving) << text << "save placed.lim\n";
    std::ofstream(drawing) << text << "save placed.lim\nsvg placed.svg\n";
    // The first run makes the host's data folder.
    if (peakOfRun(benchcap::writeScenario(dir, 0), dir / "home") < 0)
        state.SkipWithError("the host program does not play");
    long without = 0, with = 0;
    for (auto _ : state) {
        without = peakOfRun(saving, dir / "home");
        with = peakOfRun(drawing, dir / "home");
        if (without < 0 || with < 0) state.SkipWithError("the scenario failed");
    }
    std::error_code ec;
    const double svgBytes = static_cast<double>(fs::file_size(dir / "placed.svg", ec));
    const double n = static_cast<double>(count);
    state.counters["peak_MiB_without_svg"] = static_cast<double>(without) / 1024.0;
    state.counters["peak_MiB_with_svg"] = static_cast<double>(with) / 1024.0;
    state.counters["peak_MiB_the_svg_adds"] = static_cast<double>(with - without) / 1024.0;
    state.counters["peak_KiB_per_symbol_with_svg"] = static_cast<double>(with) / n;
    state.counters["svg_bytes_per_symbol"] = svgBytes / n;
}

}  // namespace

BENCHMARK(BM_PlaceCapacitors)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_PlaceCapacitorsOnAFineGrid)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_PlaceCapacitorsOnOneSpot)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_HostTextLines)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK(BM_PeakMemoryWithTheSvg)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
