// Whole library calculations judged by physics the code does not restate: the power the plasma
// absorbs (R) equals the power the antenna delivers (Rant) as the radial grid is refined; an antenna
// on the wall drives nothing; the fields do not depend on the basis of solutions the matching is
// given; R is the k sum of Pk and the radial sum of Pr; a result that is not finite is a fault.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "core/run/errors.h"
#include "library/stages/stage_pipeline.h"
#include "tests/library/library_calculation.h"

namespace orbek::testing {
namespace {

using library::Complex;
using library::lib;
using library::Table;

// The window's "s, t, fa" column with every k solved by the exact equations, whose solutions are
// exact to the solver's tolerance; up to 30 m^-1, where they serve (cross_engine_unit_test.cpp).
LibraryRunArgs ExactProfileRun(double N) {
  LibraryRunArgs r;
  r.N = N, r.kmx = 30, r.EB = 1e300;
  r.outflags = 0x02;
  return r;
}

// R carries the O(dr^2) error of the radial trapezoid, Rant reads the fields at r = a: their
// relative difference falls about fourfold when the radial step is halved.
TEST(LibraryBalance, AbsorbedPowerConvergesToTheAntennaResistance) {
  std::vector<double> errors;
  for (double N : {49.0, 99.0, 199.0}) {
    LibraryRunArgs r = ExactProfileRun(N);
    LibraryCalculation run(r);
    ASSERT_EQ(run.errflags, 0u);
    const library::CouplingsState& c = lib.couplings;
    EXPECT_GT(c.R, 0);
    errors.push_back(std::fabs(c.R - c.Rant) / c.Rant);
    std::printf("  N = %3.0f: R = %.10g, Rant = %.10g, |R - Rant|/Rant = %.3e\n", N, c.R, c.Rant, errors.back());
  }
  for (std::size_t n = 1; n < errors.size(); ++n) {
    const double order = std::log(errors[n - 1] / errors[n]) / std::log(2.0);
    std::printf("  order %.2f\n", order);
    EXPECT_GT(order, 1.8);
  }
}

TEST(LibraryBalance, AntennaOnTheWallDrivesNothing) {
  LibraryRunArgs r = ExactProfileRun(49);
  r.b = r.c;
  LibraryCalculation run(r);
  ASSERT_EQ(run.errflags, 0u);
  EXPECT_EQ(lib.couplings.R, 0);
  EXPECT_EQ(lib.couplings.Rant, 0);
  for (int j = 0; j <= lib.p.nk; ++j) EXPECT_EQ(lib.couplings.Pk[j], 0);
}

// R from the files' two forms: 2 dk (sum of Pk, the last half) and 2 times the radial trapezoid
// of r Pr.
TEST(LibraryBalance, RIsTheSumOfPkAndOfPr) {
  LibraryRunArgs r;  // the window's defaults, exact and asymptotic k points
  LibraryCalculation run(r);
  ASSERT_EQ(run.errflags, 0u);
  ASSERT_GT(lib.grids.split, 0);
  ASSERT_LT(lib.grids.split, lib.p.nk);
  const library::LibraryParams& p = lib.p;
  const library::CouplingsState& c = lib.couplings;
  double k = 0;
  for (int j = 0; j < p.nk; ++j) k += c.Pk[j];
  k = 2 * p.dk * (k + c.Pk[p.nk] / 2);
  double radial = 0;
  const int n = static_cast<int>(p.N);
  for (int i = 1; i < n; ++i) radial += lib.grids.r_v[i] * c.Pr[i];
  radial = 2 * (p.dr * radial + (p.dr / 2) * (p.dr * c.Pr[0] + p.a * c.Pr[n]));
  EXPECT_NEAR(k, c.R, 1e-13 * c.R);
  EXPECT_NEAR(radial, c.R, 1e-13 * c.R);
}

// The solving stage's solutions, after it, in another basis: solution 1 scaled by 3 - 2i and added
// to solution 2 by half, the asymptotic solution 3 scaled (4 is fixed). The matching must undo it.
// (Solution 2 grows across the column by up to e^EB: mixing it into solution 1 would cost the
// matching that many digits. The general mixing is tested on tables made up for it in
// matching_unit_test.cpp.)
void Rebase(int stage) {
  if (library::PipelineStages()[stage].compute != library::PipelineStages()[5].compute) return;
  library::SolutionsState& s = lib.solutions;
  const int rows = static_cast<int>(lib.p.N) + 1, split = lib.grids.split, nk = lib.p.nk;
  const std::pair<Table<Complex>*, Table<Complex>*> exact[] = {{&s.b1r, &s.b2r}, {&s.b1phi, &s.b2phi},
                                                               {&s.b1z, &s.b2z}, {&s.e1r, &s.e2r},
                                                               {&s.e1phi, &s.e2phi}, {&s.e1z, &s.e2z}};
  for (auto [one, two] : exact)
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j <= split; ++j) {
        Complex& a = (*one)[i][j];
        Complex& b = (*two)[i][j];
        a = Complex(3, -2) * a;
        b = b + 0.5 * a;
      }
  for (Table<Complex>* three : {&s.b3r, &s.b3phi, &s.b3z, &s.e3r, &s.e3phi, &s.e3z})
    for (int i = 0; i < rows; ++i)
      for (int j = split + 1; j <= nk; ++j) (*three)[i][j] = 1.7 * (*three)[i][j];
}

std::vector<Complex> Totals() {
  std::vector<Complex> all;
  const library::TotalFieldsState& t = lib.fields;
  for (const Table<Complex>* f : {&t.DBr, &t.DBphi, &t.DBz, &t.DEr, &t.DEphi, &t.DEz, &t.DJr, &t.DJphi, &t.DJz})
    for (int i = 0; i <= lib.p.N; ++i)
      for (int j = 0; j <= lib.p.nk; ++j) all.push_back((*f)[i][j]);
  return all;
}

TEST(LibraryBalance, FieldsDoNotDependOnTheBasisOfSolutions) {
  ASSERT_EQ(library::PipelineStages()[5].allocate != nullptr, true);
  LibraryRunArgs r;
  std::vector<Complex> before, after;
  {
    LibraryCalculation run(r);
    ASSERT_EQ(run.errflags, 0u);
    before = Totals();
  }
  lib.hooks.afterStage = Rebase;
  {
    LibraryCalculation run(r);
    lib.hooks.afterStage = nullptr;
    ASSERT_EQ(run.errflags, 0u);
    after = Totals();
  }
  ASSERT_EQ(after.size(), before.size());
  // Rounding, as the matching amplifies it: GAMMA1 - GAMMA2 cancels up to about five digits near
  // the split, and J = sigma E cancels further where (S - 1) Er and D Ephi nearly balance. Each
  // value is therefore compared relative to the largest of its field at its k point; a wrong
  // combination moves it by that size.
  const std::size_t rows = static_cast<std::size_t>(lib.p.N) + 1, columns = static_cast<std::size_t>(lib.p.nk) + 1;
  double worst = 0;
  for (std::size_t field = 0; field < 9; ++field)
    for (std::size_t j = 0; j < columns; ++j) {
      double scale = 0;
      for (std::size_t i = 0; i < rows; ++i) {
        const Complex& z = before[(field * rows + i) * columns + j];
        scale = std::max(scale, std::hypot(z.re, z.im));
      }
      for (std::size_t i = 0; i < rows; ++i) {
        const std::size_t n = (field * rows + i) * columns + j;
        const double moved = std::hypot(after[n].re - before[n].re, after[n].im - before[n].im);
        worst = std::max(worst, moved / scale);
        EXPECT_LE(moved, 1e-8 * scale) << "field " << field << ", row " << i << ", k point " << j;
      }
    }
  std::printf("  largest change %.2e of the field\n", worst);
}

// A field that is not finite (here put into the totals after their stage) makes the calculation a
// computation fault: 0x40 and the engines' message 10, not a result, with a failure line that names
// the scan point and what is not finite.
TEST(LibraryBalance, ANonFiniteResultIsAComputationFault) {
  lib.hooks.afterStage = [](int stage) {
    if (library::PipelineStages()[stage].allocate == library::PipelineStages()[7].allocate)
      lib.fields.DEz[3][2] = Complex(std::numeric_limits<double>::quiet_NaN(), 0);
  };
  LibraryRunArgs r;
  LibraryCalculation run(r);
  lib.hooks.afterStage = nullptr;
  EXPECT_EQ(run.errflags, unsigned{run::ERR_COMPUTE});
  EXPECT_EQ(lib.p.errcode, run::COMPUTE_ERROR);
  EXPECT_EQ(Recorder::Instance().RunLog().back(),
            "ERROR! the calculation at no = 1e+12, Bo = 200 failed: R is not finite");
}

}  // namespace
}  // namespace orbek::testing
