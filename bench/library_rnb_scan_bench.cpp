// The calculation library's outputs with "RnB.csv" over a 20-point density scan (1e12 to 2.9e12
// cm^-3 in steps of 1e11) at the main window's "s, t, fa" defaults: 20 calculations and the file,
// beside the built-in engine's RnBDensityScan, on as many stage threads as its argument says.
//   build/bench/orbek_bench --benchmark_filter=RnBDensityScan

#include <benchmark/benchmark.h>

#include "bench/library_bench_support.h"
#include "bench/stage_thread_counts.h"
#include "core/threads/stage_threads.h"
#include "library/output/dispatcher.h"
#include "tests/support/temporary_folder.h"

namespace {

void LibraryRnBDensityScan(benchmark::State& state) {
  const orbek::testing::TemporaryCurrentFolder folder;
  orbek::testing::LibraryRunArgs run;
  run.outflags = 0x10;  // RnB
  run.dno = 1e11;
  run.nox = 2.9e12;
  orbek::threads::SetStageThreads(static_cast<unsigned>(state.range(0)));
  if (orbek::bench::PrepareLibraryRun(state, run)) {
    for (auto _ : state) {
      orbek::library::ProduceOutputs();
      orbek::testing::Recorder::Instance().Clear();  // the recording callbacks keep every line
    }
    if (orbek::library::lib.p.errflags != 0) state.SkipWithError("the run reported an error");
    state.counters["points"] = 20;
    orbek::bench::FinishLibraryRun();
  }
  orbek::threads::SetStageThreads(0);
}
BENCHMARK(LibraryRnBDensityScan)->Apply(orbek::bench::StageThreadCounts)->Unit(benchmark::kMillisecond);

}  // namespace
