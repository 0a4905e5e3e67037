#pragma once
// Textbook complex arithmetic over a real type, shared by both engines: the built-in engine's x87
// extended precision (orbek::Complex, core/numerics/extended_complex.h) and the calculation library's double.
//
// std::complex scales its quotients and computes |z| with hypot, and its division follows C Annex
// G ((1 + 2i)/(0 + 0i) is (inf, inf)); the engines' digits depend on the plain formulas, so they use
// this type instead. Every operation below is written out in the order of the textbook formula,
// with no scaling and no fused operations.

#include <cfenv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace orbek::numerics {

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
  // A zero or non-finite divisor gives NaN in both parts (see QuotientUndefined).
  friend constexpr BasicComplex operator/(const BasicComplex& x, const BasicComplex& y) {
    if (QuotientUndefined(y.re, y.im)) return NaN();
    const Real den = y.re * y.re + y.im * y.im;
    return {(x.re * y.re + x.im * y.im) / den, (x.im * y.re - x.re * y.im) / den};
  }
  friend constexpr BasicComplex operator+(const BasicComplex& x, const BasicComplex& y) {
    return {x.re + y.re, x.im + y.im};
  }
  friend constexpr BasicComplex operator-(const BasicComplex& x, const BasicComplex& y) {
    return {x.re - y.re, x.im - y.im};
  }
  friend constexpr BasicComplex operator-(const BasicComplex& x) { return {-x.re, -x.im}; }

  // Mixed forms with a real operand act on the parts the real touches: x - (c + id) = (x - c) - id.
  friend constexpr BasicComplex operator*(const BasicComplex& x, Real d) { return {x.re * d, x.im * d}; }
  friend constexpr BasicComplex operator*(Real d, const BasicComplex& x) { return {d * x.re, d * x.im}; }
  friend constexpr BasicComplex operator+(const BasicComplex& x, Real d) { return {x.re + d, x.im}; }
  friend constexpr BasicComplex operator+(Real d, const BasicComplex& x) { return {d + x.re, x.im}; }
  friend constexpr BasicComplex operator-(const BasicComplex& x, Real d) { return {x.re - d, x.im}; }
  friend constexpr BasicComplex operator-(Real d, const BasicComplex& x) { return {d - x.re, -x.im}; }

  friend constexpr bool operator==(const BasicComplex& x, const BasicComplex& y) {
    return x.re == y.re && x.im == y.im;
  }

  //! Quiet NaN in both parts.
  static constexpr BasicComplex NaN() {
    return {std::numeric_limits<Real>::quiet_NaN(), std::numeric_limits<Real>::quiet_NaN()};
  }

  //! Whether the divisor c + id has no quotient: zero, infinite or NaN in a part. The plain formula
  //! gives (inf, inf) or a signed zero for some numerators over such a divisor instead of NaN in
  //! both parts. For a zero or an infinite divisor it raises the invalid-operation flag, as 0/0 or
  //! inf/inf of the plain formula did, so that a caller that tests the flags (the built-in engine)
  //! still records the fault; a divisor with a NaN part stays quiet.
  static constexpr bool QuotientUndefined(Real c, Real d) {
    if (std::isfinite(c) && std::isfinite(d) && !(c == 0 && d == 0)) return false;
    if (!std::isnan(c) && !std::isnan(d)) std::feraiseexcept(FE_INVALID);
    return true;
  }
};

//! Quotient by a real taken as the complex d + 0i: ((a d) / d^2, (b d) / d^2); NaN in both parts
//! for a zero or non-finite d.
template <typename Real>
constexpr BasicComplex<Real> DivideAsComplex(const BasicComplex<Real>& x, std::type_identity_t<Real> d) {
  if (BasicComplex<Real>::QuotientUndefined(d, 0)) return BasicComplex<Real>::NaN();
  const Real den = d * d;
  return {(x.re * d) / den, (x.im * d) / den};
}

//! Quotient by a real that divides each part: (a / d, b / d), with the real division's own results
//! for a zero or infinite d.
template <typename Real>
constexpr BasicComplex<Real> DivideParts(const BasicComplex<Real>& x, std::type_identity_t<Real> d) {
  return {x.re / d, x.im / d};
}

template <typename Real>
constexpr BasicComplex<Real> Conj(const BasicComplex<Real>& z) {
  return {z.re, -z.im};
}

//! Squared magnitude re^2 + im^2, formed in Real.
template <typename Real>
constexpr Real Norm(const BasicComplex<Real>& z) {
  return z.re * z.re + z.im * z.im;
}

//! Modulus sqrt(re^2 + im^2) with the square root of Real (not hypot): the calculation library's
//! |z|. The built-in engine takes the double root of the extended sum instead (calc::Abs).
template <typename Real>
Real Modulus(const BasicComplex<Real>& z) {
  return std::sqrt(Norm(z));
}

}  // namespace orbek::numerics
