// The library's dispatcher, scans and scan files with a fake calculation whose results have exact
// texts: which calculations each output needs and in which order, the layouts where the library's
// files differ from the built-in engine's (row 0 of S-Pk.csv, Rz in Pz.csv, one shared scan), the
// zeros above a point's own k range, and what a cancel, a failed calculation or a file that cannot
// be opened leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/run/errors.h"
#include "core/run/outflags.h"
#include "core/writers/number_format.h"
#include "library/output/output_state.h"
#include "tests/library/library_output_fixture.h"
#include "tests/support/refusing_folder.h"

namespace orbek::testing {
namespace {

using namespace run;
using namespace writers;
namespace fs = std::filesystem;

class LibraryScanFiles : public LibraryOutputTest {
 protected:
  static void Put(const char* name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }
  static bool NoTemporaryLeft() {
    for (const auto& e : fs::directory_iterator("."))
      if (e.path().filename().string().find(".writing") != std::string::npos) return false;
    return true;
  }
};

TEST_F(LibraryScanFiles, WithoutAScanEveryFileHasItsFixedLayout) {
  run.outflags = RPk | Skj | RPr | RnB | Snj | RPz;
  ASSERT_EQ(Run(), 0u);
  // Points: 0 RnB, 1 the shared S-Pk/Pr/Pz scan, 2 the single calculation.
  ASSERT_EQ(Calls().size(), 3u);
  EXPECT_EQ(FileBytes("tRnB.csv"), "0,200,\r\n1000000000000,0.75,\r\n");
  EXPECT_EQ(FileBytes("tPr.csv"), "1000000000000,200,\r\n3,1000.5,\r\n0.25,1,\r\n0.5,1.25,\r\n0.75,1.5,\r\n");
  // no, Bo, R, Rant; then k, Sk (of the single calculation), Pk, Pantk (of the scan's point).
  EXPECT_EQ(FileBytes("tS-Pk.csv"),
            "1000000000000,200,1000.5,1000.75,\r\n5,0.125,100,-100,\r\n7,10.125,101,-101,\r\n"
            "9,20.125,102,-102,\r\n11,30.125,103,-103,\r\n");
  // Rz, not R, in the second row; the fake's antenna current is zero, so no power along z.
  EXPECT_EQ(FileBytes("tPz.csv"), "1000000000000,200,\r\n3,0,\r\n0,0,\r\n" + FormatNumber(0.01) + ",0,\r\n" +
                                      FormatNumber(2 * 0.01) + ",0,\r\n");
  std::string S;
  for (const char* row : {"0 0.125 0.25 0.375", "1 1.125 1.25 1.375", "2 2.125 2.25 2.375"}) {
    std::istringstream values(row);
    for (std::string v; values >> v;) S += std::string(30 - v.size(), ' ') + v + " ";
    S += "\r\n";
  }
  EXPECT_EQ(FileBytes("tS.prn"), S);
}

TEST_F(LibraryScanFiles, OneSharedScanFieldOuterDensityInner) {
  run.outflags = RPk | Skj | RPr | RPz | RnB;
  run.dno = 1e12, run.nox = 2e12;
  run.Bo0 = 100, run.dBo = 100, run.Box = 200;
  ASSERT_EQ(Run(), 0u);
  // RnB runs the density outer; one scan serves S-Pk, Pr and Pz with the field outer.
  const std::vector<LibraryPoint> rnb = {{1e12, 100, 11, 3}, {1e12, 200, 11, 3}, {2e12, 100, 11, 3}, {2e12, 200, 11, 3}};
  const std::vector<LibraryPoint> scan = {{1e12, 100, 11, 3}, {2e12, 100, 11, 3}, {1e12, 200, 11, 3}, {2e12, 200, 11, 3}};
  std::vector<LibraryPoint> want = rnb;
  want.insert(want.end(), scan.begin(), scan.end());
  want.push_back({1e12, 100, 11, 3});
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
  EXPECT_EQ(pz[0], pr[0]);
  EXPECT_EQ(pz[1], "3,0,0,0,0,");
}

// ScanType heads: only the density scanned puts Bo at the head of the title columns and no at the
// head of every column.
TEST_F(LibraryScanFiles, DensityScanHeadsEveryColumnByItsDensity) {
  run.outflags = RPk | Skj | RPr;
  run.dno = 1e12, run.nox = 3e12;
  ASSERT_EQ(Run(), 0u);
  EXPECT_EQ(FileRows("tPr.csv")[0], "200,1000000000000,2000000000000,3000000000000,");
  EXPECT_EQ(FileRows("tS-Pk.csv")[0], "200,1000000000000,2000000000000,3000000000000,");
}

// With Automatic the spectrum columns share the largest k grid of the run; above a point's own
// range they hold 0, also for the first scan point after the RnB scan, whose last point computed
// the whole range.
TEST_F(LibraryScanFiles, AutomaticSpectraHoldZerosAboveEachPointsRange) {
  run.outflags = RnB | RPk | Skj;
  run.Automatic = 1, run.Lc = 1;
  run.km0 = run.dk = 3.141592653589793;
  run.dno = 1e12, run.nox = 4e12;
  ASSERT_EQ(Run(), 0u);
  ASSERT_EQ(Calls().size(), 9u);
  const std::vector<int> nk = {Calls()[4].nk, Calls()[5].nk, Calls()[6].nk, Calls()[7].nk};
  EXPECT_EQ(nk, (std::vector<int>{17, 25, 31, 35}));
  EXPECT_EQ(Calls()[3].nk, 35);  // the RnB scan's last point
  const auto spk = FileValues("tS-Pk.csv");
  ASSERT_EQ(spk.size(), 35u + 3);  // nkAlloc + 3
  for (std::size_t point = 0; point < 4; ++point) {
    SCOPED_TRACE(point);
    for (int j = 0; j <= 35; ++j) {
      ASSERT_EQ(spk[2 + j].size(), 5u);
      EXPECT_EQ(spk[2 + j][1 + point], j <= nk[point] ? 100 * (4 + point) + j : 0) << j;
    }
  }
}

// A cancel during the k-th calculation of a run with every output: that calculation and everything
// after it write nothing, the files of an earlier run stay as they were, and the run still ends
// with its banner and the button reset.
TEST_F(LibraryScanFiles, CancelAtAnyCalculationWritesNothingLater) {
  const char* files[] = {"tRnB.csv", "tPr.csv", "tPz.csv", "tS-Pk.csv", "tS.prn", "tW(r,zp).csv"};
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    TearDown();
    SetUp();
    run.outflags = RnB | RPk | Skj | RPr | RPz | Snj | BEzp;
    run.zpflags[0] = 1;
    run.dno = 1e12, run.nox = 2e12;
    run.Bo0 = 100, run.dBo = 100, run.Box = 200;
    fake().cancelAt = k;
    for (const char* f : files) Put(f, "an earlier run");
    EXPECT_EQ(Run(), 0u);
    EXPECT_EQ(Calls().size(), static_cast<std::size_t>(k + 1));
    // The cancel is said before the banner, which shows no error, with the files it left unwritten.
    const char* unwritten = k < 4 ? "tRnB.csv, tPr.csv, tPz.csv, tW(r,zp).csv, tS-Pk.csv, tS.prn"
                            : k < 8 ? "tPr.csv, tPz.csv, tW(r,zp).csv, tS-Pk.csv, tS.prn"
                                    : "tW(r,zp).csv, tS-Pk.csv, tS.prn";
    EXPECT_EQ(Tail(4), (std::vector<std::string>{run::CANCELLED_PREFIX + std::string(unwritten), "---------",
                                                 "all done!", "---------"}));
    EXPECT_EQ(Recorder::Instance().Events().back().call, Call::RsetBTN);
    // RnB 0..3, the shared scan 4..7, the single calculation 8.
    EXPECT_EQ(FileBytes("tRnB.csv") == "an earlier run", k < 4);
    EXPECT_EQ(FileBytes("tPr.csv") == "an earlier run", k < 8);
    EXPECT_EQ(FileBytes("tPz.csv") == "an earlier run", k < 8);
    for (const char* f : {"tS-Pk.csv", "tS.prn", "tW(r,zp).csv"}) EXPECT_EQ(FileBytes(f), "an earlier run") << f;
    EXPECT_TRUE(NoTemporaryLeft());
  }
}

// A cancel during a calculation that had no file left to write (the (r,zp) maps with none of their
// files selected, after the RnB and Pr files) stopped nothing: no line of a cancelled run.
TEST_F(LibraryScanFiles, CancelAfterTheLastFileIsNotReported) {
  run.outflags = RnB | RPr | BEzp;
  fake().cancelAt = 2;  // RnB 0, the scan 1, the single calculation 2
  EXPECT_EQ(Run(), 0u);
  EXPECT_EQ(Calls().size(), 3u);
  EXPECT_EQ(FileRows("tRnB.csv").size(), 2u);
  EXPECT_EQ(FileRows("tPr.csv").size(), 5u);
  for (const std::string& line : Recorder::Instance().RunLog()) EXPECT_FALSE(line.starts_with("calculation cancelled")) << line;
  EXPECT_EQ(Tail(3), (std::vector<std::string>{"---------", "all done!", "---------"}));
}

// A failed calculation (the solver's 0x80) closes every writer, while the calculations go on: the
// RnB file, cut at the failed point, and the files the closed gate leaves empty are no results, so
// every file of an earlier run stays as it was and no temporary is left; the banner names the
// failure.
TEST_F(LibraryScanFiles, FailedCalculationIsNotWritten) {
  run.outflags = RnB | RPk | Skj | RPr | RPz | Snj | BEzp;
  run.zpflags[0] = 1;
  run.dno = 1e12, run.nox = 3e12;
  fake().failAt = 1;
  const char* files[] = {"tRnB.csv", "tPr.csv", "tPz.csv", "tS-Pk.csv", "tS.prn", "tW(r,zp).csv"};
  for (const char* f : files) Put(f, "an earlier run");
  EXPECT_EQ(Run(), ERR_SOLVER);
  // RnB 0..1 (it stops computing at the failure), the scan 2..4, the single 5.
  EXPECT_EQ(Calls().size(), 6u);
  for (const char* f : files) EXPECT_EQ(FileBytes(f), "an earlier run") << f;
  EXPECT_TRUE(NoTemporaryLeft());
  EXPECT_EQ(Tail(3), (std::vector<std::string>{"ERROR!", ErrorMessage(SOLVER_ERROR), "------"}));
  // The log names the files that the failure dropped.
  const auto log = Recorder::Instance().RunLog();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      std::string(NOT_WRITTEN_PREFIX) + "tRnB.csv, tPr.csv, tPz.csv, tW(r,zp).csv, tS-Pk.csv, tS.prn"),
            log.end());
}

// An exception in the outputs ends them with its failure line, at the scan point it was thrown at,
// as a computation fault; the run still frees, names the files it did not write and ends.
TEST_F(LibraryScanFiles, AnExceptionOfTheOutputsIsNamedAndEndsTheRun) {
  run.outflags = RnB;
  library::lib.hooks.computeStages = [] { throw std::runtime_error("the calculation threw"); };
  EXPECT_EQ(Run(), ERR_COMPUTE);
  const auto log = Recorder::Instance().RunLog();
  const std::vector<std::string> expected = {"ERROR! the outputs at no = 1e+12, Bo = 200 failed: the calculation threw",
                                             "deallocating memory"};
  const auto failure = std::find(log.begin(), log.end(), expected[0]);
  ASSERT_NE(failure, log.end());
  EXPECT_EQ(*(failure + 1), expected[1]);
  EXPECT_NE(std::find(log.begin(), log.end(), std::string(NOT_WRITTEN_PREFIX) + "tRnB.csv"), log.end());
  EXPECT_EQ(Tail(3), (std::vector<std::string>{"ERROR!", ErrorMessage(COMPUTE_ERROR), "------"}));
}

// A file that cannot be opened is reported (0x01, code 0) and silences every later writer; the
// calculations go on. A field-map file is reported after the single calculation's other writers.
TEST_F(LibraryScanFiles, FileThatCannotOpenIsReportedAndClosesTheGate) {
  struct Case {
    const char* blocked;
    std::size_t calculations;
    std::vector<const char*> complete;  // the other files with their content, all others empty or absent
  };
  const Case cases[] = {
      {"tRnB.csv", 2, {}},  // its rows need the gate: no RnB calculation
      {"tPr.csv", 3, {"tRnB.csv"}},
      {"tPz.csv", 3, {"tRnB.csv"}},  // Pr.csv opened before it and empties with it
      {"tS-Pk.csv", 3, {"tRnB.csv", "tPr.csv", "tPz.csv", "tW(r,zp).csv", "tMagB(r,zp).csv"}},
      {"tS.prn", 3, {"tRnB.csv", "tPr.csv", "tPz.csv", "tW(r,zp).csv", "tMagB(r,zp).csv", "tS-Pk.csv"}},
      {"tW(r,zp).csv", 3, {"tRnB.csv", "tPr.csv", "tPz.csv", "tMagB(r,zp).csv", "tS-Pk.csv", "tS.prn"}},
  };
  const std::vector<std::string> all = {"tRnB.csv", "tPr.csv",  "tPz.csv",         "tS-Pk.csv",
                                        "tS.prn",   "tW(r,zp).csv", "tMagB(r,zp).csv"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    TearDown();
    SetUp();
    fs::create_directory(c.blocked);  // a folder of that name cannot be opened as a file
    run.outflags = RPk | Skj | RPr | RPz | RnB | Snj | BEzp;
    run.zpflags[0] = run.zpflags[1] = 1;
    EXPECT_EQ(Run(), ERR_FILE);
    EXPECT_EQ(library::lib.p.errcode, FILE_NOT_WRITTEN);
    EXPECT_EQ(Tail(3), (std::vector<std::string>{"ERROR!", "File not written", "------"}));
    EXPECT_EQ(Calls().size(), c.calculations);
    for (const std::string& f : all) {
      if (f == c.blocked) continue;
      const bool complete = std::find(c.complete.begin(), c.complete.end(), f) != c.complete.end();
      EXPECT_EQ(!FileBytes(f).empty(), complete) << f;
    }
  }
}

// A folder that refuses the files (a full disk, a file size limit, a folder removed before the run):
// the log names each file not written with the system's reason, and every requested file missing,
// also those that the failure's gate dropped.
TEST_F(LibraryScanFiles, AFolderThatRefusesWritesNamesEachFileNotWrittenAndWhy) {
  run.outflags = RPk | Skj | RPr | RPz | RnB | Snj | BEzp | BErp;
  run.zpflags.fill(1);
  run.rpflags.fill(1);
  ForEachWriteRefusal([&](WriteRefusal, const RefusingFolder& refusing) {
    EXPECT_EQ(Run() & ERR_FILE, ERR_FILE);
    EXPECT_EQ(Tail(3), (std::vector<std::string>{"ERROR!", "File not written", "------"}));
    ExpectEachFileNotWrittenNamed(Recorder::Instance().RunLog(), EveryResultFile(), refusing.reason());
  });
}

TEST_F(LibraryScanFiles, SkjWithoutRPkWritesAnEmptyFile) {
  run.outflags = Skj;
  ASSERT_EQ(Run(), 0u);
  EXPECT_TRUE(fs::exists("tS-Pk.csv"));
  EXPECT_EQ(FileBytes("tS-Pk.csv"), "");
}

TEST_F(LibraryScanFiles, NoOutputRequestedComputesNothing) {
  run.outflags = 0;
  ASSERT_EQ(Run(), 0u);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(fs::is_empty("."));
  const auto log = Recorder::Instance().RunLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "determining outputs requested"), log.end());
  EXPECT_EQ(Recorder::Instance().DebugLines().front(), "t");
}

// The scan's run log with the axial power of a point: "RPz calculation" alone takes no progress
// step, and the two debug lines follow the Rz route.
TEST_F(LibraryScanFiles, AxialPowerLogsItsLines) {
  run.outflags = RPz;
  ASSERT_EQ(Run(), 0u);
  const auto events = Recorder::Instance().Events();
  std::vector<std::string> lines, stepless, debug;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].call == Call::DebugMessage) debug.push_back(events[i].text);
    if (events[i].call != Call::ProgramFlow) continue;
    lines.push_back(events[i].text);
    if (i + 1 == events.size() || events[i + 1].call != Call::CountUp) stepless.push_back(events[i].text);
  }
  const auto from = std::find(lines.begin(), lines.end(), "RPz calculation");
  const std::vector<std::string> want = {"RPz calculation", ".memory allocation", "..z_v", "..SEr, SEphi, SEz",
                                         "..SPz", "..Pz", "..Rz, Errz", ".memory deallocation",
                                         ".writing results to RPz file"};
  ASSERT_GE(static_cast<std::size_t>(lines.end() - from), want.size());
  EXPECT_EQ(std::vector<std::string>(from, from + want.size()), want);
  EXPECT_EQ(std::count(stepless.begin(), stepless.end(), "RPz calculation"), 1);
  EXPECT_EQ(std::count(stepless.begin(), stepless.end(), ".memory allocation"), 0);
  // Zero fields: Rz = 0, and ErrZ = (Rant - 0)/Rant = 1.
  EXPECT_NE(std::find(debug.begin(), debug.end(), "Rz = 0"), debug.end());
  EXPECT_NE(std::find(debug.begin(), debug.end(), "ErrZ = 1"), debug.end());
  EXPECT_FALSE(library::results.Pz.size());  // released by the scan
}

}  // namespace
}  // namespace orbek::testing
