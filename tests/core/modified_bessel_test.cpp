// The modified Bessel functions I_n and K_n against mpmath (fixture written by
// scripts/bessel_reference.py), within the published bounds of Abramowitz and Stegun 9.8, and
// the identities that tie the downward I and upward K recurrences together.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "core/numerics/modified_bessel.h"
#include "tests/calc/reference_csv.h"
#include "tests/core/both_instances.h"

namespace orbek::numerics {
namespace {

using test::ReferenceRow;
using test::ReferenceTable;

// One set of tests for the engine's long double and the library's double instance: the bounds are
// those of the approximations, far above the rounding of either type.
template <typename Real>
using ModifiedBessel = test::BothInstances<Real>;
TYPED_TEST_SUITE(ModifiedBessel, test::RealTypes);

const ReferenceTable& Table() {
  static const ReferenceTable table("modified_bessel.csv");
  return table;
}

// Each approximation is bounded in its own bracketed quantity (A&S 9.8.1 to 9.8.8). In 9.8.5 and
// 9.8.7 the bound assumes an exact I0 or I1; the routine's own I0 (error 1.6e-7) and I1 (8e-9 x)
// enter through the ln(x/2) term.
TYPED_TEST(ModifiedBessel, OrdersZeroAndOneMeetThePublishedBounds) {
  for (const ReferenceRow& row : Table().rows()) {
    const TypeParam x = row.Argument("x");
    SCOPED_TRACE(static_cast<double>(x));
    const long double growing = std::sqrt(x) * std::exp(-x);  // sqrt(x) e^-x
    const long double decaying = std::sqrt(x) * std::exp(x);  // sqrt(x) e^x
    const long double lnHalf = std::fabs(std::log(x / 2));
    const long double dI0 = std::fabs(bessi_zero<TypeParam>(x) - row.Value("I0"));
    const long double dI1 = std::fabs(bessi_one<TypeParam>(x) - row.Value("I1"));
    if (x < 3.75) {
      EXPECT_LE(dI0, 1.6e-7);        // 9.8.1
      EXPECT_LE(dI1 / x, 8e-9);      // 9.8.3
    } else {
      EXPECT_LE(growing * dI0, 1.9e-7);  // 9.8.2
      EXPECT_LE(growing * dI1, 2.2e-7);  // 9.8.4
    }
    const long double dK0 = std::fabs(bessk_zero<TypeParam>(x) - row.Value("K0"));
    const long double dK1 = std::fabs(bessk_one<TypeParam>(x) - row.Value("K1"));
    if (x <= 2) {
      EXPECT_LE(dK0, 1e-8 + lnHalf * 1.6e-7);              // 9.8.5
      EXPECT_LE(x * dK1, 8e-9 + x * lnHalf * 8e-9 * x);    // 9.8.7
    } else {
      EXPECT_LE(decaying * dK0, 1.9e-7);  // 9.8.6
      EXPECT_LE(decaying * dK1, 2.2e-7);  // 9.8.8
    }
  }
}

// Relative accuracies that follow from the bounds: sqrt(x) e^-x I0 >= 0.39 with error 1.9e-7, and
// Miller's ratios I_n/I_0 are exact to 1e-10 up to x = 20, where its fixed start index still lies
// well beyond x; sqrt(x) e^x K >= 1.19 with error 2.2e-7, and the upward recurrence of K adds
// positive multiples of K_0 and K_1.
constexpr long double kIRelative = 5e-7;
constexpr long double kKRelative = 2e-7;
constexpr long double kMillerRange = 20;

TYPED_TEST(ModifiedBessel, HigherOrdersMatchMpmath) {
  for (const ReferenceRow& row : Table().rows()) {
    const TypeParam x = row.Argument("x");
    for (int n : {2, 3, 6}) {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", x = " << static_cast<double>(x));
      const long double wantK = row.Value("K" + std::to_string(n));
      EXPECT_LE(std::fabs(bessk<TypeParam>(n, x) - wantK), kKRelative * wantK);
      if (x > kMillerRange) continue;
      const long double wantI = row.Value("I" + std::to_string(n));
      EXPECT_LE(std::fabs(bessi<TypeParam>(n, x) - wantI), kIRelative * wantI);
    }
  }
}

// The Wronskian I_n K'_n - I'_n K_n = -1/x, with the derivatives from the recurrences, is
// I_n K_(n+1) + I_(n+1) K_n = 1/x for every n; it couples the downward recurrence of I (normalised
// by I_0) with the upward recurrence of K.
TYPED_TEST(ModifiedBessel, WronskianHoldsUpToOrderThirty) {
  for (TypeParam x : {0.5, 1.0, 2.0, 3.75, 5.0, 10.0, 20.0}) {
    for (int n = 0; n <= 30; ++n) {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", x = " << static_cast<double>(x));
      const TypeParam w = ModBesselI<TypeParam>(n, x) * ModBesselK<TypeParam>(n + 1, x) +
                        ModBesselI<TypeParam>(n + 1, x) * ModBesselK<TypeParam>(n, x);
      EXPECT_NEAR(x * w, 1, kIRelative + kKRelative);
    }
  }
}

TYPED_TEST(ModifiedBessel, ParityInTheArgumentIsExact) {
  for (const ReferenceRow& row : Table().rows()) {
    const TypeParam x = row.Argument("x");
    if (x > kMillerRange) continue;
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_EQ(bessi_zero<TypeParam>(-x), bessi_zero<TypeParam>(x));
    EXPECT_EQ(bessi_one<TypeParam>(-x), -bessi_one<TypeParam>(x));
    EXPECT_EQ(bessi<TypeParam>(2, -x), bessi<TypeParam>(2, x));
    EXPECT_EQ(bessi<TypeParam>(3, -x), -bessi<TypeParam>(3, x));
  }
  EXPECT_EQ(bessi_zero<TypeParam>(0), 1);
  EXPECT_EQ(bessi_one<TypeParam>(0), 0);
  for (int n = 2; n <= 6; ++n) EXPECT_EQ(bessi<TypeParam>(n, 0), 0);
}

// The splits: 3.75 belongs to the large-argument forms of I, 2 to the small-argument forms of K.
// At the split the polynomial variable is 1, so each value there is its coefficient sum; across
// the split the value jumps by no more than the two bounds together.
TYPED_TEST(ModifiedBessel, SplitPointsTakeTheirDocumentedBranch) {
  // Sums of the published coefficients of A&S 9.8.2, 9.8.4, 9.8.5 and 9.8.7, in long double.
  const auto sum = [](std::initializer_list<double> coefficients) {
    long double total = 0;
    for (double c : coefficients) total += c;
    return total;
  };
  const long double sumI0Large = sum({0.39894228, 0.01328592, 0.00225319, -0.00157565, 0.00916281, -0.02057706,
                                      0.02635537, -0.01647633, 0.00392377});
  const long double sumI1Large = sum({0.39894228, -0.03988024, -0.00362018, 0.00163801, -0.01031555, 0.02282967,
                                      -0.02895312, 0.01787654, -0.00420059});
  const long double sumK0Small = sum({-0.57721566, 0.42278420, 0.23069756, 0.03488590, 0.00262698, 0.00010750,
                                      0.00000740});
  const long double sumK1Small = sum({1.0, 0.15443144, -0.67278579, -0.18156897, -0.01919402, -0.00110404,
                                      -0.00004686});
  // Summation order and the double exp and sqrt: a few units of Real.
  constexpr long double kRounding = std::is_same_v<TypeParam, double> ? 2e-15 : 1e-17;

  const long double e = static_cast<long double>(std::exp(3.75)) / std::sqrt(3.75);
  EXPECT_NEAR(bessi_zero<TypeParam>(3.75), e * sumI0Large, kRounding * e);
  EXPECT_NEAR(bessi_one<TypeParam>(3.75), sumI1Large * e, kRounding * e);
  EXPECT_NEAR(bessk_zero<TypeParam>(2), sumK0Small, kRounding);  // ln(2/2) = 0 leaves the polynomial alone
  EXPECT_NEAR(bessk_one<TypeParam>(2), 0.5 * sumK1Small, kRounding);

  const long double belowI = std::nextafter(3.75, 0.0);  // the last double of the small forms
  EXPECT_NEAR(bessi_zero<TypeParam>(belowI), bessi_zero<TypeParam>(3.75), 1.6e-7 + 1.9e-7 * e + 1e-15 * e);
  EXPECT_NEAR(bessi_one<TypeParam>(belowI), bessi_one<TypeParam>(3.75), 8e-9 * 3.75 + 2.2e-7 * e + 1e-15 * e);
  const long double aboveK = std::nextafter(2.0, 3.0);  // the first double of the large forms
  const long double eK = std::exp(-2.0) / std::sqrt(2.0);
  EXPECT_NEAR(bessk_zero<TypeParam>(aboveK), bessk_zero<TypeParam>(2), 1e-8 + 1.9e-7 * eK + 1e-15);
  EXPECT_NEAR(bessk_one<TypeParam>(aboveK), bessk_one<TypeParam>(2), 4e-9 + 2.2e-7 * eK + 1e-15);
}

}  // namespace
}  // namespace orbek::numerics
