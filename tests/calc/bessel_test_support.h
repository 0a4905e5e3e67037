#pragma once
// Shared pieces of the complex Bessel tests: the error measure and the branch tolerances.

#include <algorithm>
#include <cmath>

#include "calc/stages/complex_functions.h"
#include "core/numerics/extended_complex.h"

namespace orbek::test {

// Tolerances relative to BesselScale, by method.
// Series (|z| < 11): every term carries the double Lanczos Gamma and the double exp/cos/sin of
// arguments up to about 70 (a few 1e-15 relative), and near |z| = 11 the alternating terms are up
// to 1e3 times the result; measured at most 2.2e-11.
constexpr long double kSeriesTolerance = 1e-10;
// Expansion just above the switch (11 <= |z| < 20): ten terms of Hankel's series leave a
// truncation of several 1e-10 for orders up to 7 (J' takes J_(n+1)); measured at most 9e-10.
constexpr long double kSwitchTolerance = 2e-9;
// Expansion far out (|z| >= 20): truncation below the double elementary functions; measured 8e-15.
constexpr long double kLargeTolerance = 1e-12;

inline long double BranchTolerance(const Complex& z) {
  const long double r = calc::Abs(z);
  return r < 11 ? kSeriesTolerance : r < 20 ? kSwitchTolerance : kLargeTolerance;
}

// The size against which an error of J_n(z) is measured: max(|J|, e^|Im z| / sqrt|z|), the
// envelope of the terms that cancel in J for |z| >= 1. Below |z| = 1 the series has no
// cancellation, and the error is relative to |J| itself.
inline long double BesselScale(const Complex& z, const Complex& value) {
  const long double r = calc::Abs(z);
  const long double magnitude = calc::Abs(value);
  if (r < 1) return magnitude;
  const long double envelope = std::exp(std::fabs(static_cast<double>(z.im))) / std::sqrt(static_cast<double>(r));
  return std::max(magnitude, envelope);
}

// The same for a scaled value e^(isz) J, whose envelope is 1/sqrt|z|.
inline long double ScaledBesselScale(const Complex& z, const Complex& value) {
  const long double r = calc::Abs(z);
  const long double magnitude = calc::Abs(value);
  if (r < 1) return magnitude;
  return std::max<long double>(magnitude, 1 / std::sqrt(static_cast<double>(r)));
}

inline long double RelativeError(const Complex& got, const Complex& want, long double scale) {
  return calc::Abs(got - want) / scale;
}

}  // namespace orbek::test
