// One complete calculation (ComputeStages) of the built-in engine: at the main window's defaults
// (N = 49, 24 wave numbers) and on a fine grid (N = 199, 500 wave numbers). The arrays are
// allocated once outside the timed loop, as a run does.
//   build/bench/orbek_bench --benchmark_filter=ComputeStages
//   /usr/bin/time -v build/bench/orbek_bench --benchmark_filter=ComputeStagesFine  (peak memory)

#include <benchmark/benchmark.h>

#include "calc/engine_state.h"
#include "calc/run_control.h"
#include "tests/calc/wave_run.h"
#include "tests/support/recording_callbacks.h"

namespace {

using orbek::testing::WaveInputs;
using orbek::testing::WaveRun;

void RunComputeStages(benchmark::State& state, const WaveInputs& in) {
  WaveRun run(in);
  if (run.errflags != 0) {
    state.SkipWithError("the calculation faulted");
    return;
  }
  for (auto _ : state) {
    orbek::calc::ComputeStages();
    orbek::testing::Recorder::Instance().Clear();  // the recording callbacks keep every line
  }
  state.counters["radial points"] = static_cast<double>(static_cast<int>(in.N) + 1);
  state.counters["k points"] = orbek::calc::engine.p.nk + 1;
}

void BM_ComputeStagesWindowDefaults(benchmark::State& state) { RunComputeStages(state, WaveInputs{}); }

void BM_ComputeStagesFine(benchmark::State& state) {
  WaveInputs in;
  in.N = 199;
  in.km0 = 5;
  in.kmx = 504;
  in.dk = 1;  // 499 intervals: 500 wave numbers
  RunComputeStages(state, in);
}

BENCHMARK(BM_ComputeStagesWindowDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeStagesFine)->Unit(benchmark::kMillisecond);

}  // namespace
