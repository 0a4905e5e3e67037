// Exit paths of a run: every run, however it stops, ends with one end banner, the progress bar at
// its minimum and the end-of-run notification as the very last callback, with every array freed.

#include "calc/run/run_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "calc/stages/stage_pipeline.h"
#include "core/numerics/extended_complex.h"
#include "platform/fp_check.h"
#include "core/run/log_texts.h"
#include "tests/support/distinct_arguments.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/result_file_reader.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/uniform_run_args.h"

namespace orbek::calc {
namespace {

using testing::Call;
using testing::Recorder;
using testing::UniformRunArgs;
using Lines = std::vector<std::string>;

const Lines kStart = {"--", "BE", "--", "reading parameters...", ".ion"};
const Lines kOwnStageLines = {".constants", ".collision rates", ".discrete variables"};
const Lines kAllDone = {"---------", "all done!"};
const Lines kComputeError = {"------", "ERROR!",
                             "Error encountered while computing. May be caused by inappropriate input values"};

// The outputs of the runs below: the (r,zp) maps with none of their files selected, so that a run
// makes the single calculation at the start values and writes no file.
UniformRunArgs OneCalculationArgs() {
  UniformRunArgs args;
  args.outflags = 0x04;
  return args;
}
const Lines kDispatch = {"determining output types..."};

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---- faults and a cancel injected through the engine's hooks ----
std::size_t gStage = 0;
void (*gAction)() = nullptr;
void AfterStage(std::size_t stage) {
  if (stage == gStage) gAction();
}

void DivideByZero() {
  volatile long double zero = 0;
  volatile long double x = 1 / zero;
  (void)x;
}
// The textbook quotient gives NaN for a zero divisor and raises the invalid-operation flag itself,
// which the fault test reads even when the quotient is never used.
void ComplexDivisionByZero() {
  volatile long double zero = 0;
  (void)(Complex(1, 2) / Complex(zero, zero));
}
void LogOfZero() {
  volatile double zero = 0;
  volatile double x = std::log(zero);
  (void)x;
}
void ExpOverflow() {
  volatile double big = 1000;
  volatile double x = std::exp(big);
  (void)x;
}
void RootOfNegative() {
  volatile double minusOne = -1;
  volatile double x = std::sqrt(minusOne);
  (void)x;
}
void Throw() { throw std::runtime_error("stage failed"); }
void Cancel() { ConstThCancel = 1; }

class RunControl : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Instance().Clear();
    ConstThCancel = 0;
    engine.hooks = {};
  }
  void TearDown() override {
    ConstThCancel = 0;
    engine.hooks = {};
  }

  // The runs write their result files ("tS-Pk.csv") here.
  testing::TemporaryCurrentFolder folder_;

  // The run-log lines of the allocate and free drivers of the pipeline, for the arguments' sizes.
  static Lines DriverLines(void (*drivers)()) {
    Recorder::Instance().Clear();
    drivers();
    Lines lines = Recorder::Instance().RunLog();
    Recorder::Instance().Clear();
    return lines;
  }

  // Every run ends so: the banner lines, the progress bar to its minimum, RsetBTN last.
  static void ExpectEndOfRun() {
    const auto events = Recorder::Instance().Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.back().call, Call::RsetBTN);
    EXPECT_EQ(events[events.size() - 2].call, Call::CountMin);
    int resets = 0;
    for (const auto& e : events) resets += e.call == Call::RsetBTN;
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(engine.grids.r_v.allocated());
    EXPECT_FALSE(engine.grids.k_v.allocated());
  }
};

TEST_F(RunControl, NoOutputRequestedStopsAfterTheIntake) {
  UniformRunArgs args;
  args.outflags = 0;
  EXPECT_EQ(testing::RunUniform(args), ERR_NO_OUTPUT);
  EXPECT_EQ(engine.p.errcode, NO_OUTPUT_REQUESTED);
  // The whole callback sequence: no "checking inputs...", nothing allocated.
  const std::vector<testing::Event> want = {
      {Call::ProgramFlow, "--"},
      {Call::ProgramFlow, "BE"},
      {Call::ProgramFlow, "--"},
      {Call::CountMin, ""},
      {Call::CountUp, ""},
      {Call::ProgramFlow, "reading parameters..."},
      {Call::CountUp, ""},
      {Call::ProgramFlow, ".ion"},
      {Call::CountUp, ""},
      {Call::RunStart, ""},
      {Call::RunDebugMessage, "t"},
      {Call::ProgramFlow, "------"},
      {Call::ProgramFlow, "ERROR!"},
      {Call::ProgramFlow, "No output file requested"},
      {Call::CountMin, ""},
      {Call::RsetBTN, ""},
  };
  const auto got = Recorder::Instance().Events();
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].call, want[i].call);
    EXPECT_EQ(got[i].text, want[i].text);
  }
}

TEST_F(RunControl, StoppedRunsLogTheirMessageAndAllocateNothing) {
  struct StopCase {
    const char* name;
    void (*change)(UniformRunArgs&);
    unsigned errflags;
    const char* reason;  // the line that names the refused input; none when the checks did not run
    const char* message;
  };
  const StopCase cases[] = {
      {"fileout empty", [](UniformRunArgs& r) { r.fileout = ""; }, ERR_INPUT,
       "the output file name refused: it must not be empty", "Blank output filename"},
      {"fileout into a subfolder", [](UniformRunArgs& r) { r.fileout = "no folder/t"; }, ERR_INPUT,
       "the output file name refused: it must hold no '/' and no NUL character, as the files it names are in the "
       "output folder",
       "Blank output filename"},
      {"ion of one character", [](UniformRunArgs& r) { r.ion = "A"; }, ERR_INPUT,
       "ion \"A\" refused: the ion must be one of H2, He, Ne, Ar, N2", "Invalid ion"},
      {"unknown ion", [](UniformRunArgs& r) { r.ion = "Xe"; }, ERR_INPUT,
       "ion \"Xe\" refused: the ion must be one of H2, He, Ne, Ar, N2", "Invalid ion"},
      {"ant = 7", [](UniformRunArgs& r) { r.ant = 7; }, ERR_INPUT,
       "antenna type = 7 refused: the antenna type must be one of the seven of the list (0 to 6)",
       "Some inputs are zero and/or negative"},
      {"dk = 0", [](UniformRunArgs& r) { r.dk = 0; }, ERR_INPUT, "dk = 0 refused: dk must be above 0",
       "Some inputs are zero and/or negative"},
      {"BErp with rp = 0", [](UniformRunArgs& r) { r.outflags = 0x08; r.rp = 0; }, ERR_INPUT,
       "rp = 0, a = 0.05 refused: the z line of the (rp,z) maps needs 0 < rp <= a", "Input rp not in the proper range"},
      {"z0 > zx", [](UniformRunArgs& r) { r.z0 = 1; }, ERR_INPUT,
       "z0 = 1, zx = 0.63 refused: the axial range must not end below its start", "Improper z0 and/or zx range"},
      // The ion intake records its code; the output test that follows replaces it.
      {"unknown ion, no output", [](UniformRunArgs& r) { r.ion = "Xe"; r.outflags = 0; },
       ERR_INPUT | ERR_NO_OUTPUT, nullptr, "No output file requested"},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    UniformRunArgs args;
    c.change(args);
    EXPECT_EQ(testing::RunUniform(args), c.errflags);
    const Lines tail = c.reason ? Lines{"checking inputs...", c.reason} : Lines{};
    EXPECT_EQ(Recorder::Instance().RunLog(), (kStart + tail + Lines{"------", "ERROR!", c.message}));
    ExpectEndOfRun();
  }
}

// A stub that is a path would put the files elsewhere: the run into the parent folder, an absolute
// one anywhere. The run is refused before it computes, and nothing is written in either place.
TEST_F(RunControl, AStubThatIsNoNameWritesNothingOutsideTheFolder) {
  const std::filesystem::path out = folder_.EnterSubfolder("out");
  const std::string stubs[] = {"../escape_", (folder_.path() / "escape_").string(), "../out/escape_"};
  for (const std::string& stub : stubs) {
    SCOPED_TRACE(stub);
    SetUp();
    UniformRunArgs args;
    args.fileout = stub;
    args.outflags = 0x01 | 0x20 | 0x10;  // S-Pk with Skj, and RnB
    EXPECT_EQ(testing::RunUniform(args), ERR_INPUT);
    EXPECT_EQ(engine.p.errcode, BLANK_FILENAME);
    ExpectEndOfRun();
    EXPECT_TRUE(folder_.HoldsOnlyEmpty(out)) << "nothing written";
  }
}

// The bounded cavity takes the k range of every point from its own rule: an input kmx beyond any
// count, which the checks do not bound there, must neither fault the run nor keep it from its
// banner and button reset.
TEST_F(RunControl, AutomaticWithAHugeInputKmxRunsToItsBanner) {
  for (const long double kmx : {1e30L, 1e4000L}) {
    SCOPED_TRACE(static_cast<double>(kmx));
    SetUp();
    UniformRunArgs args = OneCalculationArgs();
    args.Automatic = true;
    args.km0 = args.dk = 3.141592653589793L;
    args.kmx = kmx;
    EXPECT_EQ(testing::RunUniform(args), 0u);
    EXPECT_EQ(Recorder::Instance().RunLog().back(), "all done!");
    EXPECT_EQ(engine.p.nkAlloc, 17);  // the automatic range of (1e12, 200) in a 1 m cavity
    ExpectEndOfRun();
  }
}

// The calculation stops at the stage that faulted, and its failure line names the stage, the scan
// point and the fault (or the exception's message) before the arrays are freed.
TEST_F(RunControl, FaultInAStageEndsTheCalculationThere) {
  struct FaultCase {
    const char* name;
    void (*fault)();
    const char* reason;
  };
  const FaultCase faults[] = {{"long-double division by zero", DivideByZero, "division by zero"},
                              {"complex division by zero", ComplexDivisionByZero, "invalid operation"},
                              {"log(0)", LogOfZero, "division by zero"},
                              {"exp overflow", ExpOverflow, "overflow"},
                              {"sqrt(-1)", RootOfNegative, "invalid operation"},
                              {"exception", Throw, "stage failed"}};
  const char* stageNames[] = {"constants", "collision rates", "discrete variables"};
  UniformRunArgs args = OneCalculationArgs();
  testing::RunUniform(args);  // sizes the drivers' lines
  const Lines allocate = DriverLines(AllocateAll);
  const Lines free = DriverLines(DeallocateAll);
  for (const FaultCase& f : faults) {
    for (std::size_t stage = 0; stage < kOwnStageLines.size(); ++stage) {
      SCOPED_TRACE(std::string(f.name) + " after stage " + std::to_string(stage));
      SetUp();
      gStage = stage;
      gAction = f.fault;
      engine.hooks.afterStage = AfterStage;
      EXPECT_EQ(testing::RunUniform(args), ERR_COMPUTE);
      EXPECT_EQ(engine.p.errcode, COMPUTE_ERROR);
      const Lines stages(kOwnStageLines.begin(), kOwnStageLines.begin() + stage + 1);
      const std::string failure = "ERROR! " + std::string(stageNames[stage]) + " at no = 1e+12, Bo = 200 failed: " + f.reason;
      EXPECT_EQ(Recorder::Instance().RunLog(), kStart + Lines{"checking inputs..."} + allocate + kDispatch +
                                                   Lines{"computing..."} + stages + Lines{failure} + free + kComputeError);
      ExpectEndOfRun();
      EXPECT_FALSE(platform::FpFaultRaised());
    }
  }
}

// Inputs that the checks admit and the calculation cannot compute: each faulted calculation has the
// failure line of the stage or step that faulted, at its scan point, with the fault, before the
// banner; the run goes on with the next point.
TEST_F(RunControl, AComputationFaultNamesItsStageScanPointAndFault) {
  struct Case {
    const char* name;
    void (*change)(UniformRunArgs&);
    Lines failures;
    const char* rnb;  // the RnB file, when the case writes one
  };
  const Case cases[] = {
      // (n + 30)! of the Bessel series of order m + 1 = 151 exceeds the double range.
      {"m = 150", [](UniformRunArgs& r) { r.m = 150; },
       {"ERROR! basis functions at no = 1e+12, Bo = 200 failed: invalid operation, overflow"}, nullptr},
      {"fo = 1e-300", [](UniformRunArgs& r) { r.fo = 1e-300L; },
       {"ERROR! dielectric functions at no = 1e+12, Bo = 200 failed: overflow"}, nullptr},
      {"c = 1e308", [](UniformRunArgs& r) { r.c = 1e308L; },
       {"ERROR! geometric functions at no = 1e+12, Bo = 200 failed: invalid operation, overflow"}, nullptr},
      // The faulted point's loading resistance is written as "nan", the table kept rectangular.
      {"fo = 1e308 with RnB", [](UniformRunArgs& r) { r.fo = 1e308L; r.outflags = 0x10; },
       {"ERROR! dielectric functions at no = 1e+12, Bo = 200 failed: invalid operation, overflow"},
       "0,200,\r\n1000000000000,nan,\r\n"},
      {"Tea = 4.9e-324 with Pz", [](UniformRunArgs& r) { r.Tea = 4.9e-324L; r.outflags = 0x80; },
       {"ERROR! axial power at no = 1e+12, Bo = 200 failed: invalid operation, division by zero"}, nullptr},
      // The formula divides as complex numbers: 5/(0 + 0i) is 0/0 in the textbook quotient.
      {"formula (k)/(0)", [](UniformRunArgs& r) { r.KphiOn = 1; r.KphiFormula = "(k)/(0)\n"; },
       {"ERROR! total fields at no = 1e+12, Bo = 200 failed: invalid operation in the user antenna formula at k = 5"}, nullptr},
      {"m = 150 over a field scan", [](UniformRunArgs& r) { r.m = 150; r.dBo = 100; r.Box = 300; r.outflags = 0x10; },
       {"ERROR! basis functions at no = 1e+12, Bo = 200 failed: invalid operation, overflow",
        "ERROR! basis functions at no = 1e+12, Bo = 300 failed: invalid operation, overflow"},
       "0,200,300,\r\n1000000000000,nan,nan,\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    UniformRunArgs args = OneCalculationArgs();
    c.change(args);
    EXPECT_EQ(testing::RunUniform(args), ERR_COMPUTE);
    const Lines log = Recorder::Instance().RunLog();
    Lines failures;
    std::copy_if(log.begin(), log.end(), std::back_inserter(failures),
                 [](const std::string& l) { return l.find(run::FAILED_MARK) != std::string::npos; });
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(Lines(log.end() - 3, log.end()), kComputeError);
    if (c.rnb) {
      EXPECT_EQ(testing::FileBytes("tRnB.csv"), c.rnb);
    }
    ExpectEndOfRun();
  }
}

TEST_F(RunControl, CancelAfterAStageRunsNoLaterStageAndSaysSoBeforeAllDone) {
  UniformRunArgs args = OneCalculationArgs();
  args.zpflags[0] = 1;  // W(r,zp)
  testing::RunUniform(args);
  const Lines allocate = DriverLines(AllocateAll);
  const Lines free = DriverLines(DeallocateAll);
  for (std::size_t stage = 0; stage < kOwnStageLines.size(); ++stage) {
    SCOPED_TRACE(stage);
    SetUp();
    gStage = stage;
    gAction = Cancel;
    engine.hooks.afterStage = AfterStage;
    EXPECT_EQ(testing::RunUniform(args), 0u);
    const Lines stages(kOwnStageLines.begin(), kOwnStageLines.begin() + stage + 1);
    // The cancel is said before the banner, which shows no error, with the file it left unwritten.
    EXPECT_EQ(Recorder::Instance().RunLog(), kStart + Lines{"checking inputs..."} + allocate + kDispatch +
                                                 Lines{"computing..."} + stages + free +
                                                 Lines{std::string(run::CANCELLED_PREFIX) + "tW(r,zp).csv"} +
                                                 kAllDone);
    ExpectEndOfRun();
  }
}

// A cancel that comes after the last file was written stopped nothing: the run ends as a complete
// one, without the line of a cancelled run.
TEST_F(RunControl, CancelAfterTheLastFileIsNotReported) {
  UniformRunArgs args = OneCalculationArgs();
  args.zpflags[0] = 1;
  engine.hooks.afterOutputs = Cancel;
  EXPECT_EQ(testing::RunUniform(args), 0u);
  EXPECT_TRUE(std::filesystem::exists("tW(r,zp).csv"));
  const Lines log = Recorder::Instance().RunLog();
  for (const std::string& line : log) EXPECT_FALSE(line.starts_with("calculation cancelled")) << line;
  EXPECT_EQ(Lines(log.end() - kAllDone.size(), log.end()), kAllDone);
  ExpectEndOfRun();
}

// The run log of a complete run: its own lines before and after the stages that follow the grids.
void ExpectCompleteRunLog(const Lines& log, const Lines& allocate, const Lines& free, const Lines& end) {
  const Lines head = kStart + Lines{"checking inputs..."} + allocate + kDispatch + Lines{"computing..."} + kOwnStageLines;
  const Lines tail = free + end;
  ASSERT_GE(log.size(), head.size() + tail.size());
  EXPECT_EQ(Lines(log.begin(), log.begin() + head.size()), head);
  EXPECT_EQ(Lines(log.end() - tail.size(), log.end()), tail);
}

TEST_F(RunControl, CompleteRunEndsAllDone) {
  UniformRunArgs args = OneCalculationArgs();
  EXPECT_EQ(testing::RunUniform(args), 0u);
  const Lines log = Recorder::Instance().RunLog();
  ExpectCompleteRunLog(log, DriverLines(AllocateAll), DriverLines(DeallocateAll), kAllDone);
  Recorder::Instance().Clear();
  testing::RunUniform(args);
  ExpectEndOfRun();
  EXPECT_EQ(engine.p.errcode, NO_ERROR);
}

TEST_F(RunControl, FaultOutsideTheStagesIsRecordedAndTheRunStillEnds) {
  UniformRunArgs args = OneCalculationArgs();
  testing::RunUniform(args);
  const Lines allocate = DriverLines(AllocateAll);
  const Lines free = DriverLines(DeallocateAll);
  SetUp();
  engine.hooks.afterOutputs = DivideByZero;
  EXPECT_EQ(testing::RunUniform(args), ERR_COMPUTE);
  ExpectCompleteRunLog(Recorder::Instance().RunLog(), allocate, Lines{"ERROR! the outputs at no = 1e+12, Bo = 200 failed: division by zero"} + free, kComputeError);
  ExpectEndOfRun();
  SetUp();
  engine.hooks.afterOutputs = Throw;
  EXPECT_EQ(testing::RunUniform(args), ERR_COMPUTE);
  ExpectCompleteRunLog(Recorder::Instance().RunLog(), allocate, Lines{"ERROR! the outputs at no = 1e+12, Bo = 200 failed: stage failed"} + free, kComputeError);
  ExpectEndOfRun();
}

// An allocation that fails anywhere in a run, in a stage or on the output side (a scan's points, a
// column table), ends the process as the stage arrays' allocations do: the message on the error
// stream and status 1, not a computation fault and "all done!" never said.
// The child process ends without running a destructor, so the allocation that fails removes the
// child's folder itself first.
const testing::TemporaryCurrentFolder* childFolder = nullptr;
[[noreturn]] void FailAllocation() {
  std::filesystem::remove_all(childFolder->path());
  throw std::bad_alloc();
}

TEST(RunControlDeathTest, OutOfMemoryAnywhereEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [](void (*afterStage)(std::size_t), void (*afterOutputs)()) {
    testing::TemporaryCurrentFolder folder;
    childFolder = &folder;
    engine.hooks.afterStage = afterStage;
    engine.hooks.afterOutputs = afterOutputs;
    UniformRunArgs args = OneCalculationArgs();
    testing::RunUniform(args);
  };
  EXPECT_EXIT(run(nullptr, [] { FailAllocation(); }), ::testing::ExitedWithCode(1),
              "Not enough memory to allocate storage!");
  EXPECT_EXIT(run([](std::size_t) { FailAllocation(); }, nullptr), ::testing::ExitedWithCode(1),
              "Not enough memory to allocate storage!");
}

// ComputeStages on its own, as the scan passes call it once per point.
TEST_F(RunControl, ComputeStagesRecordsItsOwnFaultsOnly) {
  UniformRunArgs args;
  testing::RunUniform(args);
  testing::ReadUniformParameters(args);
  DeriveRunSizes();
  AllocateAll();
  engine.p.errflags = 0;
  DivideByZero();  // left over from before the calculation
  ComputeStages();
  EXPECT_EQ(engine.p.errflags, 0u);

  // A fault of the last stage is recorded by ComputeStages itself and leaves the flags clear, so
  // that the next scan point starts clean.
  gStage = PipelineStages().size() - 1;
  gAction = ExpOverflow;
  engine.hooks.afterStage = AfterStage;
  ComputeStages();
  EXPECT_EQ(engine.p.errflags, ERR_COMPUTE);
  EXPECT_EQ(engine.p.errcode, COMPUTE_ERROR);
  EXPECT_FALSE(platform::FpFaultRaised());
  DeallocateAll();
}

// Every argument reaches the member of its name, with a distinct value in each (a swapped pair or a
// member of the wrong type shows); the few that the intake takes otherwise each have their own check.
TEST_F(RunControl, EveryArgumentReachesItsField) {
  UniformRunArgs r;
  r.ion = "He", r.fileout = "prefix", r.KphiFormula = "k*q1";
  UniformArguments a = testing::ToArguments(r);
  testing::SetDistinctNumbers(a);  // ant 114 and Nt 115: the run is refused after the intake
  testing::RunUniform(a);
  const EngineParams& p = engine.p;
#define ORBEK_EXPECT_COPIED(type, name) EXPECT_EQ(p.name, a.name) << #name;
  ORBEK_UNIFORM_ARGUMENT_LIST(ORBEK_EXPECT_COPIED, ORBEK_ARGUMENT_SKIPPED, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_EXPECT_COPIED

  // The arguments taken otherwise: each needs its check below.
  const std::set<std::string> checkedBelow = {"spare1", "spare2", "EB", "debugMode", "spare3", "useRant3", "ei"};
#define ORBEK_EXPECT_CHECKED(type, name) EXPECT_TRUE(checkedBelow.count(#name)) << #name << " is not checked";
  ORBEK_UNIFORM_ARGUMENT_LIST(ORBEK_ARGUMENT_SKIPPED, ORBEK_EXPECT_CHECKED, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_EXPECT_CHECKED
  // The spares are ignored; SetDebugOptions stores the three it uses; ei with the bounded cavity.
  EXPECT_EQ(p.EB, a.EB);
  EXPECT_EQ(p.debugMode, a.debugMode);
  EXPECT_EQ(p.useRant3, a.useRant3);
  ASSERT_TRUE(a.Automatic);
  EXPECT_EQ(p.ei, a.ei);
  // What the intake derives: the first scan point and the ion's data.
  EXPECT_EQ(p.no, a.no0);
  EXPECT_EQ(p.Bo, a.Bo0);
  EXPECT_EQ(p.ionA, 4);
  EXPECT_EQ(p.ionCol, 2);
  // The two debug notices and the file prefix reach the debug log after the run-start mark.
  EXPECT_EQ(Recorder::Instance().DebugLines(),
            (Lines{"prefix", "!!! program is running in programmer's debug mode !!!",
                   "!!! Rant3 is used in output file RnB, not Rant !!!"}));
}

TEST_F(RunControl, ImageSignIsZeroWithoutTheBoundedCavity) {
  UniformRunArgs args;
  args.ei = -1;
  args.Automatic = false;
  testing::RunUniform(args);
  EXPECT_EQ(engine.p.ei, 0);
}

}  // namespace
}  // namespace orbek::calc
