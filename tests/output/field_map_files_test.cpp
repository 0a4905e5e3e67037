// The field-map files of a real small calculation: their exact titles, their row and value counts,
// and the identities between them (Mag against Full, Full against W, totals against parts, phases
// against their values); only the selected files are touched, and a second run writes the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/run/outflags.h"
#include "core/writers/number_format.h"
#include "tests/output/output_fixture.h"

namespace orbek::testing {
namespace {

using run::BErp;
using run::BEzp;

// The W file's title with "z" as its first column; the titles test swaps that first character for
// the group's coordinate. Each row has the coordinate, then six columns for each of the nine
// components (H, TG and total, each as real and imaginary), then 27 magnitudes: 1 + 54 + 27 = 82
// fields.
const char* const kWTitle =
    "z,real(BrH),imag(BrH),real(BrTG),imag(BrTG),real(Br),imag(Br),real(BphiH),imag(BphiH),real(BphiTG),i"
    "mag(BphiTG),real(Bphi),imag(Bphi),real(BzH),imag(BzH),real(BzTG),imag(BzTG),real(Bz),imag(Bz),real(E"
    "rH),imag(ErH),real(ErTG),imag(ErTG),real(Er),imag(Er),real(EphiH),imag(EphiH),real(EphiTG),imag(Ephi"
    "TG),real(Ephi),imag(Ephi),real(EzH),imag(EzH),real(EzTG),imag(EzTG),real(Ez),imag(Ez),real(JrH),imag"
    "(JrH),real(JrTG),imag(JrTG),real(Jr),imag(Jr),real(JphiH),imag(JphiH),real(JphiTG),imag(JphiTG),real"
    "(Jphi),imag(Jphi),real(JzH),imag(JzH),real(JzTG),imag(JzTG),real(Jz),imag(Jz),|BrH|,|BrTG|,|Br|,|Bph"
    "iH|,|BphiTG|,|Bphi|,|BzH|,|BzTG|,|Bz|,|ErH|,|ErTG|,|Er|,|EphiH|,|EphiTG|,|Ephi|,|EzH|,|EzTG|,|Ez|,|J"
    "rH|,|JrTG|,|Jr|,|JphiH|,|JphiTG|,|Jphi|,|JzH|,|JzTG|,|Jz|,";

// Index 0 is W, 1 to 3 are Mag and 4 to 6 are Full, so Name(1 + field) and Name(4 + field) name
// the Mag and Full files of the same field.
const char* const kFiles[] = {"W", "MagB", "MagE", "MagJ", "FullB", "FullE", "FullJ"};
// Group 0 is the line along z at rp (rpflags), group 1 the line along r at zp (zpflags).
const char* const kGroups[] = {"(rp,z).csv", "(r,zp).csv"};

// N = 9 (10 radial rows), z from -0.1 to 0.1 (nz = 20), every file of both groups.
class FieldMapFiles : public OutputTest {
 protected:
  // Every flag of both groups is set, so all fourteen files are written.
  void SetUp() override {
    OutputTest::SetUp();
    args.N = 9;
    args.z0 = -0.1L;
    args.zx = 0.1L;
    args.outflags = BEzp | BErp;
    for (int i = 0; i < 7; ++i) args.zpflags[i] = args.rpflags[i] = 1;
  }
  // For example, Name(1, 0) gives "tMagB(rp,z).csv".
  static std::string Name(int file, int group) { return std::string("t") + kFiles[file] + kGroups[group]; }
  UniformRunArgs args;
};

TEST_F(FieldMapFiles, TitlesAndCountsOfEveryFile) {
  ASSERT_EQ(RunUniform(args), 0u);
  for (int group = 0; group < 2; ++group) {
    const std::string coordinate = group == 0 ? "z" : "r";
    // nz = 20 intervals give 21 axial points; N = 9 gives 10 radial rows. Each file adds one title
    // row.
    const std::size_t points = group == 0 ? 21 : 10;
    const std::vector<std::string> titles = {
        coordinate + std::string(kWTitle).substr(1),
        coordinate + ",|B|,|Br|,|Bphi|,|Bz|,",
        coordinate + ",|E|,|Er|,|Ephi|,|Ez|,",
        coordinate + ",|J|,|Jr|,|Jphi|,|Jz|,",
        coordinate + ",Re(Br),Im(Br),|Br|,phase(Br),Re(Bphi),Im(Bphi),|Bphi|,phase(Bphi),Re(Bz),Im(Bz),|Bz|,phase(Bz),",
        coordinate + ",Re(Er),Im(Er),|Er|,phase(Er),Re(Ephi),Im(Ephi),|Ephi|,phase(Ephi),Re(Ez),Im(Ez),|Ez|,phase(Ez),",
        coordinate + ",Re(Jr),Im(Jr),|Jr|,phase(Jr),Re(Jphi),Im(Jphi),|Jphi|,phase(Jphi),Re(Jz),Im(Jz),|Jz|,phase(Jz),",
    };
    // W: 1 + 54 + 27 = 82; Mag: coordinate, total and three components = 5; Full: coordinate and
    // four columns for each of three components = 13.
    const std::size_t widths[] = {82, 5, 5, 5, 13, 13, 13};
    for (int file = 0; file < 7; ++file) {
      SCOPED_TRACE(Name(file, group));
      const auto rows = FileRows(Name(file, group));
      ASSERT_EQ(rows.size(), points + 1);
      EXPECT_EQ(rows[0], titles[file]);
      for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(Fields(rows[i]).size(), widths[file]);
    }
  }
  // The axial coordinate is i dz + z0 with the double dz: the tenth point is 2e-18, not 0.
  const auto z = FileRows("tW(rp,z).csv");
  EXPECT_EQ(Fields(z[1])[0], "-0.1");
  // The expected text is formed from the same long double sum, 10 times the double 0.01 plus
  // -0.1L, not from the literal 0.
  EXPECT_EQ(Fields(z[11])[0], writers::FormatNumber(10 * static_cast<long double>(0.01) + -0.1L));
  EXPECT_EQ(Fields(z[11])[0].substr(0, 5), "2.080");
  const auto r = FileValues("tW(r,zp).csv");
  // The radial rows go from 0.005 to 0.05 m in ten steps.
  EXPECT_NEAR(r[1][0], 0.005L, 1e-20L);
  EXPECT_NEAR(r[10][0], 0.05L, 1e-19L);
}

TEST_F(FieldMapFiles, MagAndFullFilesAgreeWithTheWFile) {
  ASSERT_EQ(RunUniform(args), 0u);
  // The components in the order of the W file; the rotated totals are written as -i X.
  const bool rotated[9] = {false, true, true, true, false, false, false, true, true};
  const long double tolerance = 1e-18L;  // relative: the 20-digit texts, not the arithmetic
  for (int group = 0; group < 2; ++group) {
    SCOPED_TRACE(kGroups[group]);
    const auto W = FileValues(Name(0, group));
    const auto Wtext = FileRows(Name(0, group));
    for (std::size_t row = 1; row < W.size(); ++row) {
      const auto& w = W[row];
      const auto wFields = Fields(Wtext[row]);
      for (int c = 0; c < 9; ++c) {
        // For c = 2 (Bz), base = 13: columns 13 to 18 are BzH, BzTG and Bz, matching kWTitle.
        const int base = 1 + 6 * c;
        const long double re = w[base] + w[base + 2], im = w[base + 1] + w[base + 3];
        // The added 1e-300 keeps the tolerance above zero when both parts vanish.
        const long double scale = std::hypot(re, im) + 1e-300L;
        // A rotated total is written as -i(re + i im) = im - i re.
        const long double wantRe = rotated[c] ? im : re, wantIm = rotated[c] ? -re : im;
        // The second term allows for the rounding of the sum when the H and TG parts nearly
        // cancel.
        EXPECT_NEAR(w[base + 4], wantRe, tolerance * scale + 1e-18L * std::fabs(w[base]));
        EXPECT_NEAR(w[base + 5], wantIm, tolerance * scale + 1e-18L * std::fabs(w[base + 1]));
        // The magnitudes of the H part, the TG part and the total.
        for (int part = 0; part < 3; ++part) {
          // The magnitude columns start at 55 = 1 + 54. Parts 0 and 1 take the H and TG columns;
          // part 2 takes the written total, not the sum of the parts.
          const long double x = part < 2 ? w[base + 2 * part] : w[base + 4];
          const long double y = part < 2 ? w[base + 2 * part + 1] : w[base + 5];
          EXPECT_NEAR(w[55 + 3 * c + part], std::hypot(x, y), tolerance * std::hypot(x, y));
        }
      }
      // Field 0 is B, 1 is E and 2 is J. The same row index serves every file because they all
      // have points + 1 rows.
      for (int field = 0; field < 3; ++field) {
        const auto mag = Fields(FileRows(Name(1 + field, group))[row]);
        const auto full = Fields(FileRows(Name(4 + field, group))[row]);
        const auto magValues = FileValues(Name(1 + field, group))[row];
        const auto fullValues = FileValues(Name(4 + field, group))[row];
        EXPECT_EQ(mag[0], wFields[0]);
        EXPECT_EQ(full[0], wFields[0]);
        for (int c = 0; c < 3; ++c) {
          const int component = 3 * field + c;
          // Mag and Full write the same magnitude; Full's Re and Im are W's total columns.
          EXPECT_EQ(mag[2 + c], full[3 + 4 * c]);
          // Full puts Re, Im, magnitude and phase at 1 + 4c to 4 + 4c. For E and c = 2, component
          // 5 (Ez) maps to W columns 35 and 36, real(Ez) and imag(Ez), and its magnitude to column
          // 72, |Ez|.
          EXPECT_EQ(full[1 + 4 * c], wFields[1 + 6 * component + 4]);
          EXPECT_EQ(full[2 + 4 * c], wFields[1 + 6 * component + 5]);
          EXPECT_EQ(full[3 + 4 * c], wFields[55 + 3 * component + 2]);
          // The phase is that of the written value, with the factor slightly above 180/pi.
          const long double x = fullValues[1 + 4 * c], y = fullValues[2 + 4 * c];
          // The phase is in degrees, taken from the values as written, and folded into [0, 360).
          long double phase = std::atan2(y, x) * 57.29577951308238;
          if (phase < 0) phase += 360;
          EXPECT_NEAR(fullValues[4 + 4 * c], phase, 1e-12L);
        }
        const long double Mr = magValues[2], Mphi = magValues[3], Mz = magValues[4];
        // Mag's first value column is the Euclidean norm of its three component magnitudes.
        EXPECT_NEAR(magValues[1], std::sqrt(Mr * Mr + Mphi * Mphi + Mz * Mz), tolerance * magValues[1]);
      }
    }
  }
}

TEST_F(FieldMapFiles, OnlySelectedFilesAreTouchedAndRunsRepeatByteForByte) {
  for (int i = 0; i < 7; ++i) args.zpflags[i] = args.rpflags[i] = 0;
  // zpflags[0] selects W of the (r,zp) group and rpflags[5] selects FullE of the (rp,z) group;
  // each index follows the order of kFiles.
  args.zpflags[0] = args.rpflags[5] = 1;
  {
    // The contents of a file that is not selected must survive the run.
    std::ofstream old("tMagB(r,zp).csv", std::ios::binary);
    old << "kept";
  }
  ASSERT_EQ(RunUniform(args), 0u);
  EXPECT_EQ(FileBytes("tMagB(r,zp).csv"), "kept");
  std::vector<std::string> made;
  // The working directory must hold exactly the two selected files and the kept one, with nothing
  // else written or left behind.
  for (const auto& entry : std::filesystem::directory_iterator(".")) made.push_back(entry.path().filename());
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made, (std::vector<std::string>{"tFullE(rp,z).csv", "tMagB(r,zp).csv", "tW(r,zp).csv"}));
  const std::string W = FileBytes("tW(r,zp).csv"), FullE = FileBytes("tFullE(rp,z).csv");
  // A second run with the same arguments must reproduce both files byte for byte.
  ASSERT_EQ(RunUniform(args), 0u);
  EXPECT_EQ(FileBytes("tW(r,zp).csv"), W);
  EXPECT_EQ(FileBytes("tFullE(rp,z).csv"), FullE);
}

TEST_F(FieldMapFiles, NoFileSelectedStillComputesBothLines) {
  for (int i = 0; i < 7; ++i) args.zpflags[i] = args.rpflags[i] = 0;
  ASSERT_EQ(RunUniform(args), 0u);
  // With every flag clear, both field lines are still computed, yet no file is created.
  EXPECT_TRUE(std::filesystem::is_empty("."));
  const auto log = Recorder::Instance().RunLog();
  const std::vector<std::string> rzp = {"doing BErzp file...", ".calculating SB_nv_rzp", ".calculating SE_nv_rzp",
                                        ".calculating SJ_nv_rzp", ".writing BErzp file title",
                                        "....writing results to BErzp file", ". finishing SB", ".finishing SE",
                                        ".finishing SJ"};
  const std::vector<std::string> rpz = {"doing BErpz file...", ".seting up BErpz file computation",
                                        ".calculating SB_nv_rpz", ".calculating SE_nv_rpz",
                                        ".calculating SJ_nv_rpz", ".writing BErpz file title",
                                        ".writing results to BErpz file", ". finishing SB", ".finishing SE",
                                        ".finishing SJ", ".finishing BErpz file computation"};
  std::vector<std::string> want = rzp;
  want.insert(want.end(), rpz.begin(), rpz.end());
  // The check starts at the first "doing BErzp file..." entry, so earlier log lines are ignored.
  // The (r,zp) line is logged before the (rp,z) line.
  const auto first = std::find(log.begin(), log.end(), "doing BErzp file...");
  // This guards the slice below from reading past the end of the log.
  ASSERT_LE(want.size(), static_cast<std::size_t>(log.end() - first));
  EXPECT_EQ(std::vector<std::string>(first, first + want.size()), want);
}

}  // namespace
}  // namespace orbek::testing
