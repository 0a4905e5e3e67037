#pragma once
// The calculation library's policy of the complex Bessel functions (core/numerics/bessel_policy.h):
// double precision; log, exp, pow, sqrt, sin and cos of a complex number are the principal values
// of std::complex<double> (glibc, signed zeros honoured on the branch cuts); products, quotients and
// the modulus are the textbook forms of BasicComplex, a quotient by a real divides each part; pi
// enters as the library's literals.

#include <complex>
#include <cstdlib>

#include "core/numerics/complex.h"

namespace orbek::numerics {

struct StandardBesselPolicy {
  using Real = double;
  using Complex = BasicComplex<double>;

  // The library's pi is 3.14159265358979: 2/pi, pi/4 and pi/2 as its literals, not the exact values.
  static constexpr double TWO_OVER_PI = 0.636619772367582;
  static constexpr double QUARTER_PI = 0.7853981633974475;
  static constexpr double HALF_PI = 1.570796326794895;

  //! J_0(0) = 1 and J_n(0) = 0 exactly: a propagation constant p = 0 is a valid point of the
  //! library's axis start values, where the series would give NaN from log(0).
  static constexpr bool DEFINED_AT_ORIGIN = true;

  static std::complex<double> ToStd(const Complex& z) { return {z.re, z.im}; }
  static Complex FromStd(const std::complex<double>& z) { return {z.real(), z.imag()}; }

  static double Abs(const Complex& z) { return Modulus(z); }
  static Complex Log(const Complex& z) { return FromStd(std::log(ToStd(z))); }
  //! w^p = exp(p log w), the product p log w scaling both parts of the logarithm.
  static Complex PowOfLog(const Complex& log_w, double p) { return FromStd(std::exp(p * ToStd(log_w))); }
  static Complex Exp(const Complex& z) { return FromStd(std::exp(ToStd(z))); }
  static Complex Sqrt(const Complex& z) { return FromStd(std::sqrt(ToStd(z))); }
  //! z/d dividing each part, as std::complex divides by a real: it keeps the sign of a zero part,
  //! which picks the side of the logarithm's cut, and its d^2 cannot overflow (the series divides by
  //! i! Gamma(n + i + 1), beyond 1e154 from order 50 on).
  static Complex DivideByReal(const Complex& z, double d) { return DivideParts(z, d); }
  static Complex Cos(const Complex& z) { return FromStd(std::cos(ToStd(z))); }
  static Complex Sin(const Complex& z) { return FromStd(std::sin(ToStd(z))); }

  //! (-1 + 0i)^e = exp(e log(-1 + 0i)) with e = (|n| - n)/2: 1 for n >= 0, (-1)^|n| for n < 0 with
  //! an imaginary residue of about 1e-16 for odd e (sin of e times the double pi).
  static Complex NegativeOrderPhase(int n) {
    const double e = (std::abs(n) - n) / 2;
    return FromStd(std::exp(e * std::log(std::complex<double>(-1, 0))));
  }

  static double OrderPhase(int n) { return n * HALF_PI; }
};

}  // namespace orbek::numerics
