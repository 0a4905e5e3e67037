// The axis start values and the coefficient matrices of the wave equations together: in a uniform
// plasma the start-value formulas, taken at any radius, are exact solutions of the equations, so
// their radial derivative (central differences) equals M Y. The roots solve the local dispersion
// relation, and the two forms of the polarisation agree on each root.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "library/stages/complex_functions.h"
#include "library/stages/dielectric.h"
#include "library/stages/preparation.h"
#include "library/stages/start_values.h"
#include "library/stages/wave_equations.h"
#include "tests/library/library_fixture.h"

namespace orbek::testing {
namespace {

using library::Complex;
using library::lib;

double Modulus(const Complex& z) { return std::sqrt(z.re * z.re + z.im * z.im); }

template <std::size_t n>
double Largest(const std::array<Complex, n>& v) {
  double largest = 0;
  for (const Complex& z : v) largest = std::max(largest, Modulus(z));
  return largest;
}

// dv/dr by central differences against M v, relative to the largest component of M v.
template <std::size_t n, typename Solution, typename Matrix>
double DerivativeResidual(Solution&& v, Matrix&& M, double r) {
  // Truncation (|p| dr)^2/6 and rounding 1e-16/(|p| dr) stay below 1e-9 for the roots here.
  const double dr = 1e-6 * r;
  const std::array<Complex, n> plus = v(r + dr), minus = v(r - dr), at = v(r);
  const auto matrix = M(r);
  std::array<Complex, n> Mv{}, residual{};
  for (std::size_t row = 0; row < n; ++row) {
    for (std::size_t c = 0; c < n; ++c) Mv[row] += matrix[row][c] * at[c];
    residual[row] = library::DivideParts(plus[row] - minus[row], 2 * dr) - Mv[row];
  }
  return Largest(residual) / Largest(Mv);
}

class UniformPlasma : public LibraryFixture {
 protected:
  void Prepare(double m) {
    run.profile = 4;
    run.profcoef = {0, 0, 0, 0, 0, 0};  // n(r) = 1; Te and Pg are flat at the start values
    run.m = m;
    run.ant = 1;                        // an antenna type that takes every m
    RunStagesBefore(library::PrepareDifferentialEquations);
  }
};

constexpr double kModes[] = {0, 1, -1, 2};
// The central differences reach 4e-9 relative here; a wrong entry of M gives order one.
constexpr double kDerivativeTolerance = 1e-7;
constexpr double kWaveNumbers[] = {5, 20, 45};  // [m^-1], on both sides of the window's split
constexpr double kRadii[] = {0.004, 0.02, 0.045};  // [m]

TEST_F(UniformPlasma, StartValueFormulasSolveTheEquationsAtEveryRadius) {
  for (const double m : kModes) {
    Prepare(m);
    for (const double k : kWaveNumbers)
      for (const double r : kRadii) {
        SCOPED_TRACE(::testing::Message() << "m = " << m << ", k = " << k << ", r = " << r);
        for (int s : {1, 2})
          EXPECT_LT(DerivativeResidual<4>([&](double x) { return library::UniformExactSolution(s, k, x); },
                                          [&](double x) { return library::ExactCoefficients(k, x); }, r),
                    kDerivativeTolerance)
              << "solution " << s;
        EXPECT_LT(DerivativeResidual<2>([&](double x) { return library::UniformAsymptoticSolution(k, x); },
                                        [&](double x) { return library::AsymptoticCoefficients(k, x); }, r),
                  kDerivativeTolerance)
            << "solution 3";
      }
  }
}

TEST_F(UniformPlasma, RootsSolveTheLocalDispersionRelation) {
  Prepare(1);
  const library::DielectricElements e = library::Dielectric(p.dr);
  const double k0sq = p.k0 * p.k0, c = p.c_light;
  for (const double k : kWaveNumbers) {
    SCOPED_TRACE(k);
    const Complex A = library::DispersionA(k), B = library::DispersionB(k);
    const Complex roots[] = {library::ExactRoot1(k), library::ExactRoot2(k)};
    for (int s : {1, 2}) {
      const Complex ps = roots[s - 1], p2 = ps * ps;
      EXPECT_GE(ps.re, 0);
      // S p^4 - B p^2 + P A = 0, its terms of the size of B p^2.
      EXPECT_LT(Modulus(e.S * p2 * p2 - B * p2 + e.P * A), 1e-12 * Modulus(B * p2));
      // E_z/B_z of the solution against the other form of the polarisation on the same root.
      const std::array<Complex, 4> Y = library::UniformExactSolution(s, k, p.dr);
      const Complex g = c * Y[1] / Y[3];
      const Complex g1 = ((p.omega * k) * e.D) / (p2 * e.S + e.P * (k * k - k0sq * e.S));
      const Complex g2 = (c * (e.S * (k * k + p2) - (k0sq * (e.S + e.D)) * (e.S - e.D))) / (((p.k0 * k) * e.P) * e.D);
      EXPECT_LT(Modulus(g - (s == 1 ? g2 : g1)), 1e-8 * Modulus(g)) << "solution " << s;
    }
    EXPECT_GE(library::AsymptoticRoot(k, p.dr).re, 0);
  }
}

}  // namespace
}  // namespace orbek::testing
