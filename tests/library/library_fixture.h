#pragma once
// A library run state for one test, without the run: the exports bound from this test program,
// the arguments taken in (and checked) as the entry takes them, the first stages of a calculation
// run when asked for. Every test starts from a reset state.

#include <gtest/gtest.h>

#include "library/stages/callbacks.h"
#include "library/stages/library_state.h"
#include "library/stages/stage_pipeline.h"
#include "library/run/run_control.h"
#include "tests/support/library_run_args.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::testing {

class LibraryFixture : public ::testing::Test {
 protected:
  //! Takes the arguments in; fails the test when the checks refuse them.
  void Intake() {
    library::ResetLibraryState();
    ASSERT_TRUE(library::BindCallbacks());
    args_ = ToArguments(run);
    ASSERT_TRUE(library::ReadAndCheckParameters(args_)) << "errcode " << library::lib.p.errcode;
  }
  //! Intake, every stage's tables, and the stages of a calculation that come before `stage`.
  void RunStagesBefore(void (*stage)()) {
    Intake();
    library::AllocateAll();
    allocated_ = true;
    for (const library::PipelineStage& s : library::PipelineStages()) {
      if (s.compute == stage) return;
      s.compute();
    }
    FAIL() << "no such stage";
  }
  ~LibraryFixture() override {
    if (allocated_) library::DeallocateAll();
    library::ReleaseProgram();
    library::ResetLibraryState();
    Recorder::Instance().Clear();
  }

  LibraryRunArgs run;  //!< the window's start values; a test changes them before Intake
  library::LibraryParams& p = library::lib.p;

 private:
  ClhdeArguments args_{};
  bool allocated_ = false;
};

}  // namespace orbek::testing
