// The grids, the radial integral of the asymptotic index and the split between exact and asymptotic
// wave numbers, against the closed forms of a uniform plasma.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "library/stages/dielectric.h"
#include "library/output/auto_k_range.h"
#include "library/stages/stage_pipeline.h"
#include "library/stages/plasma_model.h"
#include "library/stages/preparation.h"
#include "tests/library/library_fixture.h"

namespace orbek::testing {
namespace {

using library::Complex;
using library::lib;

class Preparation : public LibraryFixture {
 protected:
  void Prepare() {
    Intake();
    library::SizeKGrid();
    library::AllocatePreparation();
    library::ConstantsStage();
    library::DensityProfileStage();
    library::CollisionRatesStage();
    library::DielectricStage();
    library::PrepareDifferentialEquations();
  }
  ~Preparation() override { library::FreePreparation(); }
  library::PreparationState& g = lib.grids;
};

TEST_F(Preparation, RadialAndWaveNumberGrids) {
  Prepare();  // a = 0.05, N = 49; k from 5 by 2 to 50
  for (int i = 0; i < 49; ++i) EXPECT_EQ(g.r_v[i], (i + 1) * (0.05 / 50));
  EXPECT_EQ(g.r_v[49], 0.05);
  ASSERT_EQ(p.nk, 23);
  EXPECT_EQ(g.k_v[0], 5);
  EXPECT_EQ(g.k_v[22], 49);
  EXPECT_EQ(g.k_v[23], 50);  // the last interval is shorter than dk
}

TEST_F(Preparation, SharedGridOfABoundedSpectrumScan) {
  run.Automatic = 1, run.Lc = 1.2, run.km0 = run.dk = 3.14159265358979 / 1.2;
  run.dno = 2e11, run.nox = 2e12;  // the largest automatic range is that of the last density
  Prepare();
  EXPECT_GT(p.nkAlloc, 0);
  EXPECT_EQ(g.k_v[p.nkAlloc], p.km0 + p.nkAlloc * p.dk);
}

// A uniform column: g is the same at every radius, so C = a g, crit = -k a Im g, and the phase
// correction has F = 0 and G = k0^2 (D^2 - S P)/(2 sqrt(-P S)), Phi(r) = (a - r) G.
TEST_F(Preparation, UniformClosedForms) {
  run.profile = 1;
  Prepare();
  const Complex gAxis = library::AsymptoticIndex(0.013);
  EXPECT_NEAR(g.IndexIntegral.re, p.a * gAxis.re, 1e-14 * std::abs(p.a * gAxis.re));
  EXPECT_NEAR(g.IndexIntegral.im, p.a * gAxis.im, 1e-14 * std::abs(p.a * gAxis.im));
  for (double k : {5.0, 20.0, 50.0})
    EXPECT_NEAR(library::SplitCriterion(k), -k * p.a * gAxis.im, 1e-13 * std::abs(k * p.a * gAxis.im));

  const library::DielectricElements e = library::Dielectric(0.02);
  const std::complex<double> S(e.S.re, e.S.im), D(e.D.re, e.D.im), P(e.P.re, e.P.im);
  const std::complex<double> G = (p.k0 * p.k0) * (D * D - S * P) / (2.0 * std::sqrt(-P * S));
  for (double r : {0.001, 0.02, 0.049}) {
    const Complex phi = library::PhaseCorrection(r);
    EXPECT_NEAR(phi.re, (p.a - r) * G.real(), 1e-12 * std::abs((p.a - r) * G));
    EXPECT_NEAR(phi.im, (p.a - r) * G.imag(), 1e-12 * std::abs((p.a - r) * G));
  }
  EXPECT_EQ(library::PhaseCorrection(p.a), Complex(0));
  EXPECT_EQ(library::PhaseCorrection(0.06), Complex(0));
}

TEST_F(Preparation, SplitAtTheFirstCrossing) {
  Prepare();
  const auto crit = [&](int j) { return library::SplitCriterion(g.k_v[j]); };
  ASSERT_LT(crit(0), crit(p.nk));
  const struct {
    double EB;
    int split;
  } cases[] = {{crit(0), -1},           {crit(0) - 1, -1},    {crit(p.nk), p.nk}, {crit(p.nk) + 1, p.nk},
               {crit(7), 7},            {crit(7) + 1e-12 * std::fabs(crit(7)), 7}};
  for (const auto& c : cases) {
    p.EB = c.EB;
    EXPECT_EQ(library::FindSplit(), c.split) << "EB = " << c.EB;
  }
  // A criterion that is not a number never exceeds EB: every k is exact.
  g.IndexIntegral = Complex(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(library::FindSplit(), p.nk);
}

TEST_F(Preparation, CriterionWithThePhaseCorrection) {
  run.EBmode = 0;
  Prepare();
  const double k = 17;
  EXPECT_EQ(library::SplitCriterion(k), -k * g.IndexIntegral.im + library::PhaseCorrection(p.dr).im / k);
}

}  // namespace
}  // namespace orbek::testing
