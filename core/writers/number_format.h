#pragma once
// The number text of the result files and the phase column of the Full field-map files, shared by
// both engines, each in its own number type.

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <type_traits>

namespace orbek::writers {

//! Degrees per radian of the phase column: the double of this decimal, about 1e-15 relative above
//! 180/pi, which the last digits of the files show ((1, 1) gives 45.000000000000046206 in long
//! double).
inline constexpr double DEGREES_PER_RADIAN = 57.29577951308238;

//! The text of a number in the result files' format: 20 significant digits in general notation
//! ("%.20Lg" or "%.20g": 1e12 is "1000000000000", 1e20 "1e+20"); every not-a-number is "nan",
//! whatever its sign bit (the C library prints "-nan" for a negative one).
template <std::floating_point Real>
std::string FormatNumber(Real x) {
  if (std::isnan(x)) return "nan";
  char digits[64];
  if constexpr (std::is_same_v<Real, long double>) {
    std::snprintf(digits, sizeof digits, "%.20Lg", x);
  } else {
    std::snprintf(digits, sizeof digits, "%.20g", static_cast<double>(x));
  }
  return digits;
}

//! The phase of x + iy in degrees, in [0, 360): q = y/x rounded to double, t = atan(q) (atan(+-1)
//! and atan(+-inf) as pi/4 and pi/2 of Real, the values the double atan gives in double), times
//! DEGREES_PER_RADIAN, plus 180 for x < 0 or 360 for a negative angle. A zero real part of either
//! sign gives +-90 by the sign of y, and (0, 0) a quiet NaN; no floating-point fault flag is
//! raised for any input.
template <std::floating_point Real>
Real PhaseDeg(Real x, Real y) {
  constexpr Real kQuarterPi = std::numbers::pi_v<Real> / 4;
  constexpr Real kHalfPi = std::numbers::pi_v<Real> / 2;
  if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<Real>::quiet_NaN();
  Real t;
  if (x == 0) {
    // Tested before dividing: y/0 would raise the division-by-zero flag, and -0 would turn the
    // phase of (-0, 1) into 270.
    if (y == 0) return std::numeric_limits<Real>::quiet_NaN();
    t = y > 0 ? kHalfPi : -kHalfPi;
  } else if (std::fabs(x) < std::numeric_limits<Real>::max() / DBL_MAX && std::fabs(y) > std::fabs(x) * DBL_MAX) {
    // The quotient would overflow when rounded to double: an infinite q. (The first test keeps the
    // product finite in Real; in long double it holds for every finite x.)
    t = (y > 0) == (x > 0) ? kHalfPi : -kHalfPi;
  } else {
    const double q = static_cast<double>(y / x);
    if (q == 1) {
      t = kQuarterPi;
    } else if (q == -1) {
      t = -kQuarterPi;
    } else {
      t = std::atan(q);
    }
  }
  Real p = t * DEGREES_PER_RADIAN;
  if (x < 0) {
    p = p + 180;
  } else if (p < 0) {
    p = p + 360;
  }
  return p;
}

}  // namespace orbek::writers
