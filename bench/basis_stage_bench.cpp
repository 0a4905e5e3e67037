// Time of the built-in engine's basis stage alone (ComputeBasisStage: the Bessel functions of the three
// solutions at every radius and wave number, and the fields formed from them) on one stage thread,
// at the main window's start values (m = 1) and at a high azimuthal mode number (m = 20), whose
// orders the large-argument expansion does not reach at the first radii above |z| = 11. The stages
// before it run once; the loop repeats the basis stage alone.
//   build/bench/orbek_bench --benchmark_filter=BasisStage

#include <benchmark/benchmark.h>

#include <cstring>

#include "calc/run/run_control.h"
#include "calc/stages/basis.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/stage_pipeline.h"
#include "core/threads/stage_threads.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/uniform_run_args.h"

namespace {

void TimeBasisStage(benchmark::State& state, orbek::testing::UniformRunArgs args) {
  args.m = static_cast<long double>(state.range(0));
  orbek::threads::SetStageThreads(1);
  orbek::testing::ReadUniformParameters(args);
  orbek::calc::DeriveRunSizes();
  orbek::calc::AllocateAll();
  for (const orbek::calc::PipelineStage& stage : orbek::calc::PipelineStages()) {
    if (std::strcmp(stage.name, "basis functions") == 0) break;
    stage.compute();
  }
  for (auto _ : state) {
    orbek::calc::ComputeBasisStage();
    orbek::testing::Recorder::Instance().Clear();  // the recorder keeps every callback
  }
  state.counters["errflags"] = orbek::calc::engine.p.errflags;
  orbek::calc::DeallocateAll();
  orbek::threads::SetStageThreads(0);
}

// N = 49, 24 wave numbers from 5 to 50 m^-1.
void BasisStageAtWindowDefaults(benchmark::State& state) { TimeBasisStage(state, {}); }
BENCHMARK(BasisStageAtWindowDefaults)->ArgName("m")->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

// N = 199, 500 wave numbers from 5 to 504 m^-1.
void BasisStageOnAFineGrid(benchmark::State& state) {
  orbek::testing::UniformRunArgs args;
  args.N = 199;
  args.km0 = 5;
  args.dk = 1;
  args.kmx = 504;
  TimeBasisStage(state, args);
}
BENCHMARK(BasisStageOnAFineGrid)->ArgName("m")->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
