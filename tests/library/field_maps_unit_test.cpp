// The library's field-map files: the 28-column W layout with its rotations, the Mag and Full rows,
// the (rp,z) line at rp = a, and what a cancel during a line or an empty selection leaves behind.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/run/outflags.h"
#include "core/writers/field_map_writers.h"
#include "core/writers/number_format.h"
#include "library/output/field_map_files.h"
#include "library/output/library_outputs.h"
#include "library/stages/callbacks.h"
#include "library/stages/stage_pipeline.h"
#include "tests/library/library_output_fixture.h"

namespace orbek::testing {
namespace {

using library::Complex;
using library::lib;
using namespace run;
using namespace writers;
namespace fs = std::filesystem;

const char* const kWTitle =
    "real(Br),imag(Br),real(Bphi),imag(Bphi),real(Bz),imag(Bz),real(Er),imag(Er),real(Ephi),imag(Ephi),"
    "real(Ez),imag(Ez),real(Jr),imag(Jr),real(Jphi),imag(Jphi),real(Jz),imag(Jz),|Br|,|Bphi|,|Bz|,|Er|,"
    "|Ephi|,|Ez|,|Jr|,|Jphi|,|Jz|,";

class LibraryFieldMaps : public LibraryOutputTest {
 protected:
  // The run's state up to its outputs, with the fake's results, for the tests that call a group
  // writer on its own.
  void Calculated() {
    library::ResetLibraryState();
    library::ResetOutputState();
    ASSERT_TRUE(library::BindCallbacks());
    args_ = ToArguments(run);
    ASSERT_TRUE(library::ReadAndCheckParameters(args_));
    library::AllocateAll();
    fake().Compute();
  }
  void TearDown() override {
    library::DeallocateAll();
    library::ResetOutputState();
    library::ReleaseProgram();
    LibraryOutputTest::TearDown();
  }

  ClhdeArguments args_{};
};

// Every line entry 1 + 2i: Br, Ephi, Ez and Jr as they are, Bphi, Bz, Er, Jphi and Jz as -i times
// the value, in the W file and the Full files alike; magnitudes sqrt(5).
TEST_F(LibraryFieldMaps, RowsOfTheLibrarysLayout) {
  Calculated();
  library::OutputState& o = library::results;
  for (library::Row<Complex>* line : {&o.SBr_nv, &o.SBphi_nv, &o.SBz_nv, &o.SEr_nv, &o.SEphi_nv, &o.SEz_nv,
                                      &o.SJr_nv, &o.SJphi_nv, &o.SJz_nv}) {
    line->Allocate(3);
    for (Complex& x : *line) x = Complex(1, 2);
  }
  const auto names = writers::FieldMapFileNames("t", false);
  std::array<bool, 7> selected;
  selected.fill(true);
  std::vector<std::string> written;
  ASSERT_TRUE(writers::WriteFieldMapGroup<library::LibraryOutputs>(false, selected, names, "titles", "rows", written));
  EXPECT_EQ(written, std::vector<std::string>(names.begin(), names.end()));
  const std::string root5 = "2.2360679774997898051,";
  const std::string z1 = FormatNumber(0.01) + ",";
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += root5;
  const auto W = FileRows("tW(rp,z).csv");
  ASSERT_EQ(W.size(), 4u);
  EXPECT_EQ(W[0], std::string("z,") + kWTitle);
  EXPECT_EQ(W[2], z1 + "1,2,2,-1,2,-1,2,-1,1,2,1,2,1,2,2,-1,2,-1," + nine);
  const std::string p12 = FormatNumber(PhaseDeg(1.0, 2.0)) + ",", p21 = FormatNumber(PhaseDeg(2.0, -1.0)) + ",";
  EXPECT_EQ(FileRows("tFullB(rp,z).csv")[2], z1 + "1,2," + root5 + p12 + "2,-1," + root5 + p21 + "2,-1," + root5 + p21);
  EXPECT_EQ(FileRows("tFullE(rp,z).csv")[2], z1 + "2,-1," + root5 + p21 + "1,2," + root5 + p12 + "1,2," + root5 + p12);
  EXPECT_EQ(FileRows("tFullJ(rp,z).csv")[2], z1 + "1,2," + root5 + p12 + "2,-1," + root5 + p21 + "2,-1," + root5 + p21);
  EXPECT_NEAR(PhaseDeg(2.0, -1.0), 333.43494882292, 1e-10);
  // The total from the three component magnitudes, not from the pairs: not quite sqrt(15).
  const double m = std::sqrt(5.0);
  EXPECT_EQ(FileRows("tMagJ(rp,z).csv")[2], z1 + FormatNumber(std::sqrt((m * m + m * m) + m * m)) + "," + root5 + root5 + root5);
  EXPECT_EQ(FileRows("tMagE(rp,z).csv")[0], "z,|E|,|Er|,|Ephi|,|Ez|,");
  EXPECT_EQ(FileRows("tFullJ(rp,z).csv")[0],
            "z,Re(Jr),Im(Jr),|Jr|,phase(Jr),Re(Jphi),Im(Jphi),|Jphi|,phase(Jphi),Re(Jz),Im(Jz),|Jz|,phase(Jz),");
  const auto log = Recorder::Instance().RunLog();
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()), (std::vector<std::string>{"titles", "rows"}));
}

// Both groups from a run, every file: the counts of rows and fields; the (rp,z) line at rp = a
// (admitted by the checks) lies on the last radial row, so its point at z = zp is the last point of
// the (r,zp) line.
TEST_F(LibraryFieldMaps, BothGroupsOfARunAndTheZLineAtTheEdge) {
  run.outflags = BEzp | BErp;
  run.zpflags.fill(1);
  run.rpflags.fill(1);
  run.rp = run.a;
  run.zp = 0.01;  // the axial grid point 1
  fake().fieldValue = Complex(0.5, -0.25);
  ASSERT_EQ(Run(), 0u);
  const std::size_t widths[] = {28, 5, 5, 5, 13, 13, 13};
  for (const bool alongR : {false, true}) {
    const auto names = writers::FieldMapFileNames("t", alongR);
    for (int file = 0; file < 7; ++file) {
      SCOPED_TRACE(names[file]);
      const auto rows = FileRows(names[file]);
      ASSERT_EQ(rows.size(), 1 + 3u);  // N + 1 = nz + 1 = 3 points
      for (const std::string& row : rows) EXPECT_EQ(Fields(row).size(), widths[file]);
    }
  }
  auto values = [](const std::string& row) {
    auto f = Fields(row);
    f.erase(f.begin());
    return f;
  };
  EXPECT_EQ(values(FileRows("tW(rp,z).csv")[2]), values(FileRows("tW(r,zp).csv")[3]));
  EXPECT_NE(values(FileRows("tW(r,zp).csv")[2]), values(FileRows("tW(r,zp).csv")[3]));
}

// A cancel during a line: the line stops, its arrays are released, and no title or row is written;
// a file of an earlier run stays as it was.
TEST_F(LibraryFieldMaps, CancelDuringALineWritesNothing) {
  run.outflags = BEzp;
  run.zpflags.fill(1);
  fake().fieldValue = Complex(1);
  Calculated();
  std::ofstream("tW(r,zp).csv", std::ios::binary) << "an earlier run";
  run.cancel = 1;
  EXPECT_TRUE(library::DoBEJrzpFiles());
  EXPECT_EQ(FileBytes("tW(r,zp).csv"), "an earlier run");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
  const auto log = Recorder::Instance().RunLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), ".writing BEJrzp title"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), ".memory deallocation(SJ)"), 1);
  EXPECT_EQ(library::results.SJz_nv.size(), 0u);
  run.cancel = 0;
}

// No file selected: the lines are computed, logged and released all the same, nothing is written.
TEST_F(LibraryFieldMaps, NoFileSelectedStillComputesTheLines) {
  run.outflags = BErp | BEzp;
  ASSERT_EQ(Run(), 0u);
  EXPECT_TRUE(fs::is_empty("."));
  const auto log = Recorder::Instance().RunLog();
  const std::vector<std::string> rzp = {"BEJrzp file", ".SB rzp", "..memory allocation", "..computation", ".SE rzp",
                                        "..memory allocation", "..computation", ".SJ rzp", "..memory allocation",
                                        "..computation", ".writing BEJrzp title", ".writing BEJrzp",
                                        ".memory deallocation(SB)", ".memory deallocation(SE)",
                                        ".memory deallocation(SJ)"};
  const std::vector<std::string> rpz = {"BEJrpz file", ".setting up BErpz", ".SB rpz", "..memory allocation",
                                        "..computation", ".SE rpz", "..memory allocation", "..computation",
                                        ".SJ rpz", "..memory allocation", "..computation", ".writing BEJrpz title",
                                        ".writing BEJrpz results", ".memory deallocation(SB)",
                                        ".memory deallocation(SE)", ".memory deallocation(SJ)", ".finishing BErpz"};
  std::vector<std::string> want = rzp;
  want.insert(want.end(), rpz.begin(), rpz.end());
  const auto first = std::find(log.begin(), log.end(), "BEJrzp file");
  ASSERT_LE(want.size(), static_cast<std::size_t>(log.end() - first));
  EXPECT_EQ(std::vector<std::string>(first, first + want.size()), want);
}

}  // namespace
}  // namespace orbek::testing
