#pragma once
// Test support of the output side: a run in a fresh temporary folder (the result files are opened
// relative to the current directory, as the launch makes the output folder current) and the readers
// of the written files.

#include <gtest/gtest.h>

#include <optional>

#include "calc/stages/engine_state.h"
#include "calc/output/dispatcher.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/result_file_reader.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/uniform_run_args.h"

namespace orbek::testing {

//! Runs every test in its own empty current directory, with no cancel and no injected calculation.
class OutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace();
    Recorder::Instance().Clear();
    ConstThCancel = 0;
    calc::engine.hooks = {};
    calc::outputHooks = {};
  }
  void TearDown() override {
    ConstThCancel = 0;
    calc::engine.hooks = {};
    calc::outputHooks = {};
    folder_.reset();
  }

  std::optional<TemporaryCurrentFolder> folder_;
};

}  // namespace orbek::testing
