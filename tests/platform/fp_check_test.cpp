// The floating-point fault check.

#include <gtest/gtest.h>

#include "platform/fp_check.h"

namespace orbek {
namespace {

TEST(FpFaultScope, SeesDivisionByZeroAndOverflowOfLongDouble) {
  // The operands are volatile so that none of the three calculations can be done at compile time;
  // each fault must happen at run time, while its own scope is watching.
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
    // Twice huge stays finite, so this scope must see no fault, while huge squared above must
    // overflow.
    volatile long double s = huge * 2;
    (void)s;
    EXPECT_FALSE(scope.Raised());
  }
}

}  // namespace
}  // namespace orbek
