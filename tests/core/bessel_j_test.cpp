// The calculation library's J_n(z) and J'_n(z), the shared algorithm with StandardBesselPolicy
// (double, the principal values of std::complex<double>), against mpmath (fixture written by
// scripts/bessel_reference.py: orders -3..3 and 6, |z| from 1e-3 to 100, arg z in [-pi/2, pi/2]),
// pinned values of the library's J, and the identities of the negative orders.

#include "core/numerics/bessel_j.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/numerics/modified_bessel.h"
#include "core/numerics/standard_bessel_policy.h"
#include "tests/calc/reference_csv.h"

namespace orbek::numerics {
namespace {

using P = StandardBesselPolicy;
using Complex = P::Complex;

Complex J(int n, const Complex& z) { return BesselJ<P>(n, z); }
Complex JPrime(int n, const Complex& z) { return BesselJPrime<P>(n, z); }

double Distance(const Complex& a, long double re, long double im) {
  return static_cast<double>(std::hypot(a.re - re, a.im - im));
}

// Series (|z| < 11): its error is measured against the sum of the moduli of its terms, which is
// I_|n|(|z|) for J_n (and (|n|/|z|) I_|n| + I_(|n|+1) for J'_n), the size at which the
// alternating terms cancel. Each term carries exp(p log(z/2)) with p up to 66 and the double
// Lanczos Gamma, whose relative error grows from 1e-15 at Gamma(4) to 2e-14 at Gamma(7), 5e-13 at
// Gamma(10) and 1e-11 at Gamma(20): the leading terms of the small orders stay within rounding,
// those of the higher orders and larger |z| carry Gamma's error. Measured: at most 7e-15 of the sum
// for |n| <= 3 and |z| <= 5; 8.2e-13 for n = 6 at |z| = 10.999.
constexpr double kSeriesTolerance = 1e-14;         // |n| <= 3, |z| <= 5
constexpr double kSeriesLanczosTolerance = 2e-12;  // the other points of the series
// Expansion (|z| >= 11), against the size e^|Im z| / sqrt|z| of the Hankel terms (or |J| where it
// is larger): ten terms leave a truncation of several 1e-10 just above the switch for orders up to
// 7 (J' takes J_(n+1)), measured 9e-10; from |z| = 20 on the double functions dominate, measured
// 8e-15.
constexpr double kSwitchTolerance = 2e-9;  // 11 <= |z| < 20
constexpr double kLargeTolerance = 5e-14;  // |z| >= 20

struct Point {
  int n;
  Complex z;
  long double Jr, Ji, dJr, dJi;
};

std::string Describe(const Point& p) {
  std::ostringstream out;
  out << "n = " << p.n << ", z = " << p.z.re << " + " << p.z.im << "i";
  return out.str();
}

TEST(StandardBesselJ, MatchesMpmathOnBothSidesOfTheSwitch) {
  const test::ReferenceTable table("complex_bessel.csv");
  for (const test::ReferenceRow& row : table.rows()) {
    const Point p{row.Int("n"),
                  {static_cast<double>(row.Argument("zr")), static_cast<double>(row.Argument("zi"))},
                  row.Value("Jr"), row.Value("Ji"), row.Value("dJr"), row.Value("dJi")};
    SCOPED_TRACE(Describe(p));
    const double r = Modulus(p.z);
    const int order = std::abs(p.n);
    double scaleJ, scaleDJ, tolerance;
    if (r < 11) {
      scaleJ = ModBesselI<double>(order, r);
      scaleDJ = (order / r) * scaleJ + ModBesselI<double>(order + 1, r);
      tolerance = (order <= 3 && r <= 5) ? kSeriesTolerance : kSeriesLanczosTolerance;
    } else {
      const double envelope = std::exp(std::fabs(p.z.im)) / std::sqrt(r);
      scaleJ = std::max(envelope, static_cast<double>(std::hypot(p.Jr, p.Ji)));
      scaleDJ = std::max(envelope, static_cast<double>(std::hypot(p.dJr, p.dJi)));
      tolerance = r < 20 ? kSwitchTolerance : kLargeTolerance;
    }
    EXPECT_LE(Distance(J(p.n, p.z), p.Jr, p.Ji), tolerance * scaleJ);
    EXPECT_LE(Distance(JPrime(p.n, p.z), p.dJr, p.dJi), tolerance * scaleDJ);
  }
}

// High orders, which the library reaches with large |m|: every term of the series divides by a real
// i! Gamma(n + i + 1) beyond 1e154, which the library's policy divides into each part, so that no
// square of it overflows. What remains is the error of the double Lanczos Gamma, below its bound.
TEST(StandardBesselJ, HighOrdersCarryOnlyTheGammaError) {
  constexpr double kLanczosBound = 2e-10;  // the six-term series' bound; measured 1.3e-10 at n = 150
  const test::ReferenceTable table("high_order_bessel.csv");
  for (const test::ReferenceRow& row : table.rows()) {
    const int n = row.Int("n");
    const Complex z(static_cast<double>(row.Argument("zr")), static_cast<double>(row.Argument("zi")));
    const long double Jr = row.Value("Jr"), Ji = row.Value("Ji");
    SCOPED_TRACE(testing::Message() << "n = " << n << ", z = " << z.re << " + " << z.im << "i");
    EXPECT_LE(Distance(J(n, z), Jr, Ji), kLanczosBound * static_cast<double>(std::hypot(Jr, Ji)));
  }
}

// Pinned values of the library's J, each to the digits given; J_1(12) is the
// expansion's value, which differs from the exact -0.22344710449062757 in the twelfth digit.
TEST(StandardBesselJ, ReproducesThePinnedValues) {
  struct Pin {
    int n;
    double x, want, halfUnit;  // halfUnit: half a unit of the last digit given
  };
  const Pin pins[] = {
      {0, 1, 0.76519768655797, 5e-15},
      {1, 3, 0.33905895852594, 5e-15},
      {1, 12, -0.223447104492, 5e-13},
      {0, 11, -0.1711903003976, 5e-14},
  };
  for (const Pin& pin : pins) {
    SCOPED_TRACE(testing::Message() << "J_" << pin.n << "(" << pin.x << ")");
    const Complex j = J(pin.n, Complex(pin.x, 0));
    EXPECT_NEAR(j.re, pin.want, pin.halfUnit);
    EXPECT_EQ(j.im, 0);
  }
  EXPECT_GT(std::fabs(J(1, Complex(12, 0)).re - -0.22344710449062757), 1e-12);
}

// |z| = 11 exactly takes the expansion, 10.999 the series; the two agree there to the expansion's
// truncation.
TEST(StandardBesselJ, SwitchesToTheExpansionAtEleven) {
  for (int n = 0; n <= 3; ++n) {
    SCOPED_TRACE(n);
    for (const Complex& z : {Complex(11, 0), Complex(0, 11), Complex(0, -11)}) {
      EXPECT_EQ(J(n, z), BesselJAsymptotic<P>(n, z));
    }
    const Complex below(10.999, 0);
    EXPECT_EQ(J(n, below), BesselJSeries<P>(n, below));
    const Complex series = BesselJSeries<P>(n, Complex(11, 0));
    EXPECT_LE(Distance(J(n, Complex(11, 0)), series.re, series.im), kSwitchTolerance / std::sqrt(11.0));
  }
}

// J_-n = (-1)^n J_n, the phase exp(e log(-1 + 0i)) = cos(e pi) + i sin(e pi) leaving a residue of
// about 1e-16 of the value per unit of e (sin of e times the double pi, e pi rounded): below 5e-16
// for n <= 4 (measured). J'_0 = -J_1 exactly, the term (0/z) J_0 being zero.
TEST(StandardBesselJ, NegativeOrdersAndTheDerivativeOfJZero) {
  constexpr double kPhaseResidue = 1e-15;
  for (const Complex& z : {Complex(0.7, 0.2), Complex(2, 0), Complex(6, -3), Complex(10.5, 1), Complex(13, 2),
                           Complex(30, -5)}) {
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", z = " << z.re << " + " << z.im << "i");
      const Complex positive = J(n, z);
      const Complex reflected = (n % 2 == 0) ? positive : -positive;
      EXPECT_LE(Distance(J(-n, z), reflected.re, reflected.im), kPhaseResidue * Modulus(positive));
    }
    EXPECT_EQ(JPrime(0, z), -J(1, z));
  }
  EXPECT_NE(J(-1, Complex(2, 0)).im, 0);  // not exactly real
}

// At z = 0 the series would take log(0): the library's policy gives J_0(0) = 1 and J_n(0) = 0.
TEST(StandardBesselJ, IsDefinedAtTheOrigin) {
  for (const Complex& zero : {Complex(0, 0), Complex(-0.0, 0), Complex(0, -0.0)}) {
    EXPECT_EQ(J(0, zero), Complex(1, 0));
    for (int n : {-3, -1, 1, 2, 6}) EXPECT_EQ(J(n, zero), Complex(0, 0));
  }
}

}  // namespace
}  // namespace orbek::numerics
