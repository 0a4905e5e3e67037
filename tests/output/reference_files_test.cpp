// The field-map files and the axial power flow of a small made-up calculation, digit for digit
// against scripts/output_reference.py, which repeats every extended-precision operation, double
// rounding and library call of their definitions and prints the exact binary values. A value of
// pi, a rounding point, an operand order or a sign that differs shows in the last digits here,
// where the identities of the other tests stay within their tolerance.

#include <gtest/gtest.h>

#include <string>

#include "calc/stages/engine_state.h"
#include "core/writers/number_format.h"
#include "calc/output/axial_power.h"
#include "calc/output/field_map_files.h"
#include "calc/output/output_state.h"
#include "tests/output/output_fixture.h"

namespace orbek::testing {
namespace {

using calc::engine;

std::string Reference(const std::string& name) { return FileBytes(std::string(ORBEK_TEST_DATA "/reference/") + name); }

// The state of scripts/output_reference.py: 3 radial rows, k = 5, 7, 9, z = -0.02 .. 0.02, every
// field-map file selected.
class ReferenceFiles : public OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    engine = calc::EngineState{};
    calc::ResetOutputState();
    calc::EngineParams& p = engine.p;
    p.N = 2;
    p.a = 0.05L;
    p.dr = p.a / (p.N + 1);
    p.nk = 2;
    p.dk = 2;
    p.mu0 = 1.256637061435916e-06;
    p.eps0 = 8.841941282883083e-12;
    p.fo = 13560000;
    p.omega = 6.28318530717958 * p.fo;
    p.k0 = 0.28398;
    p.w_wce = 0.0242;
    p.Mratio = 73440;
    p.nui = 0.003;
    p.no = 1e12L;
    p.Tea = p.Tec = 4;
    p.Pga = p.Pgc = 0;
    p.sP = p.tP = p.sT = p.tT = 1;
    p.col = 1;
    p.ionCol = 4;
    p.z0 = -0.02L;
    p.zx = 0.02L;
    p.zp = 0.013L;
    p.rp = 0.02L;
    p.fileout = "t";
    p.rpflags = p.zpflags = kAllFiles;
    engine.couplings.Rant = 0.37;

    const int rows = 3, points = 3;
    engine.grids.r_v.Allocate(rows);
    for (int i = 0; i < rows; ++i) engine.grids.r_v[i] = static_cast<long double>(i) * p.dr + p.dr;
    engine.grids.k_v.Allocate(points);
    engine.antenna.K.Allocate(points);
    engine.antenna.KM.Allocate(points);
    for (int j = 0; j < points; ++j) {
      engine.grids.k_v[j] = 5 + 2 * j;
      engine.antenna.K[j] = {static_cast<long double>(j + 2) / 3, 1.0L / (j + 5)};
      engine.antenna.KM[j] = {1.0L / (j + 7), static_cast<long double>(-(j + 1)) / 6};
    }
    calc::TotalFieldsState& f = engine.fields;
    calc::StageArray* arrays[27] = {&f.DBrH, &f.DBrTG, &f.DBr, &f.DBphiH, &f.DBphiTG, &f.DBphi, &f.DBzH,
                                    &f.DBzTG, &f.DBz, &f.DErH, &f.DErTG, &f.DEr, &f.DEphiH, &f.DEphiTG,
                                    &f.DEphi, &f.DEzH, &f.DEzTG, &f.DEz, &f.DJrH, &f.DJrTG, &f.DJr,
                                    &f.DJphiH, &f.DJphiTG, &f.DJphi, &f.DJzH, &f.DJzTG, &f.DJz};
    for (int s = 0; s < 27; ++s) {
      arrays[s]->Allocate(rows, points);
      for (int i = 0; i < rows; ++i)
        for (int j = 0; j < points; ++j)
          (*arrays[s])[i][j] = {static_cast<long double>((s + 1) * (i + 1)) / 7, static_cast<long double>(j - s) / 3};
    }
  }
  void TearDown() override {
    engine = calc::EngineState{};
    calc::ResetOutputState();
    OutputTest::TearDown();
  }

  static constexpr std::uint8_t kAllFiles[7] = {1, 1, 1, 1, 1, 1, 1};
};

TEST_F(ReferenceFiles, FieldMapFilesMatchTheirDefinitionDigitForDigit) {
  EXPECT_TRUE(calc::DoBEJrzpFiles());
  EXPECT_TRUE(calc::DoBEJrpzFiles());
  for (const char* group : {"(rp,z).csv", "(r,zp).csv"})
    for (const char* file : {"W", "MagB", "MagE", "MagJ", "FullB", "FullE", "FullJ"}) {
      const std::string name = std::string("t") + file + group;
      SCOPED_TRACE(name);
      const std::string want = Reference(name);
      ASSERT_FALSE(want.empty());
      EXPECT_EQ(FileBytes(name), want);
    }
}

TEST_F(ReferenceFiles, AxialPowerMatchesItsDefinitionDigitForDigit) {
  calc::ComputeAxialPower();
  std::string got;
  for (int j = 0; j <= engine.p.nz; ++j)
    got += "Pz[" + std::to_string(j) + "]," + writers::FormatNumber(calc::results.Pz[j]) + "\r\n";
  got += "Rz," + writers::FormatNumber(calc::results.Rz) + "\r\n";
  got += "ErrZ," + writers::FormatNumber(calc::results.ErrZ) + "\r\n";
  EXPECT_EQ(got, Reference("axial_power.csv"));
}

}  // namespace
}  // namespace orbek::testing
