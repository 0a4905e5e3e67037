// The automatic k range of the bounded cavity and the sizing of the arrays for a whole scan.

#include "calc/output/auto_k_range.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/stages/engine_state.h"
#include "core/run/run_sizes.h"

namespace orbek::calc {
namespace {

class AutoKRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calc::EngineParams& p = calc::engine.p;
    p = calc::EngineParams{};
    p.Automatic = true;
    p.Lc = 1;
    p.fo = 1.356e7L;
    p.no0 = p.no = 1e12L;
    p.Bo0 = p.Bo = 200;
    u = 3.141592653589793 / p.Lc;
    p.km0 = p.dk = u;
  }
  void TearDown() override { calc::engine.p = calc::EngineParams{}; }
  long double u = 0;
};

TEST_F(AutoKRangeTest, KeepsAnEvenNumberOfCavityModesNearTheHeliconWaveNumber) {
  // kh = 1.12e-7 sqrt(6.78e16) = 29.16 m^-1, r = kh/u = 9.28: 2u floor(r) = 18 pi/Lc.
  EXPECT_NEAR(AutoKMax(1e12L, 200), 18 * 3.141592653589793L, 1e-15L);
  // A low density, kh below pi/Lc: at least two modes, 2 pi/Lc.
  EXPECT_EQ(AutoKMax(1e9L, 2000), 2 * u);
  // The scan's maximum is at its highest density and lowest field.
  calc::EngineParams& p = calc::engine.p;
  p.dno = 1e12L, p.nox = 4e12L, p.dBo = 100, p.Box = 400;
  EXPECT_EQ(ScanMaxKMax(), AutoKMax(4e12L, 200));
  SizeKGrid();
  EXPECT_EQ(p.kmxAlloc, AutoKMax(4e12L, 200));
  EXPECT_EQ(p.nk, p.nkAlloc);
  AutoKRange();  // at (no0, Bo0)
  EXPECT_EQ(p.kmx, AutoKMax(1e12L, 200));
  EXPECT_LE(p.nk, p.nkAlloc);
}

// With km0 = dk = u and kmx = 2uf the range holds 2f - 1 whole steps. Its extended quotient lies a
// few ulp above that for about one (Lc, f) in eight; a plain ceiling then gives one interval of a
// few ulp more, whose end point counts twice at full weight.
TEST_F(AutoKRangeTest, BoundedRangeHasNoSpuriousLastInterval) {
  calc::EngineParams& p = calc::engine.p;
  int plainCeilingWrong = 0;
  for (int mm = 300; mm <= 3000; mm += 7) {
    p.Lc = mm / 1000.0L;
    const long double u = 3.141592653589793 / p.Lc;
    p.km0 = p.dk = u;
    for (int f = 1; f <= 40; ++f) {
      const long double kmx = (u * 2) * f;
      SCOPED_TRACE(std::to_string(mm) + " mm, f = " + std::to_string(f));
      EXPECT_EQ(run::KIntervalCount(p.km0, p.dk, kmx), 2 * f - 1);
      plainCeilingWrong += std::ceil((kmx - p.km0) / p.dk) != 2 * f - 1;
    }
  }
  EXPECT_GT(plainCeilingWrong, 0);  // the case this guards against does occur
}

}  // namespace
}  // namespace orbek::calc
