// The profile shape of both collision models: axis and edge values, and the hold of the radius.

#include "core/physics/profile_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "tests/core/both_instances.h"

namespace orbek::physics {
namespace {

template <typename Real>
using ProfileShapeTest = test::BothInstances<Real>;
TYPED_TEST_SUITE(ProfileShapeTest, test::RealTypes);

TYPED_TEST(ProfileShapeTest, RunsFromTheAxisValueToTheEdgeValue) {
  using Real = TypeParam;
  const Real a = 0.05, edge = 3, axis = 7;
  EXPECT_EQ(ProfileShape<Real>(0, a, edge, axis, 2, 1.5), axis);
  EXPECT_EQ(ProfileShape<Real>(a, a, edge, axis, 2, 1.5), edge);
  // s = 2, t = 1 at r = a/2: 1 - 1/4 of the way from the edge to the axis.
  EXPECT_NEAR(ProfileShape<Real>(a / 2, a, edge, axis, 2, 1), edge + (axis - edge) * 0.75, 1e-15);
  // Equal axis and edge values: constant whatever s and t are.
  EXPECT_EQ(ProfileShape<Real>(0.7 * a, a, 4, 4, 0.3, 2.5), 4);
}

// The library holds r in [0, a], the engine q = r/a in [0, 1]: the same shape, bit for bit, also
// at a radius an ulp beyond a, where the non-integer power of a negative base would be a NaN.
TYPED_TEST(ProfileShapeTest, HoldingTheRadiusIsHoldingTheRatio) {
  using Real = TypeParam;
  const Real a = 0.05;
  const Real radii[] = {-1, -0.0, 0, 1e-300, 0.3 * a, a, std::nextafter(a, Real(1)), 2 * a};
  for (const Real r : radii) {
    SCOPED_TRACE(static_cast<double>(r));
    std::feclearexcept(FE_ALL_EXCEPT);
    const Real held = std::clamp(r, Real(0), a);
    const Real viaRadius = ProfileShape<Real>(held, a, 3, 7, 2.5, 1.5);
    EXPECT_EQ(ProfileShape<Real>(r, a, 3, 7, 2.5, 1.5), viaRadius);
    EXPECT_FALSE(std::isnan(viaRadius));
    EXPECT_EQ(std::fetestexcept(FE_INVALID), 0);
  }
}

}  // namespace
}  // namespace orbek::physics
