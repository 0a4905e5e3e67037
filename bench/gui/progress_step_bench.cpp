// Stepping the window's progress bar as an engine does, hundreds of times per calculation, with
// the bar shown: each step must cost far less than the engine's work between two steps, or the
// window falls behind the run. Each iteration makes 1000 steps and lets the window process the
// events they cause (the paint).
//   QT_QPA_PLATFORM=xcb build/bench/orbek_gui_bench --benchmark_filter=ProgressStep   (under Xvfb)

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/gui/bench_application.h"
#include "platform/controls.h"

namespace {

void ProgressStep(benchmark::State& state) {
  orbek::bench::Application();
  constexpr int kSteps = 1000;
  orbek::platform::ProgressBar bar;
  bar.resize(400, 20);
  bar.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    for (int i = 0; i < kSteps; ++i) bar.stepIt();
    QCoreApplication::processEvents();
  }
  state.counters["per_step"] =
      benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ProgressStep)->Unit(benchmark::kMicrosecond);

}  // namespace
