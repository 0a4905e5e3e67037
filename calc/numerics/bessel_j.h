#pragma once
// Bessel functions of the first kind J_n(z) of integer order and complex argument, and their
// derivatives, shared by both engines as templates over a policy.
//
// Two methods share the plane: a 31-term power series for |z| < 11 and a 10-term Hankel
// large-argument expansion for |z| >= 11 (11 itself takes the expansion). Both are accurate for
// Re z >= 0, where the engines evaluate them (z = r T with radial wave numbers T in the right
// half-plane); near arg z = pi the expansion is off by percent, and it degrades as the order
// approaches |z| (a truncation of several 1e-10 at |z| = 11 for orders up to 6).
//
// The algorithm is the same in both engines; what differs is the policy: the number type, the
// complex elementary functions, the form of (-1)^n for negative orders, the values of pi and the
// modulus that decides the method. ExtendedBesselPolicy (calc/extended_bessel_policy.h) is the
// built-in engine's, StandardBesselPolicy (calc/numerics/standard_bessel_policy.h) the library's.

#include <concepts>
#include <cstdlib>

#include "calc/numerics/complex.h"
#include "calc/numerics/special_functions.h"

namespace orbek::numerics {

//! What a policy of the complex Bessel functions provides.
template <typename P>
concept BesselPolicy = requires(const typename P::Complex& z, typename P::Real p, int n) {
  requires std::same_as<typename P::Complex, BasicComplex<typename P::Real>>;
  { P::Abs(z) } -> std::same_as<typename P::Real>;                  // |z|, which chooses the method
  { P::Pow(z, p) } -> std::same_as<typename P::Complex>;             // z^p, principal branch
  { P::Sqrt(z) } -> std::same_as<typename P::Complex>;               // principal square root
  { P::DivideByReal(z, p) } -> std::same_as<typename P::Complex>;  // z/p, p real
  { P::Cos(z) } -> std::same_as<typename P::Complex>;
  { P::Sin(z) } -> std::same_as<typename P::Complex>;
  { P::NegativeOrderPhase(n) } -> std::same_as<typename P::Complex>;  // (-1)^((|n| - n)/2)
  { P::OrderPhase(n) } -> std::same_as<typename P::Real>;            // n pi/2
  { P::TWO_OVER_PI } -> std::convertible_to<typename P::Real>;       // 2/pi
  { P::QUARTER_PI } -> std::convertible_to<typename P::Real>;        // pi/4
  { P::DEFINED_AT_ORIGIN } -> std::convertible_to<bool>;             // J_n(0) given, or outside the domain
};

inline constexpr int BESSEL_SERIES_TERMS = 31;      //!< terms of the power series, no early stop
inline constexpr int BESSEL_ASYMPTOTIC_TERMS = 10;  //!< terms of Hankel's expansion
//! |z| from which the expansion replaces the series: the 31-term series still converges to double
//! accuracy there, and the 10-term expansion has reached about 1e-10.
inline constexpr double BESSEL_ASYMPTOTIC_FROM = 11;

//! Hankel's symbol (n, k) = Gamma(n + k + 1/2) / (k! Gamma(n - k + 1/2)), as the product of
//! (n + k) + 0.5 - j over j = 1 .. 2k divided by k!; (n, 0) = 1.
template <typename Real>
Real HankelSymbol(int n, int k) {
  Real product = 1;
  for (int j = 1; j <= 2 * k; ++j) product *= (n + k) + 0.5 - j;
  return product / factorial<Real>(k);
}

//! Whether J_n(z) is taken from the expansion: |z| >= 11 with the policy's modulus.
template <BesselPolicy P>
bool UsesAsymptoticForm(const typename P::Complex& z) {
  return P::Abs(z) >= BESSEL_ASYMPTOTIC_FROM;
}

//! sqrt(2/(pi z)), the common factor of both Hankel functions: the root of the quotient of
//! 2/pi + 0i by z.
template <BesselPolicy P>
typename P::Complex HankelPrefactor(const typename P::Complex& z) {
  using Complex = typename P::Complex;
  return P::Sqrt(Complex(P::TWO_OVER_PI, 0) / z);
}

//! (2z)^(2k) of the expansion's k-th term, from 2z; exactly 1 for k = 0.
template <BesselPolicy P>
typename P::Complex EvenPower(const typename P::Complex& two_z, int k) {
  using Complex = typename P::Complex;
  return k == 0 ? Complex(1, 0) : P::Pow(two_z, 2 * k);
}

//! sum_(i=0..30) (-1)^i (z/2)^(n+2i) / (i! Gamma(n+i+1)) for n >= 0, both quotients by a real in
//! the policy's form.
template <BesselPolicy P>
typename P::Complex BesselJSeries(int n, const typename P::Complex& z) {
  using Complex = typename P::Complex;
  using Real = typename P::Real;
  const Complex w = P::DivideByReal(z, 2);
  Complex sum;
  for (int i = 0; i < BESSEL_SERIES_TERMS; ++i) {
    Complex t = P::Pow(w, n + 2 * i);
    // (n + i)! as Gamma(n + i + 1) from the double Lanczos form, held as a double.
    const Real D = factorial<Real>(i) * static_cast<double>(gamma_fn<Real>(n + i + 1.0));
    if (i % 2 == 1) t = -t;
    sum += P::DivideByReal(t, D);
  }
  return sum;
}

//! Hankel's expansion of J_n(z) for n >= 0: sqrt(2/(pi z)) sum_(k=0..9) (-1)^k [(n, 2k) cos(chi) -
//! (n, 2k + 1) sin(chi)/(2z)] / (2z)^(2k), chi = z - n pi/2 - pi/4 (only the real part shifts).
template <BesselPolicy P>
typename P::Complex BesselJAsymptotic(int n, const typename P::Complex& z) {
  using Complex = typename P::Complex;
  using Real = typename P::Real;
  const Complex pre = HankelPrefactor<P>(z);
  const Complex chi(z.re - P::OrderPhase(n) - P::QUARTER_PI, z.im);
  const Complex c = P::Cos(chi);
  const Complex d = P::Sin(chi);
  const Complex two_z = 2 * z;
  Complex sum;
  for (int k = 0; k < BESSEL_ASYMPTOTIC_TERMS; ++k) {
    const Complex C = c * HankelSymbol<Real>(n, 2 * k) - d * HankelSymbol<Real>(n, 2 * k + 1) / two_z;
    const Complex term = C / EvenPower<P>(two_z, k);
    if (k % 2 == 0) {
      sum += term;
    } else {
      sum -= term;
    }
  }
  return pre * sum;
}

//! J_n(z) for any integer n: the method of |z| at order |n|, times the policy's (-1)^((|n| - n)/2),
//! so that J_-n = (-1)^n J_n up to the rounding of that phase.
template <BesselPolicy P>
typename P::Complex BesselJ(int n, const typename P::Complex& z) {
  using Complex = typename P::Complex;
  if constexpr (P::DEFINED_AT_ORIGIN) {
    // The series would take log(0) and give 0 (-inf) = NaN in its first term.
    if (z.re == 0 && z.im == 0) return n == 0 ? Complex(1, 0) : Complex(0, 0);
  }
  const Complex F = P::NegativeOrderPhase(n);
  const int order = std::abs(n);
  const Complex B = UsesAsymptoticForm<P>(z) ? BesselJAsymptotic<P>(order, z) : BesselJSeries<P>(order, z);
  return B * F;
}

//! dJ_n/dz = (n/z) J_n(z) - J_(n+1)(z), n/z the quotient of n + 0i by z and n + 1 of the sign of n.
template <BesselPolicy P>
typename P::Complex BesselJPrime(int n, const typename P::Complex& z) {
  using Complex = typename P::Complex;
  return (Complex(n, 0) / z) * BesselJ<P>(n, z) - BesselJ<P>(n + 1, z);
}

}  // namespace orbek::numerics
