#include "calc/bessel.h"

#include <cmath>
#include <cstdlib>

#include "calc/complex_functions.h"
#include "calc/double_elementary.h"
#include "calc/engine_state.h"

namespace orbek::calc {

namespace {

// The expansion takes over from the series at |z| = 11, where the 31-term series still converges
// to double accuracy and the 10-term expansion has reached about 1e-10.
constexpr long double kHankelFrom = 11;

bool UsesHankelExpansion(const Complex& z) { return Abs(z) >= kHankelFrom; }

// (-1)^p for p = (|n| - n)/2 as (-1 + 0i)^p = cos(p pi) + i sin(p pi), with the extended pi of
// atan2l(0, -1) and p pi rounded to double: for odd p the imaginary part is about 1e-16, not 0.
Complex NegativeOrderFactor(int n) {
  const long double p = (std::abs(n) - n) * 0.5;
  const long double pi = std::atan2(0.0L, -1.0L);
  return {DCos(p * pi), DSin(p * pi)};
}

// e^(i s z) = e^(-s Im z) (cos(s Re z) + i sin(s Re z)), s = UpperHalfSign(z).
Complex DecayingPhase(const Complex& z) {
  const int s = UpperHalfSign(z);
  return Exp(Complex(s, 0) * Complex(0, 1) * z);
}

}  // namespace

int RightHalfSign(const Complex& z) { return (z.re > 0 || (z.re == 0 && z.im >= 0)) ? 1 : -1; }

int UpperHalfSign(const Complex& z) { return -RightHalfSign(Complex(-z.im, z.re)); }

bool ScalingApplies(long double imW) { return engine.p.EB <= std::fabs(imW); }

Complex BesselJ(int n, const Complex& z) {
  const Complex F = NegativeOrderFactor(n);
  const int order = std::abs(n);
  const Complex B = UsesHankelExpansion(z) ? BesselJLarge(order, z) : BesselJSeries(order, z);
  return B * F;
}

Complex BesselJPrime(int n, const Complex& z) {
  return (Complex(n, 0) / z) * BesselJ(n, z) - BesselJ(n + 1, z);
}

Complex ScaledBesselJ(int n, const Complex& z, const Complex& w) {
  const Complex F = NegativeOrderFactor(n);
  const int order = std::abs(n);
  Complex B;
  if (ScalingApplies(w.im)) {
    B = UsesHankelExpansion(z) ? ScaledBesselJLarge(order, z) : DecayingPhase(z) * BesselJSeries(order, z);
  } else {
    B = UsesHankelExpansion(z) ? BesselJLarge(order, z) : BesselJSeries(order, z);
  }
  return B * F;
}

Complex ScaledBesselJPrime(int n, const Complex& z, const Complex& w) {
  return (Complex(n, 0) / z) * ScaledBesselJ(n, z, w) - ScaledBesselJ(n + 1, z, w);
}

}  // namespace orbek::calc
