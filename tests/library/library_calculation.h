#pragma once
// One complete calculation of the library for the physics tests: the window's inputs (changed per
// test) through the intake and the checks, the allocation and ComputeStages at no0, Bo0, without
// the outputs. The tables stay in the run state for the test to read while the calculation lives.

#include <gtest/gtest.h>

#include "library/output/auto_k_range.h"
#include "library/stages/library_state.h"
#include "library/stages/stage_pipeline.h"
#include "library/run/run_control.h"
#include "tests/support/library_run_args.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::testing {

class LibraryCalculation {
 public:
  explicit LibraryCalculation(LibraryRunArgs& in) {
    library::ResetLibraryState();
    EXPECT_TRUE(library::BindCallbacks());
    args_ = ToArguments(in);
    library::StartBanner();
    if (!library::ReadAndCheckParameters(args_)) {
      errflags = library::lib.p.errflags;
      return;
    }
    library::AllocateAll();
    allocated_ = true;
    library::AutoKRange();
    library::ComputeStages();
    errflags = library::lib.p.errflags;
  }
  ~LibraryCalculation() {
    if (allocated_) library::DeallocateAll();
    library::ReleaseProgram();
    Recorder::Instance().Clear();
  }
  LibraryCalculation(const LibraryCalculation&) = delete;
  LibraryCalculation& operator=(const LibraryCalculation&) = delete;

  unsigned errflags = 0;

 private:
  ClhdeArguments args_{};
  bool allocated_ = false;
};

}  // namespace orbek::testing
