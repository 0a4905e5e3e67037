// The gamma function, its logarithm and the factorial against mpmath (fixtures written by
// scripts/bessel_reference.py), and the fatal error of the special functions.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numerics/modified_bessel.h"
#include "core/numerics/special_functions.h"
#include "tests/calc/reference_csv.h"
#include "tests/core/both_instances.h"

namespace orbek::numerics {
namespace {

using test::ReferenceRow;
using test::ReferenceTable;

// The same algorithms in the engine's long double and the library's double: both compute in
// double and differ only in the type of the result.
template <typename Real>
using SpecialFunctions = test::BothInstances<Real>;
TYPED_TEST_SUITE(SpecialFunctions, test::RealTypes);

// The six-term Lanczos series is accurate to 2e-10 in Gamma (its published bound), so to 2e-10
// absolute in ln Gamma.
constexpr long double kLanczosTolerance = 2e-10;

TYPED_TEST(SpecialFunctions, GammaMatchesMpmathWithinTheLanczosBound) {
  const ReferenceTable table("gamma.csv");
  for (const ReferenceRow& row : table.rows()) {
    const double x = static_cast<double>(row.Argument("x"));
    SCOPED_TRACE(x);
    EXPECT_NEAR(ln_gamma<TypeParam>(x), row.Value("lngamma"), kLanczosTolerance);
    const long double gamma = row.Value("gamma");
    EXPECT_LE(std::fabs(gamma_fn<TypeParam>(x) - gamma), kLanczosTolerance * gamma);
  }
}

TYPED_TEST(SpecialFunctions, FactorialIsExactWhereADoubleHoldsItAndCloseBeyond) {
  const ReferenceTable table("factorial.csv");
  // Descending, then ascending: a table filled on demand would answer differently.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < table.rows().size(); ++i) {
      const ReferenceRow& row = table.rows()[pass == 0 ? table.rows().size() - 1 - i : i];
      const int n = row.Int("n");
      const long double exact = row.Value("factorial");
      SCOPED_TRACE(n);
      if (n <= 22) {
        EXPECT_EQ(factorial<TypeParam>(n), exact);  // every product up to 22! is exact in double
      } else if (n <= 32) {
        EXPECT_LE(std::fabs(factorial<TypeParam>(n) - exact), 1e-15L * exact);  // one rounding per product
      } else {
        EXPECT_LE(std::fabs(factorial<TypeParam>(n) - exact), kLanczosTolerance * exact);  // exp(ln Gamma(n + 1))
      }
    }
  }
  // The table is a constant of the program, filled before anything runs.
  static_assert(special_functions_detail::kFactorialTable[5] == 120);
  // No step where the table hands over to ln Gamma.
  EXPECT_NEAR(factorial<TypeParam>(33) / factorial<TypeParam>(32), 33, 33 * kLanczosTolerance);
}

using SpecialFunctionsDeathTest = testing::Test;

// The whole of stderr, anchored: the three lines and nothing else.
std::string FatalText(const char* message) {
  return std::string("^Math library run-time error\\.\\.\\.\n") + message +
         "\n\\.\\.\\.now exiting to system\\.\\.\\.\n$";
}

TEST_F(SpecialFunctionsDeathTest, OrdersBelowTwoEndTheProcessWithTheThreeLines) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(bessi<double>(1, 1.5), testing::ExitedWithCode(1), FatalText("Index n less than 2 in bessi"));
  EXPECT_EXIT(bessk<double>(0, 1.5), testing::ExitedWithCode(1), FatalText("Index n less than 2 in bessk"));
  EXPECT_EXIT(bessi(-3, 1.5), testing::ExitedWithCode(1), FatalText("Index n less than 2 in bessi"));
}

}  // namespace
}  // namespace orbek::numerics
