// Appending to a log memo that already holds 10 to 100,000 lines: a day of scans fills the run
// and debug logs, and each line the engine sends must cost the same however long the log is.
// Each iteration appends 100 lines and lets the window process the events they cause (layout,
// scrolling); the log goes back to its starting length between iterations, untimed.
//   QT_QPA_PLATFORM=offscreen build/bench/orbek_gui_bench --benchmark_filter=MemoAppend

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <string>
#include <vector>

#include "bench/gui/bench_application.h"
#include "platform/controls.h"

namespace {

using orbek::bench::Application;

void MemoAppend(benchmark::State& state) {
  Application();
  constexpr int kBatch = 100;
  const auto length = static_cast<std::size_t>(state.range(0));
  std::vector<std::string> start;
  start.reserve(length);
  for (std::size_t i = 0; i < length; ++i) start.push_back("Rant = " + std::to_string(0.25 + 1e-6 * i));
  orbek::platform::Memo memo;
  memo.resize(400, 300);
  memo.show();
  memo.setLines(start);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) memo.addLine("no = 1000000000000   Bo = 200");
    QCoreApplication::processEvents();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    memo.setLines(start);
    QCoreApplication::processEvents();
  }
  state.counters["per_line"] =
      benchmark::Counter(kBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(MemoAppend)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
