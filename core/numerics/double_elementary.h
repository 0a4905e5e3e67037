#pragma once
// The elementary real functions in double precision, whatever the real type of the caller: the
// argument is rounded to double and the double result converted back to Real. The built-in engine
// keeps its quantities in extended precision but calls these double routines (Real = long double,
// the default, so that an argument of another type cannot pick another instance), so that the
// arithmetic around each call stays extended and each rounding point is visible at the call; in
// the calculation library's double instance they are the plain double functions.

#include <cmath>
#include <type_traits>

namespace orbek::numerics {

template <typename Real = long double>
Real DSqrt(std::type_identity_t<Real> x) { return static_cast<Real>(std::sqrt(static_cast<double>(x))); }
template <typename Real = long double>
Real DLog(std::type_identity_t<Real> x) { return static_cast<Real>(std::log(static_cast<double>(x))); }
template <typename Real = long double>
Real DExp(std::type_identity_t<Real> x) { return static_cast<Real>(std::exp(static_cast<double>(x))); }
template <typename Real = long double>
Real DSin(std::type_identity_t<Real> x) { return static_cast<Real>(std::sin(static_cast<double>(x))); }
template <typename Real = long double>
Real DCos(std::type_identity_t<Real> x) { return static_cast<Real>(std::cos(static_cast<double>(x))); }
template <typename Real = long double>
Real DSinh(std::type_identity_t<Real> x) { return static_cast<Real>(std::sinh(static_cast<double>(x))); }
template <typename Real = long double>
Real DCosh(std::type_identity_t<Real> x) { return static_cast<Real>(std::cosh(static_cast<double>(x))); }
template <typename Real = long double>
Real DFabs(std::type_identity_t<Real> x) { return static_cast<Real>(std::fabs(static_cast<double>(x))); }
template <typename Real = long double>
Real DAtan2(std::type_identity_t<Real> y, std::type_identity_t<Real> x) {
  return static_cast<Real>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

}  // namespace orbek::numerics
