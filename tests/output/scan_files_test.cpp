// Layout of the scan result files, byte for byte, from a fake calculation whose results have exact
// texts: the titles and heads that ScanType chooses, the transposed columns, the zeros above a
// point's own k range, the error gate and the files that cannot be opened.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "calc/stages/errors.h"
#include "core/run/outflags.h"
#include "core/run/spectrum_file.h"
#include "calc/output/dispatcher.h"
#include "tests/output/fake_calculation.h"
#include "tests/output/output_fixture.h"
#include "tests/support/refusing_folder.h"

namespace orbek::testing {
namespace {

using namespace calc;
using namespace run;

class ScanFiles : public FakeRunTest {
 protected:
  std::vector<std::string> Tail(std::size_t n) {
    const auto log = Recorder::Instance().RunLog();
    return {log.end() - n, log.end()};
  }
};

TEST_F(ScanFiles, WithoutAScanEveryFileHasItsFixedLayout) {
  args.outflags = RPk | Skj | RPr | RnB | Snj | RPz;
  ASSERT_EQ(RunUniform(args), 0u);
  // Points: 0 RnB, 1 RPk/RPr, 2 RPz, 3 the single calculation.
  ASSERT_EQ(Calls().size(), 4u);
  EXPECT_EQ(FileBytes("tRnB.csv"), "0,200,\r\n1000000000000,0.75,\r\n");
  EXPECT_EQ(FileBytes("tPr.csv"),
            "1000000000000,200,\r\n3,1000.5,\r\n0.25,1,\r\n0.5,1.25,\r\n0.75,1.5,\r\n");
  // Bo, no, R, Rant; then k, Sk (of the single calculation), Pk, Pantk (of the RPk/RPr point).
  EXPECT_EQ(FileBytes("tS-Pk.csv"),
            "200,1000000000000,1000.5,1000.75,\r\n5,0.125,100,-100,\r\n7,10.125,101,-101,\r\n"
            "9,20.125,102,-102,\r\n11,30.125,103,-103,\r\n");
  // The fake's antenna current is zero: no absorbed power along z.
  EXPECT_EQ(FileBytes("tPz.csv"),
            "1000000000000,200,\r\n3,0,\r\n0,0,\r\n0.010000000000000000208,0,\r\n0.020000000000000000416,0,\r\n");
  std::string S;
  for (const char* row : {"0 0.125 0.25 0.375", "1 1.125 1.25 1.375", "2 2.125 2.25 2.375"}) {
    std::istringstream values(row);
    std::string v;
    while (values >> v) S += std::string(30 - v.size(), ' ') + v + " ";
    S += "\r\n";
  }
  EXPECT_EQ(FileBytes("tS.prn"), S);
  // The plot page reads these files by the same column counts.
  for (const auto& [name, columns] : {std::pair{"tS-Pk.csv", SINGLE_POINT_SPECTRUM_COLUMNS},
                                      {"tPr.csv", SINGLE_POINT_PROFILE_COLUMNS},
                                      {"tPz.csv", SINGLE_POINT_PROFILE_COLUMNS}})
    for (const std::string& row : FileRows(name)) EXPECT_EQ(Fields(row).size(), columns) << name << ": " << row;
}

TEST_F(ScanFiles, DensityScanHeadsEveryColumnByItsDensity) {
  args.outflags = RPk | Skj | RPr | RnB;
  args.dno = 1e12L;
  args.nox = 3e12L;
  ASSERT_EQ(RunUniform(args), 0u);
  // RnB 0..2, RPk/RPr 3..5, single 6.
  ASSERT_EQ(Calls().size(), 7u);
  EXPECT_EQ(FileBytes("tRnB.csv"),
            "0,200,\r\n1000000000000,0.75,\r\n2000000000000,1000.75,\r\n3000000000000,2000.75,\r\n");
  EXPECT_EQ(FileBytes("tPr.csv"),
            "200,1000000000000,2000000000000,3000000000000,\r\n3,3000.5,4000.5,5000.5,\r\n"
            "0.25,3,4,5,\r\n0.5,3.25,4.25,5.25,\r\n0.75,3.5,4.5,5.5,\r\n");
  EXPECT_EQ(FileBytes("tS-Pk.csv"),
            "200,1000000000000,2000000000000,3000000000000,\r\n3,3000.5,4000.5,5000.5,\r\n"
            "5,300,400,500,\r\n7,301,401,501,\r\n9,302,402,502,\r\n11,303,403,503,\r\n");
}

TEST_F(ScanFiles, BothScannedFieldOuterSpectraHeadedByFieldProfilesByDensity) {
  args.outflags = RPk | Skj | RPr | RPz | RnB;
  args.dno = 1e12L, args.nox = 2e12L;
  args.Bo0 = 100, args.dBo = 100, args.Box = 200;
  ASSERT_EQ(RunUniform(args), 0u);
  // RnB runs no outer, the other passes Bo outer.
  const std::vector<FakePoint> rnb = {
      {1e12L, 100, 11, 3}, {1e12L, 200, 11, 3}, {2e12L, 100, 11, 3}, {2e12L, 200, 11, 3}};
  const std::vector<FakePoint> pass = {
      {1e12L, 100, 11, 3}, {2e12L, 100, 11, 3}, {1e12L, 200, 11, 3}, {2e12L, 200, 11, 3}};
  std::vector<FakePoint> want = rnb;
  want.insert(want.end(), pass.begin(), pass.end());
  want.insert(want.end(), pass.begin(), pass.end());
  want.push_back({1e12L, 100, 11, 3});
  EXPECT_EQ(Calls(), want);
  EXPECT_EQ(FileBytes("tRnB.csv"), "0,100,200,\r\n1000000000000,0.75,1000.75,\r\n2000000000000,2000.75,3000.75,\r\n");
  const auto pr = FileRows("tPr.csv");
  ASSERT_EQ(pr.size(), 5u);
  EXPECT_EQ(pr[0], "100,1000000000000,2000000000000,1000000000000,2000000000000,");
  EXPECT_EQ(pr[1], "3,4000.5,5000.5,6000.5,7000.5,");
  const auto spk = FileRows("tS-Pk.csv");
  ASSERT_EQ(spk.size(), 6u);
  EXPECT_EQ(spk[0], "100,100,100,200,200,");
  EXPECT_EQ(spk[5], "11,403,503,603,703,");
  const auto pz = FileRows("tPz.csv");
  ASSERT_EQ(pz.size(), 5u);  // nz + 3
  EXPECT_EQ(pz[0], "100,1000000000000,2000000000000,1000000000000,2000000000000,");
}

TEST_F(ScanFiles, AutomaticSpectraShareTheLargestGridWithZerosAboveEachPointsRange) {
  args.outflags = RnB | RPk | Skj;
  args.Automatic = true;
  args.Lc = 1;
  args.km0 = args.dk = 3.141592653589793;  // u = pi/Lc
  args.dno = 1e12L, args.nox = 4e12L;
  ASSERT_EQ(RunUniform(args), 0u);
  const calc::EngineParams& p = calc::engine.p;
  // At 1e12 the range is 18u (17 intervals), at 4e12 36u (35); the RnB pass ran up to 35 first.
  EXPECT_EQ(p.nkAlloc, 35);
  ASSERT_EQ(Calls().size(), 9u);
  EXPECT_EQ(Calls()[4].nk, 17);
  EXPECT_EQ(Calls()[7].nk, 35);
  const auto spk = FileValues("tS-Pk.csv");
  ASSERT_EQ(spk.size(), 35u + 3);  // K + 3 rows, K = nkAlloc
  for (std::size_t point = 0; point < 4; ++point) {
    const int nk = Calls()[4 + point].nk;
    SCOPED_TRACE(point);
    for (int j = 0; j <= 35; ++j) {
      ASSERT_EQ(spk[2 + j].size(), 5u);
      EXPECT_EQ(spk[2 + j][1 + point], j <= nk ? 100 * (4 + point) + j : 0) << j;
    }
  }
  EXPECT_NEAR(spk.back()[0], p.kmxAlloc, 1e-18L * p.kmxAlloc);
}

// A folder that refuses the files (a full disk, a file size limit, a folder removed before the run):
// the log names each file not written with the system's reason, and every requested file missing.
TEST_F(ScanFiles, AFolderThatRefusesWritesNamesEachFileNotWrittenAndWhy) {
  args.outflags = RPk | Skj | RPr | RPz | RnB | Snj | BEzp | BErp;
  std::fill(std::begin(args.zpflags), std::end(args.zpflags), 1);
  std::fill(std::begin(args.rpflags), std::end(args.rpflags), 1);
  ForEachWriteRefusal([&](WriteRefusal, const RefusingFolder& refusing) {
    Recorder::Instance().Clear();
    EXPECT_EQ(RunUniform(args) & ERR_FILE, ERR_FILE);
    EXPECT_EQ(Tail(3), (std::vector<std::string>{"------", "ERROR!", "File not written"}));
    ExpectEachFileNotWrittenNamed(Recorder::Instance().RunLog(), EveryResultFile(), refusing.reason());
  });
}

TEST_F(ScanFiles, FileThatCannotOpenIsReportedAndClosesTheGate) {
  const char* names[] = {"tS-Pk.csv", "tPr.csv", "tPz.csv", "tRnB.csv", "tS.prn"};
  for (const char* blocked : names) {
    SCOPED_TRACE(blocked);
    TearDown();
    SetUp();
    std::filesystem::create_directory(blocked);  // a folder of that name cannot be opened as a file
    args.outflags = RPk | Skj | RPr | RPz | RnB | Snj;
    EXPECT_EQ(RunUniform(args), ERR_FILE);
    EXPECT_EQ(calc::engine.p.errcode, FILE_NOT_WRITTEN);
    EXPECT_EQ(Tail(3), (std::vector<std::string>{"------", "ERROR!", "File not written"}));
    EXPECT_EQ(Recorder::Instance().Events().back().call, Call::RsetBTN);
    const std::string b = blocked;
    // Every pass still computes its points, but the RnB pass, which needs its file.
    EXPECT_EQ(Calls().size(), b == "tRnB.csv" ? 3u : 4u);
    // The RnB and S writers do not look at the gate; once it is closed the tables stay empty.
    if (b != "tRnB.csv") { EXPECT_EQ(FileRows("tRnB.csv").size(), 2u); }
    if (b != "tS.prn") { EXPECT_EQ(FileRows("tS.prn").size(), 3u); }
    // "S.prn" is the last file: the S-Pk file before it is complete.
    if (b == "tS.prn") { EXPECT_EQ(FileRows("tS-Pk.csv").size(), 5u); }
    if (b != "tS-Pk.csv" && b != "tS.prn") { EXPECT_EQ(FileBytes("tS-Pk.csv"), ""); }
    // The Pr file is written at its first point, before the Pz file fails.
    if (b == "tPz.csv") { EXPECT_EQ(FileRows("tPr.csv").size(), 5u); }
    if (b == "tRnB.csv") { EXPECT_EQ(FileBytes("tPr.csv"), ""); }
  }
}

TEST_F(ScanFiles, FaultedPointsAreNotWrittenAsResults) {
  args.outflags = RnB | RPr;
  args.dno = 1e12L, args.nox = 3e12L;
  FakeCalculation::Instance().faultAt = 1;
  EXPECT_EQ(RunUniform(args), ERR_COMPUTE);
  // The RnB row of the faulted point keeps its place; the Pr pass adds nothing once a point faulted.
  EXPECT_EQ(FileBytes("tRnB.csv"),
            "0,200,\r\n1000000000000,0.75,\r\n2000000000000,nan,\r\n3000000000000,2000.75,\r\n");
  EXPECT_EQ(FileBytes("tPr.csv"), "");
  EXPECT_EQ(Tail(3).back(), "Error encountered while computing. May be caused by inappropriate input values");
}

TEST_F(ScanFiles, Rant3ReplacesRantInTheRnBFileWhenAsked) {
  args.outflags = RnB;
  args.useRant3 = 1;
  ASSERT_EQ(RunUniform(args), 0u);
  EXPECT_EQ(FileBytes("tRnB.csv"), "0,200,\r\n1000000000000,1.25,\r\n");
}

TEST_F(ScanFiles, SkWithoutRPkWritesAnEmptyFile) {
  args.outflags = Skj;
  ASSERT_EQ(RunUniform(args), 0u);
  EXPECT_TRUE(std::filesystem::exists("tS-Pk.csv"));
  EXPECT_EQ(FileBytes("tS-Pk.csv"), "");
}

}  // namespace
}  // namespace orbek::testing

namespace orbek::testing {
namespace {

// The writers' run-log lines over a density scan of two points, in the order of the passes (RnB,
// RPk/RPr, the single calculation's S-Pk and S files), each with its progress step.
TEST_F(ScanFiles, WritersLogTheirLinesEachWithAProgressStep) {
  args.outflags = RPk | Skj | RPr | RnB | Snj;
  args.dno = 1e12L;
  args.nox = 2e12L;
  ASSERT_EQ(RunUniform(args), 0u);
  const std::vector<std::string> want = {
      "doing RnB file...", ".writing RnB file title", ".writing RnB file",
      ".creating RPr file", ".writing title to RPk/RPr file", ".writing RPk file title", ".writing RPr file title",
      ".writing results to RPk file", ".writing results to RPr file",  // the first point
      ".writing results to RPk file", ".writing results to RPr file",  // the second point
      "doing Skfile...", ".writing results to Sk file", "doing S file...", ".writing results to S file"};
  const auto events = Recorder::Instance().Events();
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].call != Call::ProgramFlow) continue;
    if (std::find(want.begin(), want.end(), events[i].text) == want.end()) continue;
    lines.push_back(events[i].text);
    EXPECT_TRUE(i + 1 < events.size() && events[i + 1].call == Call::CountUp) << events[i].text;
  }
  EXPECT_EQ(lines, want);
}

// The run log of the RPz pass without a scan, with the axial power flow's eight lines, of which
// "Pz calculation" alone takes no progress step, and its two debug lines.
TEST_F(ScanFiles, AxialPowerPassLogsItsLines) {
  args.outflags = RPz;
  ASSERT_EQ(RunUniform(args), 0u);
  const auto events = Recorder::Instance().Events();
  std::vector<std::string> lines, stepless, debug;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].call == Call::RunDebugMessage) debug.push_back(events[i].text);
    if (events[i].call != Call::ProgramFlow) continue;
    lines.push_back(events[i].text);
    if (i + 1 == events.size() || events[i + 1].call != Call::CountUp) stepless.push_back(events[i].text);
  }
  const auto from = std::find(lines.begin(), lines.end(), "doing Pz file...");
  const std::vector<std::string> want = {
      "doing Pz file...", ".creating RPz file", ".preparing Pz file", ".constants", ".collision rates",
      ".writing Pz file title", "Pz calculation", ".memory allocation", "..z_v", "..SEr, SEphi, SEz", "..SPz",
      "..Pz", "..Rz, Errz", ".memory deallocation", ".writing results to Pz file", "deallocating memory..."};
  ASSERT_GE(static_cast<std::size_t>(lines.end() - from), want.size());
  EXPECT_EQ(std::vector<std::string>(from, from + want.size()), want);
  EXPECT_NE(std::find(stepless.begin(), stepless.end(), "Pz calculation"), stepless.end());
  EXPECT_EQ(std::count(stepless.begin(), stepless.end(), ".memory allocation"), 0);
  // The fake's antenna current is zero, so Rz = 0 and ErrZ = (Rant - 0)/Rant = 1.
  EXPECT_NE(std::find(debug.begin(), debug.end(), "Rz = 0"), debug.end());
  EXPECT_NE(std::find(debug.begin(), debug.end(), "ErrZ = 1"), debug.end());
}

// A value of the axial power that faults is not logged: a loading resistance Rant of 1e-4950 ohm
// makes (Rant - Rz)/Rant overflow (Rz is 2.9e-13 ohm here), and the debug log stops before
// "ErrZ = " (it used to say "ErrZ = -inf"); the point is a computation fault and adds no Pz column.
TEST_F(ScanFiles, AxialPowerLogsNoFaultedValue) {
  args.outflags = RPz;
  fake().fieldValue = 1;
  calc::outputHooks.computeStages = [] {
    FakeCalculation::Run();
    calc::engine.p.dr = 0.25L;  // the fake's radial step, which the radial trapezoid of Pz takes
    calc::engine.couplings.Rant = 1e-4950L;
  };
  EXPECT_EQ(RunUniform(args), calc::ERR_COMPUTE);
  const std::vector<std::string> debug = Recorder::Instance().DebugLines();
  EXPECT_EQ(std::count_if(debug.begin(), debug.end(), [](const std::string& l) { return l.starts_with("Rz = "); }), 1);
  for (const std::string& line : debug) EXPECT_FALSE(line.starts_with("ErrZ = ")) << line;
}

}  // namespace
}  // namespace orbek::testing
