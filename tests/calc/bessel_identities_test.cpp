// Identities of the complex Bessel functions that tie the two methods together: the three-term
// recurrence, the derivative, the agreement of series and expansion at the switch, the
// reflection to negative orders, and the scaled forms.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "calc/stages/bessel.h"
#include "platform/fp_check.h"
#include "tests/calc/bessel_test_support.h"

namespace orbek::calc {
namespace {

using test::BesselScale;
using test::BranchTolerance;
using test::RelativeError;

constexpr double kPi = 3.141592653589793;

// Points of the right half-plane on circles around the switch and beyond it.
std::vector<Complex> CirclePoints(const std::vector<double>& moduli) {
  std::vector<Complex> points;
  for (double r : moduli) {
    for (int a = -4; a <= 4; ++a) {
      const double theta = a * kPi / 8;
      points.emplace_back(r * std::cos(theta), r * std::sin(theta));
    }
  }
  return points;
}

const std::vector<Complex>& AroundTheSwitch() {
  static const std::vector<Complex> points = CirclePoints({3.0, 10.999, 11.0, 12.5, 25.0});
  return points;
}

TEST(BesselJIdentities, ThreeTermRecurrenceHoldsAcrossTheSwitch) {
  for (const Complex& z : AroundTheSwitch()) {
    for (int n = -2; n <= 6; ++n) {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", z = " << double(z.re) << " + " << double(z.im) << "i");
      const Complex lhs = BesselJ(n - 1, z) + BesselJ(n + 1, z);
      const Complex rhs = (Complex(2 * n, 0) / z) * BesselJ(n, z);
      // Three values, each within the branch tolerance of the common envelope.
      EXPECT_LE(RelativeError(lhs, rhs, BesselScale(z, rhs)), 3 * BranchTolerance(z));
    }
  }
}

TEST(BesselJIdentities, DerivativeIsHalfTheDifferenceOfNeighbours) {
  for (const Complex& z : AroundTheSwitch()) {
    for (int n = -2; n <= 6; ++n) {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", z = " << double(z.re) << " + " << double(z.im) << "i");
      const Complex halfDifference = (BesselJ(n - 1, z) - BesselJ(n + 1, z)) / Complex(2, 0);
      EXPECT_LE(RelativeError(BesselJPrime(n, z), halfDifference, BesselScale(z, halfDifference)),
                3 * BranchTolerance(z));
    }
  }
}

TEST(BesselJIdentities, DerivativeOfOrderZeroIsMinusJ1) {
  for (const Complex& z : AroundTheSwitch()) EXPECT_EQ(BesselJPrime(0, z), -BesselJ(1, z));
}

// |z| = 11 takes the expansion, 10.999 the series; at the switch the two methods agree to the
// truncation of the expansion.
TEST(BesselJIdentities, SwitchesToTheExpansionAtEleven) {
  for (int n = 0; n <= 6; ++n) {
    SCOPED_TRACE(n);
    for (const Complex& z : CirclePoints({11.0})) {
      if (Abs(z) != 11) continue;  // a rounded point on the circle just inside stays with the series
      EXPECT_EQ(BesselJ(n, z), BesselJLarge(n, z));
      EXPECT_LE(RelativeError(BesselJSeries(n, z), BesselJLarge(n, z), BesselScale(z, BesselJLarge(n, z))),
                test::kSwitchTolerance);
    }
    for (const Complex& z : CirclePoints({10.999})) EXPECT_EQ(BesselJ(n, z), BesselJSeries(n, z));
    EXPECT_EQ(BesselJ(n, Complex(11, 0)), BesselJLarge(n, Complex(11, 0)));
    EXPECT_EQ(BesselJ(n, Complex(0, 11)), BesselJLarge(n, Complex(0, 11)));
  }
}

TEST(BesselJIdentities, NegativeOrdersReflectUpToTheRoundedSineOfPi) {
  // (-1)^n is cos(n pi) + i sin(n pi) with n pi rounded to double: |sin| < 1e-15 for n <= 3.
  constexpr long double kReflectionTolerance = 2e-15;
  for (const Complex& z : CirclePoints({0.5, 5.0, 10.999, 11.0, 40.0})) {
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", z = " << double(z.re) << " + " << double(z.im) << "i");
      const Complex positive = BesselJ(n, z);
      const Complex reflected = n % 2 == 1 ? -positive : positive;
      EXPECT_LE(Abs(BesselJ(-n, z) - reflected), kReflectionTolerance * Abs(positive));
    }
  }
  EXPECT_NE(BesselJ(-1, Complex(2, 0)).im, 0);  // not exactly real: sin(pi) in double is 1.2e-16
}

TEST(BesselJIdentities, SmallArgumentLimits) {
  for (const Complex& z : CirclePoints({1e-3, 1e-2})) {
    const long double r = Abs(z);
    // The first omitted terms: z^4/64 for J0, z^3/16 for J1.
    EXPECT_LE(Abs(BesselJ(0, z) - (1 - z * z / Complex(4, 0))), r * r * r * r / 32);
    EXPECT_LE(Abs(BesselJ(1, z) - z / Complex(2, 0)), r * r * r / 8);
  }
}

TEST(BesselJIdentities, ZeroArgumentRaisesAFault) {
  volatile long double zero = 0;  // keeps the division by zero at run time
  const platform::FpFaultScope scope;
  const Complex j = BesselJ(0, Complex(zero, zero));
  EXPECT_TRUE(scope.Raised());
  EXPECT_FALSE(std::isfinite(j.re) && std::isfinite(j.im));
}

TEST(HalfPlaneSigns, FollowTheBranchConventions) {
  struct Case {
    Complex z;
    int right, upper;
  };
  const Case cases[] = {
      {{-3, 0}, -1, 1},    {{2, 0.1}, 1, 1},  {{3, 0}, 1, -1},    {{0, 0}, 1, -1}, {{-2, -0.1}, -1, -1},
      {{0, 2}, 1, 1},      {{0, -2}, -1, -1}, {{-1e-300, 5}, -1, 1}, {{5, -1e-300}, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << double(c.z.re) << " + " << double(c.z.im) << "i");
    EXPECT_EQ(RightHalfSign(c.z), c.right);
    EXPECT_EQ(UpperHalfSign(c.z), c.upper);
  }
}

TEST(HankelSymbol, MatchesTheProductOverOddSquares) {
  // (n, k) = prod_(j=1..k) (4n^2 - (2j - 1)^2) / (k! 4^k), Abramowitz and Stegun 9.2.9.
  EXPECT_EQ(HankelSymbol(1, 1), 0.75);
  EXPECT_EQ(HankelSymbol(0, 1), -0.25);
  for (int n = 0; n <= 7; ++n) {
    long double product = 1;
    for (int k = 0; k <= 19; ++k) {
      if (k > 0) product *= (4.0L * n * n - (2.0L * k - 1) * (2.0L * k - 1)) / (4.0L * k);
      SCOPED_TRACE(testing::Message() << "(" << n << ", " << k << ")");
      EXPECT_LE(std::fabs(HankelSymbol(n, k) - product), 1e-16L * std::fabs(product));
    }
  }
}

// The scaling is decided by |Im w| against EB for the whole call, whatever z is.
TEST(ScaledBesselJ, ThresholdIsEBOnTheColumnArgument) {
  constexpr long double EB = 23;
  const Complex justBelow(1, std::nextafter(EB, 0.0L));
  const Complex z(5, 0.1);  // nearly real: J itself is of order one here
  const Complex plain = BesselJ(2, z);
  EXPECT_EQ(ScaledBesselJ(2, z, justBelow, EB), plain);
  EXPECT_EQ(ScaledBesselJ(2, z, Conj(justBelow), EB), plain);
  const Complex decayingPhase = Exp(Complex(0, UpperHalfSign(z)) * z);
  for (const Complex& w : {Complex(1, 23), Complex(1, -23), Complex(0, 1e4)}) {
    SCOPED_TRACE(double(w.im));
    EXPECT_LE(Abs(ScaledBesselJ(2, z, w, EB) - decayingPhase * plain), 1e-15 * Abs(plain));
  }
}

// Above the switch the scaled expansion drops the Hankel half of relative size e^(-2|Im z|):
// it meets the scaled series to that size.
TEST(ScaledBesselJ, ExpansionMeetsTheScaledSeriesAtTheSwitch) {
  constexpr long double kDroppedHalfRatio = 4;
  for (int n = 0; n <= 6; ++n) {
    for (const Complex& z : {Complex(0, 11), Complex(0, -11), Complex(5.5, 9.526279441628825),
                             Complex(7.778174593052023, -7.778174593052023)}) {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", z = " << double(z.re) << " + " << double(z.im) << "i");
      const Complex series = Exp(Complex(0, UpperHalfSign(z)) * z) * BesselJSeries(n, z);
      const long double dropped = kDroppedHalfRatio * std::exp(-2 * std::fabs(double(z.im)));
      EXPECT_LE(RelativeError(ScaledBesselJLarge(n, z), series, test::ScaledBesselScale(z, series)),
                test::kSwitchTolerance + dropped);
    }
  }
}

}  // namespace
}  // namespace orbek::calc
