// The field sums against a direct evaluation of their definition: every member reads its own
// spectral array with its own parity sign, weights every k point fully, and carries the factor
// dk mu0/(2 pi).

#include "calc/output/field_sums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "calc/stages/engine_state.h"

namespace orbek::calc {
namespace {

using calc::engine;

class FieldSums : public ::testing::Test {
 protected:
  void SetUp() override {
    calc::EngineParams& p = engine.p;
    p = calc::EngineParams{};
    p.nk = 3;
    p.dk = 2;
    p.mu0 = 1.25663706e-6;
    engine.grids.k_v.Allocate(4);
    engine.antenna.K.Allocate(4);
    engine.antenna.KM.Allocate(4);
    for (int j = 0; j <= 3; ++j) {
      engine.grids.k_v[j] = 5 + 2 * j;
      engine.antenna.K[j] = {1.0L + j, 0.5L - j};
      engine.antenna.KM[j] = {-0.25L * j, 2.0L + j};
    }
    // Every spectral array different: array a, row i, point j holds (a + 1)(1 + i) + j/(a + 3) i.
    for (int a = 0; a < 27; ++a) {
      calc::StageArray& F = Array(a);
      F.Allocate(2, 4);
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j <= 3; ++j) F[i][j] = {(a + 1.0L) * (1 + i), j / (a + 3.0L)};
    }
  }
  void TearDown() override { engine = calc::EngineState{}; }

  static calc::StageArray& Array(int a) {
    calc::TotalFieldsState& f = engine.fields;
    calc::StageArray* arrays[27] = {&f.DBrH, &f.DBrTG, &f.DBr, &f.DBphiH, &f.DBphiTG, &f.DBphi, &f.DBzH,
                                    &f.DBzTG, &f.DBz, &f.DErH, &f.DErTG, &f.DEr, &f.DEphiH, &f.DEphiTG,
                                    &f.DEphi, &f.DEzH, &f.DEzTG, &f.DEz, &f.DJrH, &f.DJrTG, &f.DJr,
                                    &f.DJphiH, &f.DJphiTG, &f.DJphi, &f.DJzH, &f.DJzTG, &f.DJz};
    return *arrays[a];
  }
};

TEST_F(FieldSums, EveryMemberSumsItsOwnArrayWithItsParity) {
  // Signs of the members: B r, phi and E z, J z odd (-), the others even (+).
  const int sign[3][3] = {{-1, -1, +1}, {+1, +1, -1}, {+1, +1, -1}};
  const long double z = 0.3L;
  const AxialWeights w = WeightsAt(z);
  const long double f = 2 * 1.25663706e-6L / (2 * 3.14159265358979L);
  for (int field = 0; field < 3; ++field)
    for (int c = 0; c < 3; ++c)
      for (int part = 0; part < 3; ++part)
        for (int row = 0; row < 2; ++row) {
          const int a = 9 * field + 3 * c + part;
          SCOPED_TRACE(std::to_string(a) + " row " + std::to_string(row));
          std::complex<long double> want = 0;
          for (int j = 0; j <= 3; ++j) {
            const long double k = 5 + 2 * j;
            const std::complex<long double> e = std::polar(1.0L, k * z);
            const auto& K = engine.antenna.K[j];
            const auto& KM = engine.antenna.KM[j];
            const std::complex<long double> drive =
                e * std::complex<long double>(K.re, K.im) +
                static_cast<long double>(sign[field][c]) * std::conj(e) * std::complex<long double>(KM.re, KM.im);
            want += std::complex<long double>(Array(a)[row][j].re, Array(a)[row][j].im) * drive;
          }
          want *= f;
          const Complex got = FieldSum(static_cast<Field>(field), static_cast<Component>(c),
                                       static_cast<WavePart>(part), row, w);
          EXPECT_NEAR(got.re, want.real(), 1e-14L * std::abs(want));
          EXPECT_NEAR(got.im, want.imag(), 1e-14L * std::abs(want));
        }
}

}  // namespace
}  // namespace orbek::calc
