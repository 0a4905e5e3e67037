/*
 * Provides the engine's J_n entry points by passing them to the shared numerics algorithm under
 * the extended policy, and builds the exponentially scaled forms on top of it. ScaledBesselJ and
 * ScaledBesselJPair first test ScalingApplies on w and fall back to the unscaled value. Otherwise
 * they take one of three paths: the series times the decaying phase, the scaled Hankel expansion,
 * or the scaled recurrence.
 */
#include "calc/stages/bessel.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "calc/stages/bessel_hankel.h"
#include "calc/stages/complex_functions.h"

namespace orbek::calc {

namespace {

using Policy = ExtendedBesselPolicy;

// e^(i s z) = e^(-s Im z) (cos(s Re z) + i sin(s Re z)), s = UpperHalfSign(z).
Complex DecayingPhase(const Complex& z) {
  const int s = UpperHalfSign(z);
  // With z = 2i, s = +1 and i z = -2, so the result is e^-2. With z = -2i, s = -1, and the result
  // is again e^-2.
  return Exp(Complex(s, 0) * Complex(0, 1) * z);
}

}  // namespace

int RightHalfSign(const Complex& z) { return (z.re > 0 || (z.re == 0 && z.im >= 0)) ? 1 : -1; }

// Complex(-z.im, z.re) is i z; z = 3i maps to -3, whose RightHalfSign is -1, so the result is +1.
int UpperHalfSign(const Complex& z) { return -RightHalfSign(Complex(-z.im, z.re)); }

// Equality scales: EB = 5 with Im w = -5 takes the scaled path.
bool ScalingApplies(long double imW, long double EB) { return EB <= std::fabs(imW); }

Complex BesselJ(int n, const Complex& z) { return numerics::BesselJ<Policy>(n, z); }

Complex BesselJPrime(int n, const Complex& z) { return numerics::BesselJPrime<Policy>(n, z); }

Complex BesselJSeries(int n, const Complex& z) { return numerics::BesselJSeries<Policy>(n, z); }

Complex BesselJLarge(int n, const Complex& z) { return numerics::BesselJAsymptotic<Policy>(n, z); }

long double HankelSymbol(int n, int k) { return numerics::HankelSymbol<long double>(n, k); }

Complex ScaledBesselJ(int n, const Complex& z, const Complex& w, long double EB) {
  if (!ScalingApplies(w.im, EB)) return BesselJ(n, z);
  // The phase comes from the signed n and B from |n|, so negative orders reuse the methods for n
  // >= 0.
  const Complex F = Policy::NegativeOrderPhase(n);
  const int order = std::abs(n);
  Complex B;
  if (!numerics::UsesAsymptoticForm<Policy>(z)) {
    B = DecayingPhase(z) * BesselJSeries(order, z);
  } else if (Abs(z) >= numerics::ExpansionFrom(order)) {
    B = ScaledBesselJLarge(order, z);
  } else {
    B = numerics::ScaledRecurrencePair<Policy>(order, z, UpperHalfSign(z)).J;
  }
  return B * F;
}

Complex ScaledBesselJPrime(int n, const Complex& z, const Complex& w, long double EB) {
  return numerics::BesselJPrimeOf(n, z, ScaledBesselJ(n, z, w, EB), ScaledBesselJ(n + 1, z, w, EB));
}

BesselOrderTables MakeBesselOrderTables(int n) {
  BesselOrderTables t;
  t.j = numerics::MakeBesselOrder<Policy>(n);
  // cos and sin of a finite phase raise none of the faults: nothing to record.
  t.scaled_phase[0] = ScaledExpansionPhase(t.j.order, -1);
  t.scaled_phase[1] = ScaledExpansionPhase(t.j.order, +1);
  return t;
}

Complex BesselJ(const BesselOrderTables& n, const Complex& z) {
  return numerics::BesselJ(n.j, numerics::MakeBesselArgument<Policy>(z));
}

BesselJPair ScaledBesselJPair(const BesselOrderTables& n, const BesselOrderTables& next, const Complex& z,
                              const Complex& w, long double EB) {
  assert(next.j.n == n.j.n + 1 && "a pair of consecutive orders");
  const numerics::BesselArgument<Policy> a =
      numerics::MakeBesselArgument<Policy>(z, std::min(n.j.expansion_from, next.j.expansion_from));
  if (!ScalingApplies(w.im, EB)) {
    const auto [J, JNext] = numerics::BesselJPair(n.j, next.j, a);
    return {J, JNext};
  }
  if (a.asymptotic) {
    const int s = UpperHalfSign(z);
    const bool expansion = numerics::KeepsExpansion(n.j, a), nextExpansion = numerics::KeepsExpansion(next.j, a);
    // The orders that the expansion does not reach share one recurrence.
    const numerics::ScaledPair<Policy> recurrence =
        expansion && nextExpansion ? numerics::ScaledPair<Policy>{} : numerics::PairRecurrence(n.j, next.j, z, s);
    const Complex half_i_over_z = HalfIOverZ(z);
    const auto scaled = [&](const BesselOrderTables& o, bool keeps, const Complex& recurred) {
      const Complex B = keeps ? ScaledAsymptoticSum(o.j.symbols, o.ScaledPhase(s), s, a.expansion, half_i_over_z)
                              : recurred;
      return B * o.j.phase;
    };
    return {scaled(n, expansion, recurrence.J), scaled(next, nextExpansion, recurrence.JNext)};
  }
  // In the series region the decaying phase is formed once and multiplies the sums of both orders.
  const Complex decay = DecayingPhase(z);
  const auto scaled = [&](const BesselOrderTables& o) {
    return (decay * numerics::SeriesSum<Policy>(o.j.order, o.j.denominators, a.log_half_z)) * o.j.phase;
  };
  return {scaled(n), scaled(next)};
}

}  // namespace orbek::calc
