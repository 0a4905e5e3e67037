/*
 * Routes J_n, its derivative, the series and the Hankel expansion to the extended-precision
 * templates, and adds scaled forms that, once |Im w| reaches EB, multiply J by e^(i s z) so that
 * the growth in Im z cancels.
 */
#include "calc/bessel.h"

#include <cmath>
#include <cstdlib>

#include "calc/complex_functions.h"
#include "calc/extended_bessel_policy.h"
#include "calc/numerics/bessel_j.h"

namespace orbek::calc {

namespace {

using Policy = ExtendedBesselPolicy;

// e^(i s z) = e^(-s Im z) (cos(s Re z) + i sin(s Re z)), s = UpperHalfSign(z).
Complex DecayingPhase(const Complex& z) {
  // s picks the half plane so that |e^(i s z)| = e^(-|Im z|): z = (1, 9) gives s = 1 and a factor
  // of modulus e^-9.
  const int s = UpperHalfSign(z);
  return Exp(Complex(s, 0) * Complex(0, 1) * z);
}

}  // namespace

int RightHalfSign(const Complex& z) { return (z.re > 0 || (z.re == 0 && z.im >= 0)) ? 1 : -1; }

int UpperHalfSign(const Complex& z) { return -RightHalfSign(Complex(-z.im, z.re)); }

bool ScalingApplies(long double imW, long double EB) { return EB <= std::fabs(imW); }

Complex BesselJ(int n, const Complex& z) { return numerics::BesselJ<Policy>(n, z); }

Complex BesselJPrime(int n, const Complex& z) { return numerics::BesselJPrime<Policy>(n, z); }

Complex BesselJSeries(int n, const Complex& z) { return numerics::BesselJSeries<Policy>(n, z); }

Complex BesselJLarge(int n, const Complex& z) { return numerics::BesselJAsymptotic<Policy>(n, z); }

long double HankelSymbol(int n, int k) { return numerics::HankelSymbol<long double>(n, k); }

Complex ScaledBesselJ(int n, const Complex& z, const Complex& w, long double EB) {
  // With w = (1, 1) and EB = 23 scaling does not apply, and the plain J_n(z) is returned.
  if (!ScalingApplies(w.im, EB)) return BesselJ(n, z);
  const Complex F = Policy::NegativeOrderPhase(n);
  const int order = std::abs(n);
  const Complex B = numerics::UsesAsymptoticForm<Policy>(z) ? ScaledBesselJLarge(order, z)
                                                             : DecayingPhase(z) * BesselJSeries(order, z);
  return B * F;
}

Complex ScaledBesselJPrime(int n, const Complex& z, const Complex& w, long double EB) {
  // J'_n = (n/z) J_n - J_(n+1); both terms pass the same w test and carry the same factor in z, so
  // the derivative stays scaled alike.
  return (Complex(n, 0) / z) * ScaledBesselJ(n, z, w, EB) - ScaledBesselJ(n + 1, z, w, EB);
}

}  // namespace orbek::calc
