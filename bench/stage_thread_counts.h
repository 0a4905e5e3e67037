#pragma once
// The stage-thread counts that the benchmarks of both engines run on, as their argument.

#include <benchmark/benchmark.h>

namespace orbek::bench {

//! One, two, four and eight stage threads, the argument named "threads".
inline void StageThreadCounts(benchmark::internal::Benchmark* b) {
  b->ArgName("threads")->Arg(1)->Arg(2)->Arg(4)->Arg(8);
}

}  // namespace orbek::bench
