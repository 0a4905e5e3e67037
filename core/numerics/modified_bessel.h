#pragma once
// Modified Bessel functions I_n(x) and K_n(x) of integer order and real argument, in the form of
// the classic published routines: the polynomial approximations of Abramowitz and Stegun 9.8.1 to
// 9.8.8 for orders 0 and 1, Miller's downward recurrence for I_n and the upward recurrence for K_n.
//
// One set of algorithms serves both engines: the built-in engine computes in long double (the
// default Real), the calculation library in double. Whatever Real is, the elementary functions
// (fabs, exp, sqrt, log) are the double ones, and every coefficient is the published decimal
// converted to double. The approximations are accurate to the published bounds (about 2e-7 of the
// bracketed quantities), not to the precision of Real.

#include <cstddef>
#include <type_traits>

#include "core/numerics/double_elementary.h"
#include "core/numerics/special_functions.h"

namespace orbek::numerics {

namespace modified_bessel_detail {

// A&S 9.8.1: I0(x) in powers of t^2, t = x/3.75, |x| < 3.75.
inline constexpr double kI0Small[] = {1.0,       3.5156229, 3.0899424, 1.2067492,
                                      0.2659732, 0.0360768, 0.0045813};
// A&S 9.8.2: sqrt(x) e^-x I0(x) in powers of 3.75/x, x >= 3.75.
inline constexpr double kI0Large[] = {0.39894228,  0.01328592, 0.00225319,
                                      -0.00157565, 0.00916281, -0.02057706,
                                      0.02635537,  -0.01647633, 0.00392377};
// A&S 9.8.3: I1(x)/x in powers of t^2, |x| < 3.75.
inline constexpr double kI1Small[] = {0.5,        0.87890594, 0.51498869, 0.15084934,
                                      0.02658733, 0.00301532, 0.00032411};
// A&S 9.8.4: sqrt(x) e^-x I1(x) in powers of 3.75/x, x >= 3.75.
inline constexpr double kI1Large[] = {0.39894228,  -0.03988024, -0.00362018,
                                      0.00163801,  -0.01031555, 0.02282967,
                                      -0.02895312, 0.01787654,  -0.00420059};
// A&S 9.8.5: K0(x) + ln(x/2) I0(x) in powers of x^2/4, 0 < x <= 2.
inline constexpr double kK0Small[] = {-0.57721566, 0.42278420, 0.23069756, 0.03488590,
                                      0.00262698,  0.00010750, 0.00000740};
// A&S 9.8.6: sqrt(x) e^x K0(x) in powers of 2/x, x > 2.
inline constexpr double kK0Large[] = {1.25331414,  -0.07832358, 0.02189568, -0.01062446,
                                      0.00587872,  -0.00251540, 0.00053208};
// A&S 9.8.7: x K1(x) - x ln(x/2) I1(x) in powers of x^2/4, 0 < x <= 2.
inline constexpr double kK1Small[] = {1.0,         0.15443144,  -0.67278579, -0.18156897,
                                      -0.01919402, -0.00110404, -0.00004686};
// A&S 9.8.8: sqrt(x) e^x K1(x) in powers of 2/x, x > 2.
inline constexpr double kK1Large[] = {1.25331414,  0.23498619,  -0.03655620, 0.01504268,
                                      -0.00780353, 0.00325614,  -0.00068245};

// c[0] + y (c[1] + y (c[2] + ...)), evaluated from the innermost coefficient outward.
template <typename Real, std::size_t N>
Real Polynomial(Real y, const double (&c)[N]) {
  Real acc = c[N - 1];
  for (std::size_t k = N - 1; k-- > 0;) acc = c[k] + y * acc;
  return acc;
}

// t^2 = (x/3.75)^2 of 9.8.1 and 9.8.3. The scale is the Real nearest to 1/3.75, applied as a
// product (the only constant that is not a widened double).
template <typename Real>
Real SmallArgumentVariable(Real x) {
  const Real t = x * (Real(1) / Real(3.75));
  return t * t;
}

// e^s / sqrt(x) with the exponential kept as a double before the division.
template <typename Real>
Real ExpOverSqrt(Real s, Real x) {
  return DExp<Real>(s) / DSqrt<Real>(x);
}

// Miller's recurrence: start index 2 (n + trunc(sqrt(ACC n))) with ACC = 40, renormalised by
// BIGNI whenever the iterate passes BIGNO.
inline constexpr double kMillerAccuracy = 40.0;
inline constexpr double kMillerBig = 1.0e10;
inline constexpr double kMillerBigInverse = 1.0e-10;

}  // namespace modified_bessel_detail

//! I_0(x), A&S 9.8.1 (|x| < 3.75, |error| < 1.6e-7) and 9.8.2 (|error| < 1.9e-7 in sqrt(x) e^-x I0).
template <typename Real = long double>
Real bessi_zero(std::type_identity_t<Real> x) {
  using namespace modified_bessel_detail;
  const Real ax = DFabs<Real>(x);
  if (ax < 3.75) return Polynomial(SmallArgumentVariable(x), kI0Small);
  return ExpOverSqrt(ax, ax) * Polynomial(Real(3.75) / ax, kI0Large);
}

//! I_1(x), odd in x: A&S 9.8.3 (|error| < 8e-9 in I1/x) and 9.8.4 (< 2.2e-7 in sqrt(x) e^-x I1).
template <typename Real = long double>
Real bessi_one(std::type_identity_t<Real> x) {
  using namespace modified_bessel_detail;
  const Real ax = DFabs<Real>(x);
  Real ans;
  if (ax < 3.75) {
    ans = ax * Polynomial(SmallArgumentVariable(x), kI1Small);
  } else {
    ans = Polynomial(Real(3.75) / ax, kI1Large) * ExpOverSqrt(ax, ax);
  }
  return x < 0 ? -ans : ans;
}

//! K_0(x), x > 0: A&S 9.8.5 (x <= 2, |error| < 1e-8 with exact I0) and 9.8.6 (|error| < 1.9e-7
//! in sqrt(x) e^x K0).
template <typename Real = long double>
Real bessk_zero(std::type_identity_t<Real> x) {
  using namespace modified_bessel_detail;
  if (x <= 2) {
    return (-DLog<Real>(x * 0.5) * bessi_zero<Real>(x)) + Polynomial(x * x * 0.25, kK0Small);
  }
  return ExpOverSqrt(-x, x) * Polynomial(Real(2) / x, kK0Large);
}

//! K_1(x), x > 0: A&S 9.8.7 (x <= 2, |error| < 8e-9 in x K1 with exact I1) and 9.8.8 (|error| <
//! 2.2e-7 in sqrt(x) e^x K1).
template <typename Real = long double>
Real bessk_one(std::type_identity_t<Real> x) {
  using namespace modified_bessel_detail;
  if (x <= 2) {
    return (DLog<Real>(x * 0.5) * bessi_one<Real>(x)) +
           (Real(1) / x) * Polynomial(x * x * 0.25, kK1Small);
  }
  return ExpOverSqrt(-x, x) * Polynomial(Real(2) / x, kK1Large);
}

//! I_n(x) for n >= 2 by Miller's downward recurrence, normalised with I_0; I_n(-x) = (-1)^n I_n(x).
//! The fixed start index limits the accuracy once x grows past it (about 1e-10 at x = 20 and 1e-5
//! at x = 50 for n = 2). An order below 2 is a fatal error.
template <typename Real = long double>
Real bessi(int n, std::type_identity_t<Real> x) {
  using namespace modified_bessel_detail;
  if (n < 2) math_fatal("Index n less than 2 in bessi");
  if (x == 0) return 0;
  const Real tox = Real(2) / DFabs<Real>(x);
  Real bip = 0, ans = 0, bi = 1;
  for (int j = 2 * (n + static_cast<int>(DSqrt<double>(kMillerAccuracy * n))); j > 0; --j) {
    const Real bim = bip + j * tox * bi;
    bip = bi;
    bi = bim;
    if (DFabs<Real>(bi) > kMillerBig) {  // keep the unnormalised iterates finite
      ans *= kMillerBigInverse;
      bi *= kMillerBigInverse;
      bip *= kMillerBigInverse;
    }
    if (j == n) ans = bip;
  }
  ans *= bessi_zero<Real>(x) / bi;
  return (x < 0 && (n & 1)) ? -ans : ans;
}

//! K_n(x) for n >= 2 and x > 0 by the upward recurrence K_(j+1) = K_(j-1) + (2j/x) K_j, which is
//! stable for K. An order below 2 is a fatal error.
template <typename Real = long double>
Real bessk(int n, std::type_identity_t<Real> x) {
  if (n < 2) math_fatal("Index n less than 2 in bessk");
  const Real tox = Real(2) / x;
  Real bkm = bessk_zero<Real>(x);
  Real bk = bessk_one<Real>(x);
  for (int j = 1; j < n; ++j) {
    const Real bkp = bkm + j * tox * bk;
    bkm = bk;
    bk = bkp;
  }
  return bk;
}

}  // namespace orbek::numerics

namespace orbek::numerics {

//! I_n(x) for any order n >= 0: bessi_zero for n = 0, bessi_one for n = 1, bessi otherwise, so
//! that the recurrence never sees an order below 2.
template <typename Real = long double>
Real ModBesselI(int n, std::type_identity_t<Real> x) {
  if (n == 0) return bessi_zero<Real>(x);
  if (n == 1) return bessi_one<Real>(x);
  return bessi<Real>(n, x);
}

//! K_n(x) for any order n >= 0 and x > 0, dispatched like ModBesselI.
template <typename Real = long double>
Real ModBesselK(int n, std::type_identity_t<Real> x) {
  if (n == 0) return bessk_zero<Real>(x);
  if (n == 1) return bessk_one<Real>(x);
  return bessk<Real>(n, x);
}

}  // namespace orbek::numerics
