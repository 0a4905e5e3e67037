// The engine's run-log lines and the checkpoint of the fault flags, its debug-log lines with a value
// and the debug dumps.

#include "calc/stages/reporting.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/run/debug_dumps.h"
#include "platform/fp_check.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::calc {
namespace {

namespace fs = std::filesystem;
using testing::Recorder;

// A run-log line is written whatever flags are up; the checkpoint at the end of a step ends the
// calculation on the three faults, naming them, and lets the harmless flags pass.
TEST(StageEndCheckpoint, ThrowsOnTheFaultsAloneAfterTheLineIsWritten) {
  struct Case { int raised; const char* fault; };
  const Case cases[] = {{FE_DIVBYZERO, "division by zero"}, {FE_INVALID, "invalid operation"},
                        {FE_OVERFLOW, "overflow"},          {FE_INEXACT | FE_UNDERFLOW, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raised);
    Recorder::Instance().Clear();
    platform::ClearFpFaults();
    std::feraiseexcept(c.raised);
    Log("..part 2");
    EXPECT_EQ(Recorder::Instance().RunLog(), std::vector<std::string>{"..part 2"});
    if (c.fault) {
      try {
        TestFpFlagsAtStageEnd();
        ADD_FAILURE() << "no ComputeFault";
      } catch (const ComputeFault& e) {
        EXPECT_STREQ(e.what(), c.fault);
      }
    } else {
      EXPECT_NO_THROW(TestFpFlagsAtStageEnd());
    }
    platform::ClearFpFaults();
  }
}

TEST(RunDebugMessage, ValueUsesTenDigitsInGeneralNotation) {
  struct Case { long double value; const char* digits; };
  const Case cases[] = {
      {12.3456789012345L, "12.3456789"}, {200, "200"},           {1e12L, "1e+12"},
      {0.0001L, "0.0001"},                {0.00001L, "1e-05"},    {0.00123456789012L, "0.00123456789"},
      {9999999999.6L, "1e+10"},           {13560000, "13560000"}, {-0.0L, "-0"},
      {1234567890, "1234567890"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digits);
    Recorder::Instance().Clear();
    rundebugmessage("Rant = ", c.value);
    EXPECT_EQ(Recorder::Instance().DebugLines(), std::vector<std::string>{std::string("Rant = ") + c.digits});
  }
}

// Runs a test body in a fresh directory that becomes the current one, as the output folder does.
class InTemporaryDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("orbek-dumps-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  fs::path previous_, dir_;
};

// A field of a dump: the value right-aligned in 40 characters.
std::string Field(const std::string& text) { return std::string(40 - text.size(), ' ') + text; }

TEST_F(InTemporaryDirectory, DumpWritesRealPartsThenImaginaryParts) {
  StageArray array;
  array.Allocate(2, 3);
  array[0][0] = {1, 0.5};
  array[0][1] = {-2.5, 0};
  array[0][2] = {0.125, -3};
  array[1][0] = {100, 1024};
  array[1][1] = {-0.0625, 7};
  array[1][2] = {3, -1};
  ASSERT_EQ(DumpComplexMatrix("dump.txt", array, 2, 3, 30), 0);
  const std::string want = Field("1") + Field("-2.5") + Field("0.125") + Field("0.5") + Field("0") + Field("-3") +
                           "\r\n" + Field("100") + Field("-0.0625") + Field("3") + Field("1024") + Field("7") +
                           Field("-1") + "\r\n";
  EXPECT_EQ(Read("dump.txt"), want);
}

TEST_F(InTemporaryDirectory, DumpThatDoesNotOpenIsReportedAndTheOthersAreWritten) {
  engine.p = EngineParams{};
  engine.p.N = 1;
  engine.p.nk = 2;
  TotalFieldsState& f = engine.fields;
  for (StageArray* a : {&f.DBr, &f.DBphi, &f.DBz, &f.DEr, &f.DEphi, &f.DEz, &f.DJr, &f.DJphi, &f.DJz}) a->Allocate(2, 3);
  f.DEz[1][2] = {0.1L, -0.2L};
  fs::create_directory("dbg DBz.txt");  // a directory cannot be opened as a file

  ::testing::internal::CaptureStderr();
  WriteDebugDumps();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERROR in opening file for writing\n");

  EXPECT_TRUE(fs::is_regular_file("dbg.txt"));
  EXPECT_EQ(fs::file_size("dbg.txt"), 0u);
  for (const char* name : {"dbg DBr.txt", "dbg DBphi.txt", "dbg DEr.txt", "dbg DEphi.txt", "dbg DEz.txt", "dbg DJr.txt",
                           "dbg DJphi.txt", "dbg DJz.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fs::file_size(name), 2 * (6 * 40 + 2));
  }
  // Precision 30 shows the binary expansion of the extended 0.1.
  EXPECT_NE(Read("dbg DEz.txt").find("0.100000000000000000001355252716"), std::string::npos);
  for (StageArray* a : {&f.DBr, &f.DBphi, &f.DBz, &f.DEr, &f.DEphi, &f.DEz, &f.DJr, &f.DJphi, &f.DJz}) a->Free();
}

}  // namespace
}  // namespace orbek::calc
