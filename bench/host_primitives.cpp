// What it costs the host to create one primitive inside an open macro, as the symbol creators
// do (the host must not be what makes drawing slow).
#include <benchmark/benchmark.h>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/session.h"

namespace {

using plat::host::model;
using plat::host::resetHost;

// Starts a fresh host with a macro open; the model is emptied again when it grows large, so
// the measure stays that of a usual document.
class OpenMacro {
  public:
    OpenMacro(benchmark::State& state) : state_(state) { start(); }
    ~OpenMacro() { EndObj(); }
    void keepSmall() {
        if (model().objectCount() < 4'000'000) return;
        state_.PauseTiming();
        EndObj();
        start();
        state_.ResumeTiming();
    }

  private:
    void start() {
        resetHost();
        lbNewDocument(1, "");
        Macro(1);
    }
    benchmark::State& state_;
};

void BM_LineSeg(benchmark::State& state) {
    OpenMacro m(state);
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LineSeg(x, 0, x + 4.5, 2, 1));
        x += 0.001;
        m.keepSmall();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineSeg);

void BM_LineSegUnderTwoLocalSystems(benchmark::State& state) {
    OpenMacro m(state);
    Mtr(10, 5, 30, 2);
    Mtr(3, 1, 90, 0.5);
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LineSeg(x, 0, x + 4.5, 2, 1));
        x += 0.001;
        m.keepSmall();
    }
    DeleteMtr();
    DeleteMtr();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineSegUnderTwoLocalSystems);

void BM_Circle(benchmark::State& state) {
    OpenMacro m(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Circle(1, 2, 0.75, 1));
        m.keepSmall();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Circle);

void BM_ArcByAngle(benchmark::State& state) {
    OpenMacro m(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArcByAngle(0, 0, 4, 10, 100, -1, 1));
        m.keepSmall();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArcByAngle);

void BM_Text(benchmark::State& state) {
    OpenMacro m(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Text(1, 4, 0, 3.5, 1.0, 0, "VD1"));
        m.keepSmall();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Text);

}  // namespace
