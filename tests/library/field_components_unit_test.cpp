// The field components of the stored solutions: Maxwell's divergence conditions on a non-uniform
// plasma, which no line of the code states (they shrink at second order with the grid only when
// the equations, the solutions and the component formulas all agree), and the closed forms of
// solution 4 in a uniform plasma.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "library/stages/complex_functions.h"
#include "library/stages/dielectric.h"
#include "library/stages/field_components.h"
#include "library/stages/preparation.h"
#include "library/stages/solving.h"
#include "library/stages/start_values.h"
#include "tests/library/library_fixture.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::testing {
namespace {

using library::Complex;
using library::lib;
using library::Table;

double Modulus(const Complex& z) { return std::sqrt(z.re * z.re + z.im * z.im); }

class FieldComponents : public LibraryFixture {
 protected:
  void Solve() {
    RunStagesBefore(library::SolveDifferentialEquations);
    library::SolveDifferentialEquations();
    ASSERT_EQ(p.errflags, 0u);
  }
  library::SolutionsState& s = lib.solutions;
};

// The largest residual over the inner radii of a divergence (1/r) d(r X_r)/dr + rest, relative to
// the size of its terms there; d/dr by central differences on the grid.
template <typename Radial, typename Rest>
double DivergenceResidual(Radial&& radial, Rest&& rest, int N) {
  const auto& r_v = lib.grids.r_v;
  double largest = 0;
  for (int i = 1; i < N; ++i) {
    const double r = r_v[i];
    const Complex dr = library::DivideParts(r_v[i + 1] * radial(i + 1) - r_v[i - 1] * radial(i - 1),
                                            (r_v[i + 1] - r_v[i - 1]) * r);
    const Complex other = rest(i, r);
    largest = std::max(largest, Modulus(dr + other) / (Modulus(dr) + Modulus(other)));
  }
  return largest;
}

struct Divergences {
  double B[3];  // solutions 1, 2, 3
  double D[2];  // solutions 1, 2
};

class Divergence : public FieldComponents {
 protected:
  Divergences At(int N) {
    run.N = N;
    run.km0 = 15, run.dk = 30, run.kmx = 45;  // one exact and one asymptotic k on the default plasma
    RunStagesBefore(library::SolveDifferentialEquations);
    library::SolveAllK();
    // The parts of solutions 1 to 3 (those of solution 4 take O(N^2) and are not needed here).
    for (void (*part)() : {library::ExactAzimuthalAndAxial, library::ExactRadialE, library::ExactRadialB,
                           library::AsymptoticFromSolution, library::AsymptoticAzimuthalBAndRadialE})
      part();
    EXPECT_EQ(p.errflags, 0u);
    EXPECT_EQ(lib.grids.split, 0);
    const double m = p.m;
    const auto divB = [&](const Table<Complex>& br, const Table<Complex>& bphi, const Table<Complex>& bz, int j) {
      const double k = lib.grids.k_v[j];
      return DivergenceResidual([&](int i) { return br[i][j]; },
                                [&](int i, double r) { return (m / r) * bphi[i][j] + k * bz[i][j]; }, N);
    };
    const auto divD = [&](const Table<Complex>& er, const Table<Complex>& ephi, const Table<Complex>& ez) {
      const double k = lib.grids.k_v[0];
      return DivergenceResidual(
          [&](int i) {
            const library::DielectricElements e = library::Dielectric(lib.grids.r_v[i]);
            return e.S * er[i][0] + e.D * ephi[i][0];
          },
          [&](int i, double r) {
            const library::DielectricElements e = library::Dielectric(r);
            return -(m / r) * (e.D * er[i][0] + e.S * ephi[i][0]) - (k * e.P) * ez[i][0];
          },
          N);
    };
    // The stored pair is a basis of the regular solutions that the solve chose, by a rule that
    // depends on the grid. The combination a y1 + b y2 that starts as solution 1 (by least squares
    // on the first row) is the same solution on both grids.
    const double* first = lib.solutions.V12[0];
    double start[8];
    library::ExactStartValues1(start, lib.grids.k_v[0]);
    Complex g11, g12, g22, h1, h2;  // Gram matrix of (y1, y2) and their products with the start vector
    const auto conj = [](const Complex& z) { return Complex(z.re, -z.im); };
    for (int l = 0; l < 4; ++l) {
      const Complex y1{first[1 + l], first[5 + l]}, y2{first[10 + l], first[14 + l]}, s1{start[l], start[4 + l]};
      g11 += conj(y1) * y1, g12 += conj(y1) * y2, g22 += conj(y2) * y2;
      h1 += conj(y1) * s1, h2 += conj(y2) * s1;
    }
    const Complex det = g11 * g22 - g12 * conj(g12);
    const Complex a = (g22 * h1 - g12 * h2) / det, b = (g11 * h2 - conj(g12) * h1) / det;
    const std::pair<Table<Complex>*, Table<Complex>*> pairs[] = {{&s.b1r, &s.b2r}, {&s.b1phi, &s.b2phi},
        {&s.b1z, &s.b2z}, {&s.e1r, &s.e2r}, {&s.e1phi, &s.e2phi}, {&s.e1z, &s.e2z}};
    for (const auto& [t1, t2] : pairs)
      for (int i = 0; i <= N; ++i) (*t1)[i][0] = a * (*t1)[i][0] + b * (*t2)[i][0];
    Divergences d{{divB(s.b1r, s.b1phi, s.b1z, 0), divB(s.b2r, s.b2phi, s.b2z, 0), divB(s.b3r, s.b3phi, s.b3z, 1)},
                  {divD(s.e1r, s.e1phi, s.e1z), divD(s.e2r, s.e2phi, s.e2z)}};
    library::DeallocateAll();
    library::ReleaseProgram();
    return d;
  }
};

// div B = 0 for solutions 1, 2 and 3, div D = 0 for solutions 1 and 2 (solution 3 neglects E_z).
// Their central-difference residuals fall fourfold when the grid is refined twofold (measured 3.97
// to 3.98); a sign slip in e_r, b_r or b3phi leaves a residual of order one.
TEST_F(Divergence, VanishesAtSecondOrderInTheRadialStep) {
  const Divergences coarse = At(200), fine = At(400);
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(::testing::Message() << "div B, solution " << s + 1);
    EXPECT_LT(fine.B[s], 1e-3);
    EXPECT_NEAR(coarse.B[s] / fine.B[s], 4, 0.25);
  }
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(::testing::Message() << "div D, solution " << s + 1);
    EXPECT_LT(fine.D[s], 1e-3);
    EXPECT_NEAR(coarse.D[s] / fine.D[s], 4, 0.25);
  }
}

// The stage's transcript after the solutions: one line and one step per part, and one step per
// radius in parts 7 and 8.
TEST_F(FieldComponents, LogEveryPartInOrder) {
  run.N = 2, run.km0 = 5, run.dk = 2, run.kmx = 7;
  RunStagesBefore(library::SolveDifferentialEquations);
  Recorder::Instance().Clear();
  library::SolveDifferentialEquations();
  const std::vector<std::string> expected = {
      "solving differential equations..", ".solving", "..cvode, exact, k = 5", "..cvode, exact, k = 7",
      ".part 1/11( e12phi, e12z, b12phi, b12z )", ".part 2/11( e1r, e2r )", ".part 3/11( b1r, b2r)",
      ".part 4/11( b3z, e3phi, b3r )", ".part 5/11( b3phi, e3r )", ".part 6/11( e3z )", ".part 7/11( rho1 )",
      ".part 8/11( kappa1 )", ".part 9/11( b4r, b4phi, b4z )", ".part 10/11( e4r, e4phi, e4z )",
      ".part 11/11( PSI )"};
  EXPECT_EQ(Recorder::Instance().RunLog(), expected);
  // 2 for the stage and ".solving", 1 + N per k, 11 parts, N + 1 radii in parts 7 and 8.
  EXPECT_EQ(Recorder::Instance().CountUps(), 2 + 2 * 3 + 11 + 2 * 3);
}

// A uniform plasma: g and G are constants, so rho1 = (a - r) g, kappa1 = (a - r) G with
// G = k0^2 (D^2 - S P)/(2 sqrt(-P S)), the amplitude factor goes as 1/sqrt(r), and PSI is 1 at r = a.
TEST_F(FieldComponents, Solution4InAUniformPlasma) {
  run.profile = 4;
  run.profcoef = {0, 0, 0, 0, 0, 0};
  run.EB = -1e9;  // every k asymptotic
  Solve();
  const library::DielectricElements e = library::Dielectric(p.dr);
  const Complex g = library::AsymptoticIndex(e);
  const Complex G = library::DivideParts((p.k0 * p.k0) * (e.D * e.D - e.S * e.P), 2) / library::Sqrt((-e.P) * e.S);
  const int N = static_cast<int>(p.N);
  const auto near = [](const Complex& x, const Complex& want, double tolerance) {
    return Modulus(x - want) <= tolerance * Modulus(want);
  };
  for (int i = 0; i <= N; ++i) {
    SCOPED_TRACE(i);
    const double r = lib.grids.r_v[i];
    EXPECT_TRUE(near(s.rho1[i], (p.a - r) * g, 1e-13));
    EXPECT_TRUE(near(s.kappa1[i], (p.a - r) * G, 1e-12));
    EXPECT_TRUE(near(library::AmplitudeFactor(r) / library::AmplitudeFactor(p.a), std::sqrt(p.a / r), 1e-14));
    for (int j = 0; j <= p.nk; ++j) {
      EXPECT_EQ(s.b4z[i][j], Complex(1));
      EXPECT_EQ(s.b4r[i][j], Complex(0));
      EXPECT_EQ(s.e3z[i][j], Complex(0));
    }
  }
  for (int j = 0; j <= p.nk; ++j) EXPECT_EQ(s.PSI[N][j], Complex(1)) << j;
}

}  // namespace
}  // namespace orbek::testing
