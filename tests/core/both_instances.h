#pragma once
// Typed tests of the shared numerics run once per instance: the calculation library's double and
// the built-in engine's long double.

#include <gtest/gtest.h>

namespace orbek::test {

template <typename Real>
class BothInstances : public testing::Test {};

using RealTypes = testing::Types<double, long double>;

}  // namespace orbek::test
