#pragma once
// The built-in engine's policy of the complex Bessel functions (core/numerics/bessel_policy.h): x87
// extended precision with the engine's polar complex functions (every real elementary function
// the double one), the double 3.14159265358979 for pi in the expansion, and (-1)^p from the
// extended pi of atan2l(0, -1). These rounding points are what the engine's digits depend on.

#include <cstdlib>

#include "calc/stages/complex_functions.h"
#include "calc/stages/constants.h"
#include "calc/stages/double_elementary.h"
#include "core/numerics/extended_complex.h"

namespace orbek::calc {

struct ExtendedBesselPolicy {
  using Real = long double;
  using Complex = orbek::Complex;

  // The expansion takes pi as the double 3.14159265358979 (15 digits) in every constant.
  static constexpr long double TWO_OVER_PI = calc::TWO_OVER_PI;
  static constexpr long double QUARTER_PI = calc::QUARTER_PI;

  //! J_n(0) is outside the domain: the series takes ln|z/2|, which raises the division-by-zero flag.
  static constexpr bool DEFINED_AT_ORIGIN = false;

  static long double Abs(const Complex& z) { return calc::Abs(z); }
  static Complex Log(const Complex& z) { return calc::Log(z); }
  static Complex PowOfLog(const Complex& log_w, long double p) { return calc::PowOfLog(log_w, p); }
  static Complex Exp(const Complex& z) { return calc::Exp(z); }
  static Complex Sqrt(const Complex& z) { return calc::Sqrt(z); }
  //! z/d as the quotient by d + 0i, the textbook formula over d^2.
  static Complex DivideByReal(const Complex& z, long double d) { return z / Complex(d, 0); }
  static Complex Cos(const Complex& z) { return calc::Cos(z); }
  static Complex Sin(const Complex& z) { return calc::Sin(z); }

  //! (-1)^p for p = (|n| - n)/2 as (-1 + 0i)^p = cos(p pi) + i sin(p pi), with the extended pi of
  //! atan2l(0, -1) and p pi rounded to double: for odd p the imaginary part is about 1e-16, not 0.
  static Complex NegativeOrderPhase(int n) {
    const long double p = (std::abs(n) - n) * 0.5;
    return {DCos(p * EXTENDED_PI), DSin(p * EXTENDED_PI)};
  }

  //! n pi/2 formed as n PI 0.5.
  static long double OrderPhase(int n) { return n * PI * 0.5; }
};

}  // namespace orbek::calc
