#pragma once
// A library run state for a benchmark: the recording callbacks bound directly, not looked up among
// the program's exports, the window's arguments taken in, the tables allocated.

#include <benchmark/benchmark.h>

#include "library/stages/callbacks.h"
#include "library/stages/library_state.h"
#include "library/stages/stage_pipeline.h"
#include "library/run/run_control.h"
#include "tests/support/library_run_args.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::bench {

//! Takes the arguments in and allocates; false (and the benchmark skipped) when they are refused.
inline bool PrepareLibraryRun(benchmark::State& state, orbek::testing::LibraryRunArgs& run) {
  using orbek::library::lib;
  orbek::library::ResetLibraryState();
  lib.cb.countup = &::countup;
  lib.cb.countmin = &::countmin;
  lib.cb.programflow = &::programflow;
  lib.cb.programflowValue = &::programflow;
  lib.cb.debugmessage = &::debugmessage;
  lib.cb.debugmessageValue = &::debugmessage;
  static ClhdeArguments args;
  args = orbek::testing::ToArguments(run);
  if (!orbek::library::ReadAndCheckParameters(args)) {
    state.SkipWithError("the arguments were refused");
    return false;
  }
  orbek::library::AllocateAll();
  return true;
}

//! Frees what PrepareLibraryRun allocated.
inline void FinishLibraryRun() {
  orbek::library::DeallocateAll();
  orbek::library::ResetLibraryState();
}

}  // namespace orbek::bench
