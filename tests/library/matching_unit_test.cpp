// The boundary matching, the total fields and the couplings on solution tables made up for the test:
// what follows from the algebra alone, whatever the solutions are. The field totals do not depend on
// which basis of solutions the matching is given; the antenna on the wall couples nothing; R is the
// k sum of Pk and the radial sum of Pr.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "library/stages/couplings.h"
#include "library/stages/dielectric.h"
#include "library/stages/geometric.h"
#include "library/stages/plasma_model.h"
#include "library/stages/preparation.h"
#include "library/stages/total_fields.h"
#include "tests/library/library_fixture.h"

namespace orbek::testing {
namespace {

using library::Complex;
using library::lib;
using library::Table;

class Matching : public LibraryFixture {
 protected:
  Matching() {
    run.N = 4, run.km0 = 5, run.dk = 2, run.kmx = 15;  // five radii, six k points
  }
  ~Matching() override {
    library::FreePreparation();
    library::FreeGeometric();
    library::FreeTotalFields();
    library::FreeCoupling();
    for (Table<Complex>* t : SolutionTables()) t->Free();
  }

  std::vector<Table<Complex>*> SolutionTables() {
    library::SolutionsState& s = lib.solutions;
    return {&s.b1r, &s.b1phi, &s.b1z, &s.b2r, &s.b2phi, &s.b2z, &s.b3r, &s.b3phi, &s.b3z, &s.b4r,
            &s.b4phi, &s.b4z, &s.e1r, &s.e1phi, &s.e1z, &s.e2r, &s.e2phi, &s.e2z, &s.e3r, &s.e3phi,
            &s.e3z, &s.e4r, &s.e4phi, &s.e4z, &s.PSI};
  }

  // The stages before the matching, then made-up solutions: split = 2 of nk = 5.
  void Prepare() {
    Intake();
    library::AllocatePreparation();
    library::AllocateGeometric();
    library::AllocateTotalFields();
    library::AllocateCoupling();
    library::ConstantsStage();
    library::DensityProfileStage();
    library::CollisionRatesStage();
    library::DielectricStage();
    library::PrepareDifferentialEquations();
    lib.grids.split = 2;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1, 1);
    for (Table<Complex>* t : SolutionTables()) {
      t->Allocate(static_cast<std::size_t>(p.N + 1), static_cast<std::size_t>(p.nk) + 1);
      for (int i = 0; i <= p.N; ++i)
        for (int j = 0; j <= p.nk; ++j) (*t)[i][j] = Complex(value(random), value(random));
    }
  }

  void Match() {
    library::GeometricStage();
    library::ComputeTotalFieldsStage();
  }

  std::vector<Complex> Totals() {
    std::vector<Complex> all;
    const library::TotalFieldsState& t = lib.fields;
    for (const Table<Complex>* f : {&t.DBr, &t.DBphi, &t.DBz, &t.DEr, &t.DEphi, &t.DEz, &t.DJr, &t.DJphi, &t.DJz})
      for (int i = 0; i <= p.N; ++i)
        for (int j = 0; j <= p.nk; ++j) all.push_back((*f)[i][j]);
    return all;
  }

  // Applies f(first, second) to the two tables of every component of a pair of solutions.
  template <typename Fn>
  void Rebase(std::initializer_list<std::pair<Table<Complex>*, Table<Complex>*>> pairs, int from, int to, Fn f) {
    for (auto [first, second] : pairs)
      for (int i = 0; i <= p.N; ++i)
        for (int j = from; j <= to; ++j) f((*first)[i][j], (*second)[i][j]);
  }
};

TEST_F(Matching, TotalsDoNotDependOnTheBasisOfSolutions) {
  Prepare();
  Match();
  const std::vector<Complex> before = Totals();
  library::SolutionsState& s = lib.solutions;
  // Exact pair, a general change of basis: 1 -> (3 - 2i)(1 + 0.25i 2), then 2 -> 2 + 0.5 (new 1).
  // (Mixing 2 into 1 matters: a matching that took the antenna-side sums of the pair in the wrong
  // order is still invariant under scaling 1 and adding it to 2.) Asymptotic: 3 -> 1.7 3, 4 is fixed.
  Rebase({{&s.b1r, &s.b2r}, {&s.b1phi, &s.b2phi}, {&s.b1z, &s.b2z}, {&s.e1r, &s.e2r}, {&s.e1phi, &s.e2phi},
          {&s.e1z, &s.e2z}},
         0, lib.grids.split, [](Complex& one, Complex& two) {
           one = Complex(3, -2) * (one + Complex(0, 0.25) * two);
           two = two + 0.5 * one;
         });
  Rebase({{&s.b3r, &s.b4r}, {&s.b3phi, &s.b4phi}, {&s.b3z, &s.b4z}, {&s.e3r, &s.e4r}, {&s.e3phi, &s.e4phi},
          {&s.e3z, &s.e4z}},
         lib.grids.split + 1, p.nk, [](Complex& three, Complex&) { three = 1.7 * three; });
  Match();
  const std::vector<Complex> after = Totals();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t n = 0; n < after.size(); ++n) {
    const double scale = std::hypot(before[n].re, before[n].im);
    EXPECT_NEAR(after[n].re, before[n].re, 1e-12 * scale) << n;
    EXPECT_NEAR(after[n].im, before[n].im, 1e-12 * scale) << n;
  }
}

// An antenna on the wall drives nothing: pK = rho = 0 exactly, so every amplitude, field and power is 0.
TEST_F(Matching, AntennaOnTheWallCouplesNothing) {
  run.b = run.c;
  Prepare();
  Match();
  library::ComputeCouplingStage();
  for (int j = 0; j <= p.nk; ++j) {
    EXPECT_EQ(lib.geometric.pK[j], 0);
    EXPECT_EQ(lib.geometric.rho[j], 0);
  }
  for (const Complex& f : Totals()) EXPECT_EQ(f, Complex(0));
  EXPECT_EQ(lib.couplings.R, 0);
  EXPECT_EQ(lib.couplings.Rant, 0);
}

TEST_F(Matching, AntennaOnThePlasmaEdge) {
  run.b = run.a;
  Prepare();
  library::GeometricStage();
  for (int j = 0; j <= p.nk; ++j) EXPECT_EQ(lib.geometric.pK[j], lib.geometric.pk[j]);
}

// R from the k sum of Pk and from the radial trapezoid of Pr, the two forms the result files give.
TEST_F(Matching, RIsTheSumOfPkAndOfPr) {
  Prepare();
  Match();
  library::ComputeCouplingStage();
  const library::CouplingsState& c = lib.couplings;
  double kSum = 0;
  for (int j = 0; j < p.nk; ++j) kSum += c.Pk[j];
  kSum = 2 * p.dk * (kSum + c.Pk[p.nk] / 2);
  double rSum = 0;
  const int n = static_cast<int>(p.N);
  for (int i = 1; i < n; ++i) rSum += lib.grids.r_v[i] * c.Pr[i];
  rSum = 2 * (p.dr * rSum + (p.dr / 2) * (p.dr * c.Pr[0] + p.a * c.Pr[n]));
  EXPECT_NE(c.R, 0);
  EXPECT_NEAR(kSum, c.R, 1e-13 * std::fabs(c.R));
  EXPECT_NEAR(rSum, c.R, 1e-13 * std::fabs(c.R));
}

}  // namespace
}  // namespace orbek::testing
