// The calculation library's radial solve of one k point ("solving differential equations.." up to
// the field components): the exact equations (two solutions, k = 15 m^-1) and the asymptotic one
// (k = 45 m^-1) on the main window's "s, t, fa" plasma, at its N = 49 and at N = 199, with the
// right-hand-side evaluations per k (those of CVODE's difference-quotient Jacobian included).
//   build/bench/orbek_bench --benchmark_filter=LibrarySolve

#include <benchmark/benchmark.h>

#include "bench/library_bench_support.h"
#include "library/stages/solving.h"

namespace {

using orbek::library::lib;

long gRhsEvaluations = 0;
void CountRhs(double, double, double*, int) { ++gRhsEvaluations; }

void LibrarySolve(benchmark::State& state, double k, int N) {
  orbek::testing::LibraryRunArgs run;
  run.N = N;
  run.km0 = run.kmx = k;  // one k point
  if (!orbek::bench::PrepareLibraryRun(state, run)) return;
  for (const orbek::library::PipelineStage& stage : orbek::library::PipelineStages()) {
    if (stage.compute == orbek::library::SolveDifferentialEquations) break;
    stage.compute();
  }
  lib.hooks.afterRhs = CountRhs;
  gRhsEvaluations = 0;
  for (auto _ : state) {
    orbek::library::SolveAllK();
    orbek::testing::Recorder::Instance().Clear();  // the recorder keeps every callback
  }
  state.counters["rhs evaluations per k"] = static_cast<double>(gRhsEvaluations) / state.iterations();
  state.counters["exact"] = lib.grids.split == 0;
  if (lib.p.errflags != 0) state.SkipWithError("the solver failed");
  lib.hooks = {};
  orbek::bench::FinishLibraryRun();
}

BENCHMARK_CAPTURE(LibrarySolve, ExactAtWindowDefaults, 15.0, 49)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LibrarySolve, ExactAtN199, 15.0, 199)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LibrarySolve, AsymptoticAtWindowDefaults, 45.0, 49)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LibrarySolve, AsymptoticAtN199, 45.0, 199)->Unit(benchmark::kMillisecond);

}  // namespace
