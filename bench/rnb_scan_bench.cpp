// A whole run of the built-in engine with "RnB.csv" over a 20-point density scan (1e12 to 2.9e12
// cm^-3 in steps of 1e11) at the main window's other defaults: 20 calculations and the file, on the
// number of stage threads of the argument.
//   build/bench/orbek_bench --benchmark_filter=RnBDensityScan

#include <benchmark/benchmark.h>

#include "bench/stage_thread_counts.h"
#include "core/threads/stage_threads.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/uniform_run_args.h"

namespace {

void RnBDensityScan(benchmark::State& state) {
  orbek::threads::SetStageThreads(static_cast<unsigned>(state.range(0)));
  const orbek::testing::TemporaryCurrentFolder folder;
  orbek::testing::UniformRunArgs args;
  args.outflags = 0x10;  // RnB
  args.dno = 1e11L;
  args.nox = 2.9e12L;
  unsigned errflags = 0;
  for (auto _ : state) {
    errflags |= orbek::testing::RunUniform(args);
    orbek::testing::Recorder::Instance().Clear();  // the recording callbacks keep every line
  }
  if (errflags != 0) state.SkipWithError("the run reported an error");
  state.counters["points"] = 20;
  orbek::threads::SetStageThreads(0);
}
BENCHMARK(RnBDensityScan)->Apply(orbek::bench::StageThreadCounts)->Unit(benchmark::kMillisecond);

}  // namespace
