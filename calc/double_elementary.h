#pragma once
// The engine's elementary real functions: the double-precision library routines.
//
// The engine keeps its quantities in extended precision but calls the elementary functions of
// double precision: the argument is rounded to double and the double result is widened again, so
// that the arithmetic around the call stays extended. These wrappers make each rounding point
// visible at the call.

#include <cmath>

namespace orbek::calc {

inline long double DSqrt(long double x) { return std::sqrt(static_cast<double>(x)); }
inline long double DLog(long double x) { return std::log(static_cast<double>(x)); }
inline long double DExp(long double x) { return std::exp(static_cast<double>(x)); }
inline long double DSin(long double x) { return std::sin(static_cast<double>(x)); }
inline long double DCos(long double x) { return std::cos(static_cast<double>(x)); }
inline long double DSinh(long double x) { return std::sinh(static_cast<double>(x)); }
inline long double DCosh(long double x) { return std::cosh(static_cast<double>(x)); }
inline long double DFabs(long double x) { return std::fabs(static_cast<double>(x)); }
inline long double DAtan2(long double y, long double x) {
  return std::atan2(static_cast<double>(y), static_cast<double>(x));
}

}  // namespace orbek::calc
