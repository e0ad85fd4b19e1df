// Saving and loading a document of 1,000,000 primitives (the host should take a few seconds
// at most), and writing its SVG.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/persist.h"
#include "host/session.h"
#include "host/svg.h"

namespace {

using namespace plat::host;

constexpr int kPrimitives = 1'000'000;

// 50,000 symbols of 20 primitives each: segments, circles, arcs and a text, as placed symbols
// look; answers the document.
Ref buildDocument() {
    resetHost();
    const Ref doc = lbNewDocument(1, "");
    model().reserve(kPrimitives + kPrimitives / 20 + 16);
    for (int s = 0; s < kPrimitives / 20; ++s) {
        Mtr((s % 250) * 30.0, (s / 250) * 20.0, (s % 4) * 90.0, 1.0);
        Macro(1);
        for (int k = 0; k < 14; ++k) LineSeg(k * 0.5, 0, k * 0.5 + 4.5, 3.25, 1 + k % 3);
        Circle(2, 2, 0.75, 1);
        Circle(6, 2, 1.5, 2);
        ArcByAngle(0, 0, 4, 10, 100, 1, 1);
        ArcByAngle(0, 0, 4, 10, 100, -1, 4);
        ArcByPoint(2, 2, 3, 5, 2, 2, 5, 1, 1);
        Text(1, 4, 0, 3.5, 1.0, 0, "VD1");
        EndObj();
        DeleteMtr();
    }
    return doc;
}

std::string scratchFile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_SaveMillionPrimitives(benchmark::State& state) {
    const Ref doc = buildDocument();
    const std::string path = scratchFile("limbor-bench-save.lim");
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (!saveDocument(doc, path)) state.SkipWithError("cannot save");
        bytes = plat::fs::fileSize(path).value_or(0);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.SetItemsProcessed(state.iterations() * kPrimitives);
    plat::fs::removeFile(path);
}
BENCHMARK(BM_SaveMillionPrimitives)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadMillionPrimitives(benchmark::State& state) {
    const std::string path = scratchFile("limbor-bench-load.lim");
    saveDocument(buildDocument(), path);
    for (auto _ : state) {
        state.PauseTiming();
        resetHost();
        state.ResumeTiming();
        const LoadResult r = loadDocument(path);
        if (!r) state.SkipWithError(r.error.c_str());
    }
    state.SetItemsProcessed(state.iterations() * kPrimitives);
    plat::fs::removeFile(path);
}
BENCHMARK(BM_LoadMillionPrimitives)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SvgMillionPrimitives(benchmark::State& state) {
    const Ref doc = buildDocument();
    for (auto _ : state) benchmark::DoNotOptimize(svgOf(doc).size());
    state.SetItemsProcessed(state.iterations() * kPrimitives);
}
BENCHMARK(BM_SvgMillionPrimitives)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
