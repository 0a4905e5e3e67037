// Time of one calculation (ComputeStages) at the main window's start values, over the stages of
// the pipeline. The arrays are allocated once, as a run does before its first calculation.

#include <benchmark/benchmark.h>

#include "calc/engine_state.h"
#include "calc/run_control.h"
#include "calc/stage_pipeline.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/uniform_run_args.h"

namespace {

void ComputeStagesAtWindowDefaults(benchmark::State& state) {
  const orbek::testing::UniformRunArgs args;
  orbek::testing::ReadUniformParameters(args);
  orbek::calc::DeriveRunSizes();
  orbek::calc::AllocateAll();
  for (auto _ : state) {
    orbek::calc::ComputeStages();
    orbek::testing::Recorder::Instance().Clear();  // the recorder keeps every callback
  }
  state.counters["errflags"] = orbek::calc::engine.p.errflags;
  orbek::calc::DeallocateAll();
}
BENCHMARK(ComputeStagesAtWindowDefaults)->Unit(benchmark::kMicrosecond);

}  // namespace
