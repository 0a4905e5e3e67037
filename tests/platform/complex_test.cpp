// The textbook complex type and the floating-point fault check.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/complex.h"
#include "platform/fp_check.h"

namespace orbek {
namespace {

TEST(TextbookComplex, QuotientUsesUnscaledFormula) {
  // With c^2 + d^2 beyond the long double range the textbook quotient overflows to 0 or inf,
  // where a scaled division would not: the engine relies on the plain formula.
  const Complex x{1, 1}, y{1e3000L, 1e3000L};
  const Complex q = x / y;
  EXPECT_EQ(q.re, 0.0L);
  EXPECT_EQ(q.im, 0.0L);

  const Complex a{3, 4}, b{1, -2};
  const Complex r = a / b;  // (3+4i)/(1-2i) = (-5+10i)/5
  EXPECT_EQ(r.re, -1.0L);
  EXPECT_EQ(r.im, 2.0L);
}

TEST(TextbookComplex, RealMinusComplexNegatesImaginaryPart) {
  const Complex z = 2.0L - Complex{0.5L, 0.0L};
  EXPECT_EQ(z.re, 1.5L);
  EXPECT_TRUE(std::signbit(z.im));  // -0: the sign of zero picks a branch of atan2 later on
}

TEST(TextbookComplex, TwoKindsOfRealDivision) {
  const Complex x{1, 3};
  const long double d = 3;
  EXPECT_EQ(DivideParts(x, d).re, 1.0L / 3.0L);
  EXPECT_EQ(DivideAsComplex(x, d).re, (1.0L * 3.0L) / 9.0L);
  EXPECT_EQ(DivideAsComplex(x, d).im, 1.0L);
}

TEST(FpFaultScope, SeesDivisionByZeroAndOverflowOfLongDouble) {
  volatile long double zero = 0, huge = 1e4000L;
  {
    platform::FpFaultScope scope;
    volatile long double q = 1.0L / zero;
    (void)q;
    EXPECT_TRUE(scope.Raised());
  }
  {
    platform::FpFaultScope scope;
    volatile long double p = huge * huge;
    (void)p;
    EXPECT_TRUE(scope.Raised());
  }
  {
    platform::FpFaultScope scope;
    volatile long double s = huge * 2;
    (void)s;
    EXPECT_FALSE(scope.Raised());
  }
}

}  // namespace
}  // namespace orbek
