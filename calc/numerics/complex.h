#pragma once
// Textbook complex arithmetic in x87 extended precision.
//
// std::complex<Real> scales its quotients and computes |z| with hypot; the engine's digits
// depend on the plain formulas, so it uses this type instead. Every operation below is written out
// in the order of the textbook formula, with no scaling and no fused operations.

#include <limits>

namespace orbek {



namespace numerics {

// PROVISIONAL (library branch): replaced by the shared numerics layer.
template <typename Real>
struct BasicComplex {
  Real re = 0;
  Real im = 0;

  constexpr BasicComplex() = default;
  constexpr BasicComplex(Real real, Real imag = 0) : re(real), im(imag) {}

  constexpr BasicComplex& operator+=(const BasicComplex& z) { re += z.re; im += z.im; return *this; }
  constexpr BasicComplex& operator-=(const BasicComplex& z) { re -= z.re; im -= z.im; return *this; }
  constexpr BasicComplex& operator*=(const BasicComplex& z) { return *this = *this * z; }
  constexpr BasicComplex& operator/=(const BasicComplex& z) { return *this = *this / z; }

  // (a + ib)(c + id) = (ac - bd) + i(ad + bc)
  friend constexpr BasicComplex operator*(const BasicComplex& x, const BasicComplex& y) {
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
  }
  // (a + ib)/(c + id) = ((ac + bd) + i(bc - ad)) / (c^2 + d^2); both parts divided by the same sum.
  friend constexpr BasicComplex operator/(const BasicComplex& x, const BasicComplex& y) {
    const Real den = y.re * y.re + y.im * y.im;
    return {(x.re * y.re + x.im * y.im) / den, (x.im * y.re - x.re * y.im) / den};
  }
  friend constexpr BasicComplex operator+(const BasicComplex& x, const BasicComplex& y) { return {x.re + y.re, x.im + y.im}; }
  friend constexpr BasicComplex operator-(const BasicComplex& x, const BasicComplex& y) { return {x.re - y.re, x.im - y.im}; }
  friend constexpr BasicComplex operator-(const BasicComplex& x) { return {-x.re, -x.im}; }

  // Mixed forms with a real operand act on the parts the real touches: x - (c + id) = (x - c) - id.
  friend constexpr BasicComplex operator*(const BasicComplex& x, Real d) { return {x.re * d, x.im * d}; }
  friend constexpr BasicComplex operator*(Real d, const BasicComplex& x) { return {d * x.re, d * x.im}; }
  friend constexpr BasicComplex operator+(const BasicComplex& x, Real d) { return {x.re + d, x.im}; }
  friend constexpr BasicComplex operator+(Real d, const BasicComplex& x) { return {d + x.re, x.im}; }
  friend constexpr BasicComplex operator-(const BasicComplex& x, Real d) { return {x.re - d, x.im}; }
  friend constexpr BasicComplex operator-(Real d, const BasicComplex& x) { return {d - x.re, -x.im}; }

  friend constexpr bool operator==(const BasicComplex& x, const BasicComplex& y) { return x.re == y.re && x.im == y.im; }
};

}  // namespace numerics
}  // namespace orbek
