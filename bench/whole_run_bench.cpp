// A whole run of each engine's entry for one calculation on a fine grid (N = 199, 501 wave numbers,
// "Pr.csv" alone), as one press of Calculate runs it: the allocation of the stage tables, the
// calculation, the file and the release. The built-in engine takes the number of stage threads as
// its argument; the calculation library, loaded from Trivane.so and unloaded after the call as the
// window does, uses the processors it may run on, so that the argument limits the calling thread to
// that many of them.
//   build/bench/orbek_bench --benchmark_filter=WholeRun

#include <benchmark/benchmark.h>
#include <sched.h>

#include "bench/stage_thread_counts.h"
#include "core/run/outflags.h"
#include "core/threads/stage_threads.h"
#include "platform/export_names.h"
#include "platform/module.h"
#include "tests/support/library_run_args.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/uniform_run_args.h"

namespace {

// 500 intervals of 1 m^-1 from 5 m^-1: 501 wave numbers.
template <typename Args>
Args OnAFineGrid() {
  Args args;
  args.N = 199;
  args.km0 = 5;
  args.dk = 1;
  args.kmx = 505;
  args.outflags = orbek::run::RPr;
  return args;
}

void WholeRunOfTheBuiltInEngine(benchmark::State& state) {
  orbek::threads::SetStageThreads(static_cast<unsigned>(state.range(0)));
  const orbek::testing::TemporaryCurrentFolder folder;
  const auto args = OnAFineGrid<orbek::testing::UniformRunArgs>();
  unsigned errflags = 0;
  for (auto _ : state) {
    errflags |= orbek::testing::RunUniform(args);
    orbek::testing::Recorder::Instance().Clear();  // the recording callbacks keep every line
  }
  if (errflags != 0) state.SkipWithError("the run reported an error");
  orbek::threads::SetStageThreads(0);
}
BENCHMARK(WholeRunOfTheBuiltInEngine)->Apply(orbek::bench::StageThreadCounts)->Unit(benchmark::kMillisecond);

// Limits the calling thread to the first `count` of the processors it may run on while it lives.
class ProcessorLimit {
 public:
  explicit ProcessorLimit(unsigned count) {
    CPU_ZERO(&previous_);
    sched_getaffinity(0, sizeof previous_, &previous_);
    cpu_set_t limited;
    CPU_ZERO(&limited);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&limited) < static_cast<int>(count); ++cpu)
      if (CPU_ISSET(cpu, &previous_)) CPU_SET(cpu, &limited);
    sched_setaffinity(0, sizeof limited, &limited);
  }
  ~ProcessorLimit() { sched_setaffinity(0, sizeof previous_, &previous_); }
  ProcessorLimit(const ProcessorLimit&) = delete;
  ProcessorLimit& operator=(const ProcessorLimit&) = delete;

 private:
  cpu_set_t previous_;
};

// One load of the library, its run and the unload, through the window's own loader; the library's
// errflags, all ones when it did not load.
unsigned RunLoadedLibrary(orbek::testing::LibraryRunArgs& args) {
  const orbek::platform::Module library(TRIVANE_PATH);
  const auto entry = reinterpret_cast<decltype(&clhde)>(library.Symbol(orbek::platform::kClhdeName.mangled));
  return entry ? orbek::testing::CallClhde(entry, args) : ~0u;
}

void WholeRunOfTheLibrary(benchmark::State& state) {
  const ProcessorLimit limit(static_cast<unsigned>(state.range(0)));
  const orbek::testing::TemporaryCurrentFolder folder;
  auto args = OnAFineGrid<orbek::testing::LibraryRunArgs>();
  unsigned errflags = 0;
  for (auto _ : state) {
    errflags |= RunLoadedLibrary(args);
    orbek::testing::Recorder::Instance().Clear();
  }
  if (errflags != 0) state.SkipWithError("the run reported an error");
}
BENCHMARK(WholeRunOfTheLibrary)->Apply(orbek::bench::StageThreadCounts)->Unit(benchmark::kMillisecond);

}  // namespace
