#pragma once
// Textbook complex arithmetic in x87 extended precision.
//
// std::complex<long double> scales its quotients and computes |z| with hypot; the engine's digits
// depend on the plain formulas, so it uses this type instead. Every operation below is written out
// in the order of the textbook formula, with no scaling and no fused operations.

#include <limits>

namespace orbek {

static_assert(std::numeric_limits<long double>::digits == 64, "the engine needs the x87 80-bit long double");

struct Complex {
  long double re = 0;
  long double im = 0;

  constexpr Complex() = default;
  constexpr Complex(long double real, long double imag = 0) : re(real), im(imag) {}

  constexpr Complex& operator+=(const Complex& z) { re += z.re; im += z.im; return *this; }
  constexpr Complex& operator-=(const Complex& z) { re -= z.re; im -= z.im; return *this; }
  constexpr Complex& operator*=(const Complex& z) { return *this = *this * z; }
  constexpr Complex& operator/=(const Complex& z) { return *this = *this / z; }

  // (a + ib)(c + id) = (ac - bd) + i(ad + bc)
  friend constexpr Complex operator*(const Complex& x, const Complex& y) {
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
  }
  // (a + ib)/(c + id) = ((ac + bd) + i(bc - ad)) / (c^2 + d^2); both parts divided by the same sum.
  friend constexpr Complex operator/(const Complex& x, const Complex& y) {
    const long double den = y.re * y.re + y.im * y.im;
    return {(x.re * y.re + x.im * y.im) / den, (x.im * y.re - x.re * y.im) / den};
  }
  friend constexpr Complex operator+(const Complex& x, const Complex& y) { return {x.re + y.re, x.im + y.im}; }
  friend constexpr Complex operator-(const Complex& x, const Complex& y) { return {x.re - y.re, x.im - y.im}; }
  friend constexpr Complex operator-(const Complex& x) { return {-x.re, -x.im}; }

  // Mixed forms with a real operand act on the parts the real touches: x - (c + id) = (x - c) - id.
  friend constexpr Complex operator*(const Complex& x, long double d) { return {x.re * d, x.im * d}; }
  friend constexpr Complex operator*(long double d, const Complex& x) { return {d * x.re, d * x.im}; }
  friend constexpr Complex operator+(const Complex& x, long double d) { return {x.re + d, x.im}; }
  friend constexpr Complex operator+(long double d, const Complex& x) { return {d + x.re, x.im}; }
  friend constexpr Complex operator-(const Complex& x, long double d) { return {x.re - d, x.im}; }
  friend constexpr Complex operator-(long double d, const Complex& x) { return {d - x.re, -x.im}; }

  friend constexpr bool operator==(const Complex& x, const Complex& y) { return x.re == y.re && x.im == y.im; }
};

// Quotient by a real taken as the complex d + 0i: ((a d) / d^2, (b d) / d^2).
constexpr Complex DivideAsComplex(const Complex& x, long double d) {
  const long double den = d * d;
  return {(x.re * d) / den, (x.im * d) / den};
}

// Quotient by a real that divides each part: (a / d, b / d).
constexpr Complex DivideParts(const Complex& x, long double d) { return {x.re / d, x.im / d}; }

constexpr Complex Conj(const Complex& z) { return {z.re, -z.im}; }

// Squared magnitude re^2 + im^2, formed in extended precision.
constexpr long double Norm(const Complex& z) { return z.re * z.re + z.im * z.im; }

}  // namespace orbek
