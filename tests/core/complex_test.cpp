// The textbook complex type in both instances: the engine's long double and the library's double.

#include "core/numerics/complex.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "tests/core/both_instances.h"

namespace orbek::numerics {
namespace {

template <typename Real>
using TextbookComplex = test::BothInstances<Real>;
TYPED_TEST_SUITE(TextbookComplex, test::RealTypes);

TYPED_TEST(TextbookComplex, QuotientUsesUnscaledFormula) {
  using C = BasicComplex<TypeParam>;
  // With c^2 + d^2 beyond the range of Real the textbook quotient underflows to 0, where a scaled
  // division would not: the engines rely on the plain formula.
  const TypeParam big = std::sqrt(std::numeric_limits<TypeParam>::max()) * 4;
  const C q = C(1, 1) / C(big, big);
  EXPECT_EQ(q.re, 0);
  EXPECT_EQ(q.im, 0);

  const C r = C(3, 4) / C(1, -2);  // (3+4i)/(1-2i) = (-5+10i)/5
  EXPECT_EQ(r.re, -1);
  EXPECT_EQ(r.im, 2);
}

TYPED_TEST(TextbookComplex, RealMinusComplexNegatesImaginaryPart) {
  using C = BasicComplex<TypeParam>;
  const C z = TypeParam(2) - C{0.5, 0.0};
  EXPECT_EQ(z.re, 1.5);
  EXPECT_TRUE(std::signbit(z.im));  // -0: the sign of zero picks a branch of atan2 later on
}

TYPED_TEST(TextbookComplex, TwoKindsOfRealDivision) {
  using C = BasicComplex<TypeParam>;
  const C x{1, 3};
  const TypeParam d = 3;
  EXPECT_EQ(DivideParts(x, d).re, TypeParam(1) / TypeParam(3));
  EXPECT_EQ(DivideAsComplex(x, d).re, (TypeParam(1) * TypeParam(3)) / TypeParam(9));
  EXPECT_EQ(DivideAsComplex(x, d).im, 1);
}

// A zero or non-finite divisor gives NaN in both parts, where the plain formula gives (inf, inf)
// for (1 + 2i)/(0 + 0i) under some signs of zero, or 0 over an infinity. A zero or infinite
// divisor raises the invalid-operation flag that the built-in engine's fault test reads; a NaN
// divisor stays quiet. A divisor taken from volatile values, so that the division runs at run time.
TYPED_TEST(TextbookComplex, ZeroOrNonFiniteDivisorGivesNaNInBothParts) {
  using C = BasicComplex<TypeParam>;
  using limits = std::numeric_limits<TypeParam>;
  volatile TypeParam zero = 0, one = 1, inf = limits::infinity(), nan = limits::quiet_NaN();
  struct Case {
    const char* name;
    C divisor;
    bool raises;
  };
  const Case cases[] = {
      {"0 + 0i", {zero, zero}, true},    {"-0 + 0i", {-zero, zero}, true}, {"0 - 0i", {zero, -zero}, true},
      {"inf + 0i", {inf, zero}, true},   {"1 - inf i", {one, -inf}, true}, {"nan + 1i", {nan, one}, false},
      {"1 + nan i", {one, nan}, false},
  };
  for (const Case& c : cases) {
    for (const C& x : {C(1, 2), C(0, 0), C(-3, -0.0), C(inf, 1)}) {
      SCOPED_TRACE(testing::Message() << c.name << ", numerator " << double(x.re) << " + " << double(x.im) << "i");
      std::feclearexcept(FE_ALL_EXCEPT);
      const C q = x / c.divisor;
      EXPECT_EQ(std::fetestexcept(FE_INVALID) != 0, c.raises);
      EXPECT_TRUE(std::isnan(q.re) && std::isnan(q.im));
    }
  }
  for (const TypeParam d : {TypeParam(zero), TypeParam(-zero), TypeParam(inf), TypeParam(nan)}) {
    SCOPED_TRACE(double(d));
    std::feclearexcept(FE_ALL_EXCEPT);
    const C q = DivideAsComplex(C(1, 2), d);
    EXPECT_EQ(std::fetestexcept(FE_INVALID) != 0, !std::isnan(d));
    EXPECT_TRUE(std::isnan(q.re) && std::isnan(q.im));
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

// Any other divisor takes the plain formula, also one whose c^2 + d^2 underflows to 0.
TYPED_TEST(TextbookComplex, NonzeroFiniteDivisorKeepsThePlainFormula) {
  using C = BasicComplex<TypeParam>;
  volatile TypeParam tiny = std::numeric_limits<TypeParam>::denorm_min();
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(C(3, 4) / C(1, -2), C(-1, 2));
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
  const C q = C(1, 0) / C(tiny, 0);  // (1 tiny) / 0: infinite real part, 0/0 imaginary part
  EXPECT_TRUE(std::isinf(q.re));
  EXPECT_TRUE(std::isnan(q.im));
  std::feclearexcept(FE_ALL_EXCEPT);
}

TYPED_TEST(TextbookComplex, ModulusIsTheRootOfTheSumOfSquares) {
  using C = BasicComplex<TypeParam>;
  EXPECT_EQ(Modulus(C(3, -4)), 5);
  // Not hypot: the square of 1e200 overflows double, and the textbook modulus with it.
  if constexpr (std::is_same_v<TypeParam, double>) {
    EXPECT_TRUE(std::isinf(Modulus(C(1e200, 0))));
  }
}

}  // namespace
}  // namespace orbek::numerics
