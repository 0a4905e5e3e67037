#pragma once
// J_n(z) for |z| >= 11 at the orders that Hankel's large-argument expansion does not reach there
// (core/numerics/bessel_j.h): Miller's backward recurrence, normalised by the generating function.
//
// The recurrence J_(k-1) = (2k/z) J_k - J_(k+1) runs down from f_(N+1) = 0, f_N = 1 at a start order N
// above every order wanted. Its solution is f_k = c (J_k - rho p_k) with p the solution of p_0 = 0,
// p_1 = 1, which grows with k once k passes about |z| (near the real axis) or 6 sqrt|z| (near the
// imaginary axis), and rho = J_(N+1)/p_(N+1); the constant Casoratian J_k p_(k+1) - J_(k+1) p_k = J_0
// makes rho about J_0/(p_(N+1) p_(N+2)) (Gautschi, SIAM Review 9 (1967) 24; Olver, J. Res. NBS 71B
// (1967) 161). So the start order is found by running p forward: past the wanted orders n and n + 1,
// until |p_(N+1)| is at least RECURRENCE_GROWTH (the terms of the normalisation beyond N are then below
// 1/RECURRENCE_GROWTH of it) and at least sqrt(RECURRENCE_GROWTH) times |p| at the wanted orders (rho
// p_n is then as far below J_n, also where J_n is tiny).
//
// The normalisation is the generating function at t = -is (Abramowitz and Stegun 9.1.41):
// e^(-isz) = J_0 + 2 sum_(k>=1) (-is)^k J_k, exact for every z. With s = +1 in the upper half-plane and
// -1 in the lower, |e^(-isz)| = e^|Im z| is the largest of the terms' moduli (|J_k(z)| <= e^|Im z|),
// so the sum cancels at most by about sqrt|z| (on the real axis), and f_n / sum is e^(isz) J_n itself:
// the scaled form of the built-in engine directly, without an exponential, for any sign s whose
// e^(-isz) does not decay.
//
// The values grow by up to 2k/|z| a step (down past the orders above |z|) and would leave the number
// range (J_1000(11) is about 1e-1824): whenever a value passes 2^256 the running ones are multiplied by
// 2^-256, and the wanted orders carry the count of the products since they were reached. A value
// below the range comes out as 0 (or subnormal), with the underflow flag only; the recurrence raises
// no invalid, division or overflow flag for a finite z with |z| >= 11.

#include <algorithm>
#include <cmath>

#include "core/numerics/bessel_policy.h"
#include "core/numerics/complex.h"

namespace orbek::numerics {

//! The growth of the forward solution p from the wanted orders to the start: 1e20 keeps what the
//! start leaves out below the long double's precision.
inline constexpr double RECURRENCE_GROWTH = 1e20;
inline constexpr double RECURRENCE_ROOT_GROWTH = 1e10;  //!< sqrt(RECURRENCE_GROWTH)
//! Values beyond 2^RECURRENCE_RESCALE_EXPONENT are multiplied by its inverse.
inline constexpr int RECURRENCE_RESCALE_EXPONENT = 256;

//! The larger part's magnitude, within a factor sqrt 2 of the modulus.
template <typename Real>
Real LargerPart(const BasicComplex<Real>& z) {
  return std::max(std::fabs(z.re), std::fabs(z.im));
}

//! +1 where Im z >= 0, -1 below: the sign s whose e^(-isz), of modulus e^(s Im z), does not decay.
template <typename Real>
int GrowingSign(const BasicComplex<Real>& z) {
  return z.im < 0 ? -1 : 1;
}

//! e^(-isz), formed from the exponent s Im z - i s Re z.
template <BesselPolicy P>
typename P::Complex GrowingExponential(const typename P::Complex& z, int s) {
  using Complex = typename P::Complex;
  return P::Exp(Complex(s * z.im, -s * z.re));
}

//! The start order N of the backward recurrence for the orders n and n + 1 (n >= 0) at the argument
//! of 2/z and modulus: N + 1 is the first order above n + 2 where the forward solution p has grown as
//! the file's head describes. Bounded by n + 2|z| + 200, which the search never reaches for a finite z
//! (measured over orders 7 to 1001 and |z| from 11 to 1.7e5 in the right half-plane: N - max(n, |z|)
//! is at most about 12 |z|^(1/3) + 70 on the real axis, 740 at |z| = 1.7e5, and less off it).
template <BesselPolicy P>
int RecurrenceStart(int n, const typename P::Complex& two_over_z, typename P::Real modulus) {
  using Real = typename P::Real;
  using Complex = typename P::Complex;
  const Real big = std::ldexp(Real(1), RECURRENCE_RESCALE_EXPONENT);
  const Real small = std::ldexp(Real(1), -RECURRENCE_RESCALE_EXPONENT);
  const Real bound = n + 2 * modulus + 200;
  Complex before(0, 0), p(1, 0);  // p_(k-1), p_k
  Real goal = 0;
  bool rescaled = false;
  for (int k = 1;; ++k) {
    const Complex after = (static_cast<Real>(k) * two_over_z) * p - before;
    before = p;
    p = after;  // p_(k+1)
    if (LargerPart(p) > big) {
      before = before * small;
      p = p * small;
      rescaled = true;
    }
    if (k + 1 == n + 2) {
      // From here p is counted in units of its size at the wanted orders (at least 1).
      const Real size = std::max({Real(1), LargerPart(before), LargerPart(p)});
      before = DivideParts(before, size);
      p = DivideParts(p, size);
      goal = rescaled ? Real(RECURRENCE_ROOT_GROWTH)
                      : std::max(Real(RECURRENCE_ROOT_GROWTH), Real(RECURRENCE_GROWTH) / size);
    } else if (k + 1 > n + 2 && (LargerPart(p) >= goal || !(k + 1 < bound))) {  // a NaN ends it too
      return k;
    }
  }
}

//! e^(isz) J_n(z) and e^(isz) J_(n+1)(z) of one recurrence.
template <BesselPolicy P>
struct ScaledPair {
  typename P::Complex J, JNext;
};

//! e^(isz) J_n(z) and e^(isz) J_(n+1)(z) for n >= 0, |z| >= 11 and s Im z >= 0 (s = +1 or -1): the
//! backward recurrence from the start order, normalised by the generating function.
template <BesselPolicy P>
ScaledPair<P> ScaledRecurrencePair(int n, const typename P::Complex& z, int s) {
  using Real = typename P::Real;
  using Complex = typename P::Complex;
  const Real big = std::ldexp(Real(1), RECURRENCE_RESCALE_EXPONENT);
  const Real small = std::ldexp(Real(1), -RECURRENCE_RESCALE_EXPONENT);
  const Complex two_over_z = Complex(2, 0) / z;
  const int start = RecurrenceStart<P>(n, two_over_z, P::Abs(z));
  // The generating function's terms (-is)^k f_k for k >= 1, by parity: even k give (-1)^(k/2) f_k,
  // odd k (-is) (-1)^((k-1)/2) f_k.
  Complex even, odd;
  const auto add = [&](int k, const Complex& f) {
    Complex& sum = k % 2 == 0 ? even : odd;
    if ((k / 2) % 2 == 0) {
      sum += f;
    } else {
      sum -= f;
    }
  };
  Complex above(0, 0), f(1, 0);  // f_(k+1), f_k
  add(start, f);
  ScaledPair<P> wanted;
  int rescales = 0, rescales_at_n = 0;
  for (int k = start; k > 0; --k) {
    const Complex below = (static_cast<Real>(k) * two_over_z) * f - above;
    above = f;
    f = below;  // f_(k-1)
    if (k - 1 == n) {
      wanted = {f, above};
      rescales_at_n = rescales;
    }
    if (k > 1) add(k - 1, f);
    if (LargerPart(f) > big) {
      f = f * small;
      above = above * small;
      even = even * small;
      odd = odd * small;
      ++rescales;
    }
  }
  // f is f_0 now: the sum is e^(-isz)/c for the factor c that makes c f_k = J_k.
  const Complex sum = f + 2 * even + 2 * Complex(s * odd.im, -s * odd.re);
  const int exponent = -RECURRENCE_RESCALE_EXPONENT * (rescales - rescales_at_n);
  const auto scaled = [&](const Complex& v) {
    const Complex q = v / sum;
    return Complex(std::ldexp(q.re, exponent), std::ldexp(q.im, exponent));
  };
  return {scaled(wanted.J), scaled(wanted.JNext)};
}

//! J_n(z) for n >= 0 and |z| >= 11 from the recurrence: e^(-isz) e^(isz) J_n with the sign s whose
//! exponential grows. It overflows where e^|Im z| does, as the expansion does.
template <BesselPolicy P>
typename P::Complex BesselJRecurrence(int n, const typename P::Complex& z) {
  const int s = GrowingSign(z);
  return GrowingExponential<P>(z, s) * ScaledRecurrencePair<P>(n, z, s).J;
}

}  // namespace orbek::numerics
