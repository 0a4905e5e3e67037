#pragma once
// Whole library runs with the fake calculation in place of ComputeStages, each in a fresh current
// directory: N = 2 (radii 0.25, 0.5, 0.75 from the fake), k = 5, 7, 9, 11 (nk = 3), z = 0, 0.01,
// 0.02 (nz = 2), the window's other start values.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/stages/library_state.h"
#include "library/run/run_control.h"
#include "tests/library/fake_library_calculation.h"
#include "tests/support/library_run_args.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/result_file_reader.h"
#include "tests/support/temporary_folder.h"

namespace orbek::testing {

class LibraryOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace();
    Recorder::Instance().Clear();
    FakeLibraryCalculation::Instance().Reset();
    library::lib.hooks = {};
    library::lib.hooks.computeStages = FakeLibraryCalculation::Run;
    run = LibraryRunArgs{};
    run.N = 2;
    run.kmx = 11;
    run.z0 = 0;
    run.zx = 0.02;
  }
  void TearDown() override {
    library::lib.hooks = {};
    library::ResetLibraryState();
    folder_.reset();
  }
  //! Runs the library with the arguments; \return errflags.
  unsigned Run() {
    Recorder::Instance().Clear();
    const ClhdeArguments args = ToArguments(run);
    return library::RunLibrary(args);
  }
  FakeLibraryCalculation& fake() { return FakeLibraryCalculation::Instance(); }
  const std::vector<LibraryPoint>& Calls() { return fake().calls; }
  //! The last n lines of the run log.
  std::vector<std::string> Tail(std::size_t n) {
    const auto log = Recorder::Instance().RunLog();
    return {log.end() - static_cast<std::ptrdiff_t>(n), log.end()};
  }

  LibraryRunArgs run;
  std::optional<TemporaryCurrentFolder> folder_;
};

}  // namespace orbek::testing
