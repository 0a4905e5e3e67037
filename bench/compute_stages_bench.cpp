// Time of one calculation (ComputeStages) over the stages of the pipeline, of the built-in engine
// and of the calculation library side by side: at the main window's start values (N = 49, 24 wave
// numbers; the library on its "s, t, fa" page) and on a fine grid (N = 199, 500 wave numbers). The
// arrays are allocated once, as a run does before its first calculation. The runs of both engines
// take the number of stage threads as their argument. Peak memory of a fine grid:
//   /usr/bin/time -v build/bench/orbek_bench --benchmark_filter=ComputeStagesOnAFineGrid/threads:1

#include <benchmark/benchmark.h>

#include "bench/library_bench_support.h"
#include "bench/stage_thread_counts.h"
#include "calc/stages/engine_state.h"
#include "calc/run/run_control.h"
#include "calc/stages/stage_pipeline.h"
#include "core/threads/stage_threads.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/uniform_run_args.h"

namespace {

void TimeComputeStages(benchmark::State& state, const orbek::testing::UniformRunArgs& args) {
  orbek::threads::SetStageThreads(static_cast<unsigned>(state.range(0)));
  orbek::testing::ReadUniformParameters(args);
  orbek::calc::DeriveRunSizes();
  orbek::calc::AllocateAll();
  for (auto _ : state) {
    orbek::calc::ComputeStages();
    orbek::testing::Recorder::Instance().Clear();  // the recorder keeps every callback
  }
  state.counters["errflags"] = orbek::calc::engine.p.errflags;
  state.counters["k points"] = orbek::calc::engine.p.nk + 1;
  orbek::calc::DeallocateAll();
  orbek::threads::SetStageThreads(0);
}

void ComputeStagesAtWindowDefaults(benchmark::State& state) { TimeComputeStages(state, {}); }
BENCHMARK(ComputeStagesAtWindowDefaults)->Apply(orbek::bench::StageThreadCounts)->Unit(benchmark::kMicrosecond);

void ComputeStagesOnAFineGrid(benchmark::State& state) {
  orbek::testing::UniformRunArgs args;
  args.N = 199;
  args.km0 = 5;
  args.dk = 1;
  args.kmx = 504;  // 499 intervals: 500 wave numbers
  TimeComputeStages(state, args);
}
BENCHMARK(ComputeStagesOnAFineGrid)->Apply(orbek::bench::StageThreadCounts)->Unit(benchmark::kMillisecond);

void TimeLibraryComputeStages(benchmark::State& state, orbek::testing::LibraryRunArgs args) {
  orbek::threads::SetStageThreads(static_cast<unsigned>(state.range(0)));
  if (!orbek::bench::PrepareLibraryRun(state, args)) return;
  for (auto _ : state) {
    orbek::library::ComputeStages();
    orbek::testing::Recorder::Instance().Clear();
  }
  state.counters["errflags"] = orbek::library::lib.p.errflags;
  state.counters["k points"] = orbek::library::lib.p.nk + 1;
  state.counters["exact k points"] = orbek::library::lib.grids.split + 1;
  orbek::bench::FinishLibraryRun();
  orbek::threads::SetStageThreads(0);
}

void LibraryComputeStagesAtWindowDefaults(benchmark::State& state) { TimeLibraryComputeStages(state, {}); }
BENCHMARK(LibraryComputeStagesAtWindowDefaults)
    ->Apply(orbek::bench::StageThreadCounts)
    ->Unit(benchmark::kMillisecond);

void LibraryComputeStagesOnAFineGrid(benchmark::State& state) {
  orbek::testing::LibraryRunArgs args;
  args.N = 199;
  args.km0 = 5;
  args.dk = 1;
  args.kmx = 504;  // 499 intervals: 500 wave numbers
  TimeLibraryComputeStages(state, args);
}
BENCHMARK(LibraryComputeStagesOnAFineGrid)->Apply(orbek::bench::StageThreadCounts)->Unit(benchmark::kMillisecond);

}  // namespace
