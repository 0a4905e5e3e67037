// The passes of the dispatcher: which calculations each output needs, in which order, and what a
// cancel or a fault at any point leaves behind.

#include "calc/output/dispatcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/stages/errors.h"
#include "core/run/log_texts.h"
#include "core/run/outflags.h"
#include "tests/output/fake_calculation.h"
#include "tests/output/output_fixture.h"

namespace orbek::testing {
namespace {

using namespace calc;
using namespace run;

class Dispatcher : public FakeRunTest {
 protected:
  static bool Exists(const char* name) { return std::filesystem::exists(name); }
};

struct OutputsCase {
  unsigned outflags;
  std::size_t calculations;  // with no (2 values) and Bo (3 values) scanned
};

TEST_F(Dispatcher, EachPassComputesItsOwnPoints) {
  const OutputsCase cases[] = {
      {BErp, 1},       // the single calculation alone
      {BEzp | BErp | Skj | Snj, 1},
      {RPk | Skj, 6 + 1},
      {RPr, 6},
      {RPk | RPr, 6},
      {RPz, 6},
      {RPk | Skj | RPz, 6 + 6 + 1},  // the spectra and the Pz profiles from separate passes
      {RnB, 6},
      {RnB | RPr | RPz | BEzp, 6 + 6 + 6 + 1},
  };
  for (const OutputsCase& c : cases) {
    SCOPED_TRACE(c.outflags);
    TearDown();
    SetUp();
    args.outflags = c.outflags;
    args.dno = 1e12L, args.nox = 2e12L;
    args.Bo0 = 100, args.dBo = 50, args.Box = 200;
    ASSERT_EQ(RunUniform(args), 0u);
    EXPECT_EQ(fake().calls.size(), c.calculations);
    // The single calculation is at the start values.
    if (c.outflags & (BEzp | BErp | Skj | Snj)) { EXPECT_EQ(fake().calls.back(), (FakePoint{1e12L, 100, 11, 3})); }
  }
}

TEST_F(Dispatcher, OnlyBErpWithAutomaticTakesTheStartPointsRange) {
  args.outflags = BErp;
  args.Automatic = true;
  args.km0 = args.dk = 3.141592653589793;
  args.nox = 4e12L, args.dno = 1e12L;
  ASSERT_EQ(RunUniform(args), 0u);
  ASSERT_EQ(fake().calls.size(), 1u);
  EXPECT_NEAR(fake().calls[0].kmx, 18 * 3.141592653589793L, 1e-15L);
  EXPECT_EQ(fake().calls[0].nk, 17);
  EXPECT_EQ(engine.p.nkAlloc, 35);  // the arrays are sized for the whole scan
}

// Cancel pressed during the k-th calculation of a run with every output: that calculation and
// everything after it write nothing, yet the run frees its arrays and ends with its banner and the
// button change.
TEST_F(Dispatcher, CancelAtAnyCalculationWritesNothingLater) {
  const int rnb = 4, rpk = 4, rpz = 4;
  for (int k = 0; k < rnb + rpk + rpz + 1; ++k) {
    SCOPED_TRACE(k);
    TearDown();
    SetUp();
    args.outflags = RnB | RPk | Skj | RPr | RPz | Snj | BEzp;
    args.zpflags[0] = 1;
    args.dno = 1e12L, args.nox = 2e12L;
    args.Bo0 = 100, args.dBo = 100, args.Box = 200;
    fake().cancelAt = k;
    {
      std::ofstream earlier("tRnB.csv", std::ios::binary);
      earlier << "an earlier run";
    }
    EXPECT_EQ(RunUniform(args), 0u);
    EXPECT_EQ(fake().calls.size(), static_cast<std::size_t>(k + 1));
    const auto log = Recorder::Instance().RunLog();
    // The cancel is said before the banner, which shows no error, with the files it left unwritten.
    const char* unwritten = k < rnb               ? "tRnB.csv, tPr.csv, tPz.csv, tW(r,zp).csv, tS-Pk.csv, tS.prn"
                            : k < rnb + rpk       ? "tPr.csv, tPz.csv, tW(r,zp).csv, tS-Pk.csv, tS.prn"
                            : k < rnb + rpk + rpz ? "tPz.csv, tW(r,zp).csv, tS-Pk.csv, tS.prn"
                                                  : "tW(r,zp).csv, tS-Pk.csv, tS.prn";
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{CANCELLED_PREFIX + std::string(unwritten), "---------", "all done!"}));
    EXPECT_EQ(Recorder::Instance().Events().back().call, Call::RsetBTN);
    EXPECT_FALSE(engine.grids.r_v.allocated());
    // RnB (no outer, Bo inner): a cancelled scan leaves no cut-off table; the file of an earlier
    // run stays as it was, and no temporary file is left behind.
    EXPECT_EQ(FileBytes("tRnB.csv"), k < rnb ? "an earlier run"
                                             : "0,100,200,\r\n1000000000000,0.75,1000.75,\r\n"
                                               "2000000000000,2000.75,3000.75,\r\n");
    for (const auto& entry : std::filesystem::directory_iterator("."))
      EXPECT_EQ(entry.path().filename().string().find(".writing"), std::string::npos) << entry.path();
    // The tables of a cancelled pass are not written; later passes do not run.
    if (k < rnb + rpk) { EXPECT_TRUE(!Exists("tPr.csv") || FileBytes("tPr.csv").empty()); }
    if (k < rnb + rpk + rpz) { EXPECT_TRUE(!Exists("tPz.csv") || FileBytes("tPz.csv").empty()); }
    EXPECT_FALSE(Exists("tS-Pk.csv"));
    EXPECT_FALSE(Exists("tS.prn"));
    EXPECT_FALSE(Exists("tW(r,zp).csv"));
    if (k >= rnb + rpk) { EXPECT_EQ(FileRows("tPr.csv").size(), 5u); }
  }
}

// A cancel that comes before the first point (here during the sizing of the automatic k range,
// which walks the whole scan) stops that walk too: nothing is calculated or written.
TEST_F(Dispatcher, CancelBeforeTheFirstPointCalculatesNothing) {
  args.outflags = RnB | RPk | Skj | RPr | RPz;
  args.Automatic = true;
  args.km0 = args.dk = 3.141592653589793;
  args.dno = 1e12L, args.nox = 4e12L;
  ConstThCancel = 1;
  EXPECT_EQ(RunUniform(args), 0u);
  EXPECT_TRUE(fake().calls.empty());
  EXPECT_EQ(engine.p.nkAlloc, 0);  // the walk of the scan stopped at its first point
  EXPECT_EQ(Recorder::Instance().RunLog().back(), "all done!");
  EXPECT_EQ(Recorder::Instance().Events().back().call, Call::RsetBTN);
  for (const char* name : {"tRnB.csv", "tPr.csv", "tPz.csv", "tS-Pk.csv"}) EXPECT_FALSE(Exists(name)) << name;
}

TEST_F(Dispatcher, FaultOutsideTheCalculationIsRecordedAndTheRunEnds) {
  // Fields so large that the absorbed power density overflows in the axial power flow.
  args.outflags = RPz | RPr;
  fake().fieldValue = 1e3000L;
  {
    std::ofstream earlier("tPz.csv", std::ios::binary);
    earlier << "an earlier run";
  }
  EXPECT_EQ(RunUniform(args), ERR_COMPUTE);
  EXPECT_EQ(engine.p.errcode, COMPUTE_ERROR);
  const auto log = Recorder::Instance().RunLog();
  EXPECT_EQ(log.back(), "Error encountered while computing. May be caused by inappropriate input values");
  EXPECT_EQ(Recorder::Instance().Events().back().call, Call::RsetBTN);
  EXPECT_FALSE(engine.grids.r_v.allocated());
  // The Pr file was complete before; the faulted Pz point adds no row, and the Pz file that its
  // closed gate left empty does not replace the file of an earlier run.
  EXPECT_EQ(FileRows("tPr.csv").size(), 5u);
  EXPECT_EQ(FileBytes("tPz.csv"), "an earlier run");
  // The single calculation's field map also faults and writes nothing.
  TearDown();
  SetUp();
  args.outflags = BEzp;
  args.zpflags[0] = 1;
  fake().fieldValue = 1e3000L;
  fake().antennaValue = 1e3000L;  // the field sums overflow
  EXPECT_EQ(RunUniform(args), ERR_COMPUTE);
  EXPECT_FALSE(Exists("tW(r,zp).csv"));
}

// The line sums are finite, but not their magnitudes, sqrt(re^2 + im^2) formed as the files form
// them: no file of either group can be written, and that is a fault of the line as an overflow of
// its sums is, named with its scan point. The files of an earlier run stay.
TEST_F(Dispatcher, AFieldLineWhoseMagnitudesOverflowIsAFaultOfTheLine) {
  args.outflags = BEzp | BErp;
  args.zpflags[0] = 1;
  args.rpflags[2] = 1;  // MagE(rp,z)
  fake().fieldValue = 1e2475L;
  {
    std::ofstream earlier("tW(r,zp).csv", std::ios::binary);
    earlier << "an earlier run";
  }
  EXPECT_EQ(RunUniform(args), ERR_COMPUTE);
  EXPECT_EQ(engine.p.errcode, COMPUTE_ERROR);
  std::vector<std::string> failures;
  for (const std::string& line : Recorder::Instance().RunLog())
    if (line.find(FAILED_MARK) != std::string::npos) failures.push_back(line);
  EXPECT_EQ(failures, (std::vector<std::string>{"ERROR! field line along r at no = 1e+12, Bo = 200 failed: overflow",
                                                "ERROR! field line along z at no = 1e+12, Bo = 200 failed: overflow"}));
  EXPECT_EQ(FileBytes("tW(r,zp).csv"), "an earlier run");
  EXPECT_FALSE(Exists("tMagE(rp,z).csv"));
}

// A fault at a later point of a scan closes the tables' gate: the Pr and S-Pk files would hold the
// columns before it only, so the files of an earlier run stay; RnB.csv is complete, its faulted
// cell "nan".
TEST_F(Dispatcher, FaultInAScanKeepsTheEarlierTables) {
  args.outflags = RnB | RPk | Skj | RPr;
  args.dno = 1e12L, args.nox = 3e12L;
  fake().faultAt = 4;  // the second point of the RPk/RPr pass
  for (const char* name : {"tPr.csv", "tS-Pk.csv"}) {
    std::ofstream earlier(name, std::ios::binary);
    earlier << "an earlier run";
  }
  EXPECT_EQ(RunUniform(args), ERR_COMPUTE);
  EXPECT_EQ(fake().calls.size(), 3u + 3u + 1u);
  EXPECT_EQ(FileBytes("tPr.csv"), "an earlier run");
  EXPECT_EQ(FileBytes("tS-Pk.csv"), "an earlier run");
  EXPECT_EQ(FileRows("tRnB.csv").size(), 4u);
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_EQ(entry.path().filename().string().find(".writing"), std::string::npos) << entry.path();
}

TEST_F(Dispatcher, FieldMapThatCannotOpenIsReportedAfterTheOtherFiles) {
  args.outflags = BEzp | RPk | Skj;
  args.zpflags[0] = args.zpflags[1] = 1;
  std::filesystem::create_directory("tW(r,zp).csv");
  EXPECT_EQ(RunUniform(args), ERR_FILE);
  EXPECT_EQ(Recorder::Instance().RunLog().back(), "File not written");
  EXPECT_EQ(FileRows("tMagB(r,zp).csv").size(), 4u);  // title and N + 1 rows
  EXPECT_EQ(FileRows("tS-Pk.csv").size(), 5u);        // written after the maps, its gate still open
}

}  // namespace
}  // namespace orbek::testing
