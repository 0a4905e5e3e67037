#pragma once
// Bessel functions of the first kind J_n(z) of integer order and complex argument, and their
// derivatives, shared by both engines as templates over a policy.
//
// Three methods share the plane: a 31-term power series for |z| < 11 (11 itself takes one of the
// others); Hankel's 10-term large-argument expansion from |z| = 11 on, wherever its first omitted
// term (n, 20)/(2|z|)^20 is at most EXPANSION_TRUNCATION, which holds for every |z| >= 11 up to order
// 7 and from ExpansionFrom(n) on above; and below that, for the orders near and above |z| where the
// expansion fails (its error at |z| = 11 is 6.5e-9 for n = 10 and 25 for n = 20), Miller's backward
// recurrence (core/numerics/bessel_recurrence.h). All are accurate for Re z >= 0, where the engines
// evaluate them (z = r T with radial wave numbers T in the right half-plane); near arg z = pi the
// expansion is off by percent.
//
// The algorithm is the same in both engines; what differs is the policy (core/numerics/bessel_policy.h):
// the number type, the complex elementary functions, the form of (-1)^n for negative orders, the values
// of pi and the modulus that decides the method.
//
// What a term takes from the order alone (the series' i! Gamma(n + i + 1), Hankel's symbols, the
// phase of a negative order) and what it takes from the argument alone (log(z/2), the expansion's
// prefactor and powers (2z)^(2k)) is formed once, in tables (BesselOrder) and argument records
// (BesselArgument), and every term reads it from there. Each of these is the very expression the
// term would form itself, so a value from the tables is the same number, bit for bit, as one formed
// term by term; only the number of times it is formed changes. A caller that evaluates many
// arguments at one order (the engine's basis stage) builds the order's tables once before its loops
// and only reads them inside, from any number of threads.

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "core/numerics/bessel_policy.h"
#include "core/numerics/bessel_recurrence.h"
#include "core/numerics/complex.h"
#include "core/numerics/special_functions.h"

namespace orbek::numerics {

inline constexpr int BESSEL_SERIES_TERMS = 31;      //!< terms of the power series, no early stop
inline constexpr int BESSEL_ASYMPTOTIC_TERMS = 10;  //!< terms of Hankel's expansion
inline constexpr int HANKEL_SYMBOLS = 2 * BESSEL_ASYMPTOTIC_TERMS;  //!< (n, 0) .. (n, 19) of the expansion
//! |z| from which the expansion or the recurrence replaces the series: the 31-term series still
//! converges to double accuracy there, and the 10-term expansion of the low orders has reached about
//! 1e-10.
inline constexpr double BESSEL_ASYMPTOTIC_FROM = 11;
//! The largest first omitted term (n, 20)/(2|z|)^20 at which the expansion is kept: that of order 7 at
//! |z| = 11 (6.6e-10) and a little more, so that every order up to 7 keeps the expansion at every
//! |z| >= 11 (J'_6 takes J_7). Against mpmath the expansion's error is at most about twice this term
//! (near the imaginary axis, for the low orders), 1.3e-9 of e^|Im z|/sqrt|z| at worst.
inline constexpr double EXPANSION_TRUNCATION = 7e-10;

//! The floating-point faults that a table records: the ones a caller that tests flags counts.
inline constexpr int TABLE_FAULTS = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

//! Runs build() with the caller's floating-point flags set aside and gives back the faults it
//! raised; the caller's flags are as they were. A table built ahead of its use must not raise a
//! flag at that point (a caller that tests the flags row by row would see the fault too early, or
//! where the terms that read the entry never run); it records the faults instead, and each use
//! raises them again (RaiseFaults), where the term-by-term form raised them.
template <typename Build>
int FaultsRaisedBy(Build&& build) {
  std::fexcept_t saved;
  std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  build();
  const int raised = std::fetestexcept(TABLE_FAULTS);
  std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
  return raised;
}

inline void RaiseFaults(int faults) {
  if (faults != 0) std::feraiseexcept(faults);
}

//! Values of one order, one per term, with the faults their forming raised.
template <typename Real, int Size>
struct OrderTable {
  std::array<Real, Size> value{};
  int faults = 0;
  const Real& operator[](int i) const { return value[static_cast<std::size_t>(i)]; }
};

//! The table of entry(0) .. entry(Size - 1), its faults recorded, not raised.
template <typename Real, int Size, typename Entry>
OrderTable<Real, Size> BuildOrderTable(Entry&& entry) {
  OrderTable<Real, Size> table;
  table.faults = FaultsRaisedBy([&] {
    for (int i = 0; i < Size; ++i) table.value[static_cast<std::size_t>(i)] = entry(i);
  });
  return table;
}

//! Hankel's symbol (n, k) = Gamma(n + k + 1/2) / (k! Gamma(n - k + 1/2)), as the product of
//! (n + k) + 0.5 - j over j = 1 .. 2k divided by k!; (n, 0) = 1.
template <typename Real>
Real HankelSymbol(int n, int k) {
  Real product = 1;
  for (int j = 1; j <= 2 * k; ++j) product *= (n + k) + 0.5 - j;
  return product / factorial<Real>(k);
}

//! The series' denominators i! Gamma(n + i + 1), i = 0 .. 30, of an order n >= 0.
template <typename Real>
using SeriesDenominators = OrderTable<Real, BESSEL_SERIES_TERMS>;

template <typename Real>
SeriesDenominators<Real> MakeSeriesDenominators(int n) {
  return BuildOrderTable<Real, BESSEL_SERIES_TERMS>([n](int i) -> Real {
    // (n + i)! as Gamma(n + i + 1) from the double Lanczos form, held as a double.
    return factorial<Real>(i) * static_cast<double>(gamma_fn<Real>(n + i + 1.0));
  });
}

//! Hankel's symbols (n, k), k = 0 .. 19, of an order n >= 0.
template <typename Real>
using HankelSymbols = OrderTable<Real, HANKEL_SYMBOLS>;

template <typename Real>
HankelSymbols<Real> MakeHankelSymbols(int n) {
  return BuildOrderTable<Real, HANKEL_SYMBOLS>([n](int k) { return HankelSymbol<Real>(n, k); });
}

//! Whether J_n(z) is taken from the expansion or the recurrence rather than the series: |z| >= 11 with
//! the policy's modulus.
template <BesselPolicy P>
bool UsesAsymptoticForm(const typename P::Complex& z) {
  return P::Abs(z) >= BESSEL_ASYMPTOTIC_FROM;
}

//! The |z| from which the expansion is kept at order n >= 0: where (n, 20)/(2|z|)^20 has fallen to
//! EXPANSION_TRUNCATION, and 11 at least (11 up to order 7, 37.4 at order 20, 3300 at 140, 1.7e5 at
//! 1000). The same double in both engines.
inline double ExpansionFrom(int n) {
  const double reach = std::pow(std::fabs(HankelSymbol<double>(n, HANKEL_SYMBOLS)) / EXPANSION_TRUNCATION,
                                1.0 / HANKEL_SYMBOLS) / 2;
  return std::max(BESSEL_ASYMPTOTIC_FROM, reach);
}

//! sqrt(2/(pi z)), the common factor of both Hankel functions: the root of the quotient of
//! 2/pi + 0i by z.
template <BesselPolicy P>
typename P::Complex HankelPrefactor(const typename P::Complex& z) {
  using Complex = typename P::Complex;
  return P::Sqrt(Complex(P::TWO_OVER_PI, 0) / z);
}

//! What the expansion takes from its argument z, for every order: the prefactor sqrt(2/(pi z)), 2z
//! and the powers (2z)^(2k) of its terms, exactly 1 for k = 0.
template <BesselPolicy P>
struct ExpansionArgument {
  using Complex = typename P::Complex;
  Complex z, prefactor, two_z;
  std::array<Complex, BESSEL_ASYMPTOTIC_TERMS> even_power;
};

template <BesselPolicy P>
ExpansionArgument<P> MakeExpansionArgument(const typename P::Complex& z) {
  using Complex = typename P::Complex;
  ExpansionArgument<P> a;
  a.z = z;
  a.prefactor = HankelPrefactor<P>(z);
  a.two_z = 2 * z;
  const Complex log_two_z = P::Log(a.two_z);
  a.even_power[0] = Complex(1, 0);
  for (int k = 1; k < BESSEL_ASYMPTOTIC_TERMS; ++k) {
    a.even_power[static_cast<std::size_t>(k)] = P::PowOfLog(log_two_z, 2 * k);
  }
  return a;
}

//! What the series takes from its argument z, for every order: log(z/2), the logarithm of every
//! power (z/2)^(n + 2i).
template <BesselPolicy P>
typename P::Complex SeriesLogarithm(const typename P::Complex& z) {
  return P::Log(P::DivideByReal(z, 2));
}

//! sum_(i=0..30) (-1)^i (z/2)^(n+2i) / (i! Gamma(n+i+1)) for n >= 0 from log(z/2) and the order's
//! denominators, both quotients by a real in the policy's form.
template <BesselPolicy P>
typename P::Complex SeriesSum(int n, const SeriesDenominators<typename P::Real>& D,
                              const typename P::Complex& log_w) {
  using Complex = typename P::Complex;
  RaiseFaults(D.faults);
  Complex sum;
  for (int i = 0; i < BESSEL_SERIES_TERMS; ++i) {
    Complex t = P::PowOfLog(log_w, n + 2 * i);
    if (i % 2 == 1) t = -t;
    sum += P::DivideByReal(t, D[i]);
  }
  // A copy, so that the sum is not the caller's object, which the calls of every term might read:
  // it is kept once across them, not also stored there.
  const Complex result = sum;
  return result;
}

//! Hankel's expansion of J_n(z) for n >= 0: sqrt(2/(pi z)) sum_(k=0..9) (-1)^k [(n, 2k) cos(chi) -
//! (n, 2k + 1) sin(chi)/(2z)] / (2z)^(2k), chi = z - n pi/2 - pi/4 (only the real part shifts).
template <BesselPolicy P>
typename P::Complex AsymptoticSum(int n, const HankelSymbols<typename P::Real>& symbol,
                                  const ExpansionArgument<P>& a) {
  using Complex = typename P::Complex;
  RaiseFaults(symbol.faults);
  const Complex chi(a.z.re - P::OrderPhase(n) - P::QUARTER_PI, a.z.im);
  const Complex c = P::Cos(chi);
  const Complex d = P::Sin(chi);
  Complex sum;
  for (int k = 0; k < BESSEL_ASYMPTOTIC_TERMS; ++k) {
    const Complex C = c * symbol[2 * k] - d * symbol[2 * k + 1] / a.two_z;
    const Complex term = C / a.even_power[static_cast<std::size_t>(k)];
    if (k % 2 == 0) {
      sum += term;
    } else {
      sum -= term;
    }
  }
  return a.prefactor * sum;
}

//! The power series of J_n(z), n >= 0, alone.
template <BesselPolicy P>
typename P::Complex BesselJSeries(int n, const typename P::Complex& z) {
  return SeriesSum<P>(n, MakeSeriesDenominators<typename P::Real>(n), SeriesLogarithm<P>(z));
}

//! Hankel's expansion of J_n(z), n >= 0, alone.
template <BesselPolicy P>
typename P::Complex BesselJAsymptotic(int n, const typename P::Complex& z) {
  return AsymptoticSum<P>(n, MakeHankelSymbols<typename P::Real>(n), MakeExpansionArgument<P>(z));
}

//! J_n(z) for any integer n: the method of |z| at order |n|, times the policy's (-1)^((|n| - n)/2),
//! so that J_-n = (-1)^n J_n up to the rounding of that phase. It forms only what its one order and
//! method take; a caller with many arguments of an order takes BesselOrder and BesselArgument.
template <BesselPolicy P>
typename P::Complex BesselJ(int n, const typename P::Complex& z) {
  using Complex = typename P::Complex;
  if constexpr (P::DEFINED_AT_ORIGIN) {
    // The series would take log(0) and give 0 (-inf) = NaN in its first term.
    if (z.re == 0 && z.im == 0) return n == 0 ? Complex(1, 0) : Complex(0, 0);
  }
  const Complex F = P::NegativeOrderPhase(n);
  const int order = std::abs(n);
  const Complex B = !UsesAsymptoticForm<P>(z)               ? BesselJSeries<P>(order, z)
                    : P::Abs(z) >= ExpansionFrom(order) ? BesselJAsymptotic<P>(order, z)
                                                            : BesselJRecurrence<P>(order, z);
  return B * F;
}

//! (n/z) J_n - J_(n+1) from the two values, n/z the quotient of n + 0i by z.
template <typename Complex>
Complex BesselJPrimeOf(int n, const Complex& z, const Complex& Jn, const Complex& Jnext) {
  return (Complex(n, 0) / z) * Jn - Jnext;
}

//! dJ_n/dz = (n/z) J_n(z) - J_(n+1)(z), n + 1 of the sign of n.
template <BesselPolicy P>
typename P::Complex BesselJPrime(int n, const typename P::Complex& z) {
  return BesselJPrimeOf(n, z, BesselJ<P>(n, z), BesselJ<P>(n + 1, z));
}

// ---- many arguments at one order ----

//! Everything J_n of one signed order n takes from the order alone: the phase of a negative order,
//! the tables of the series and the expansion at |n| and the |z| from which the expansion is kept.
//! Built once, then only read.
template <BesselPolicy P>
struct BesselOrder {
  using Real = typename P::Real;
  int n = 0;
  int order = 0;  //!< |n|, the order of the methods
  typename P::Complex phase;
  SeriesDenominators<Real> denominators;
  HankelSymbols<Real> symbols;
  Real expansion_from = BESSEL_ASYMPTOTIC_FROM;  //!< ExpansionFrom(|n|)
};

template <BesselPolicy P>
BesselOrder<P> MakeBesselOrder(int n) {
  using Real = typename P::Real;
  BesselOrder<P> o;
  o.n = n;
  o.order = std::abs(n);
  // cos and sin of a finite phase raise none of the faults: nothing to record.
  o.phase = P::NegativeOrderPhase(n);
  o.denominators = MakeSeriesDenominators<Real>(o.order);
  o.symbols = MakeHankelSymbols<Real>(o.order);
  o.expansion_from = ExpansionFrom(o.order);
  return o;
}

//! Everything J_n(z) takes from the argument z alone, for every order: the modulus that chooses the
//! method and what the series or the expansion shares across its terms.
template <BesselPolicy P>
struct BesselArgument {
  using Complex = typename P::Complex;
  Complex z;
  typename P::Real modulus = 0;  //!< P::Abs(z)
  bool origin = false;           //!< z = 0 where the policy defines J_n(0)
  bool asymptotic = false;       //!< |z| >= 11: the expansion or the recurrence
  Complex log_half_z;               //!< the series' log(z/2)
  ExpansionArgument<P> expansion;  //!< the expansion's prefactor and powers, from |z| = expansion_from on
};

//! The record of z for orders whose expansion starts at expansion_from or beyond (11 for any order):
//! the expansion's part is formed only where one of them takes it.
template <BesselPolicy P>
BesselArgument<P> MakeBesselArgument(const typename P::Complex& z,
                                     typename P::Real expansion_from = BESSEL_ASYMPTOTIC_FROM) {
  BesselArgument<P> a;
  a.z = z;
  if constexpr (P::DEFINED_AT_ORIGIN) {
    a.origin = z.re == 0 && z.im == 0;
    if (a.origin) return a;
  }
  a.modulus = P::Abs(z);
  a.asymptotic = a.modulus >= BESSEL_ASYMPTOTIC_FROM;
  if (!a.asymptotic) {
    a.log_half_z = SeriesLogarithm<P>(z);
  } else if (a.modulus >= expansion_from) {
    a.expansion = MakeExpansionArgument<P>(z);
  }
  return a;
}

//! Whether order o takes the expansion at a (|z| >= 11): from its expansion_from on.
template <BesselPolicy P>
bool KeepsExpansion(const BesselOrder<P>& o, const BesselArgument<P>& a) {
  return a.modulus >= o.expansion_from;
}

//! J_n(z) from the tables of n and the record of z: BesselJ(n, z), the same number.
template <BesselPolicy P>
typename P::Complex BesselJ(const BesselOrder<P>& o, const BesselArgument<P>& a) {
  using Complex = typename P::Complex;
  if (a.origin) return o.n == 0 ? Complex(1, 0) : Complex(0, 0);
  const Complex B = !a.asymptotic           ? SeriesSum<P>(o.order, o.denominators, a.log_half_z)
                    : KeepsExpansion(o, a) ? AsymptoticSum<P>(o.order, o.symbols, a.expansion)
                                           : BesselJRecurrence<P>(o.order, a.z);
  return B * o.phase;
}

//! e^(isz) J of the orders of n and of n + 1 (tables o and next, |z| >= 11), in that order, from one
//! recurrence over the lower of |n| and |n + 1|: the pair's value at the higher of the two may differ
//! from that order's own recurrence (BesselJ) in the last bits, as its start order may.
template <BesselPolicy P>
ScaledPair<P> PairRecurrence(const BesselOrder<P>& o, const BesselOrder<P>& next, const typename P::Complex& z,
                             int s) {
  const int low = std::min(o.order, next.order);
  const ScaledPair<P> pair = ScaledRecurrencePair<P>(low, z, s);
  if (o.order == low) return pair;
  return {pair.JNext, pair.J};
}

//! J_n(z) and J_(n+1)(z) from the tables of n and n + 1 and the record of z: BesselJ of each, except
//! that where both take the recurrence they share one.
template <BesselPolicy P>
std::array<typename P::Complex, 2> BesselJPair(const BesselOrder<P>& o, const BesselOrder<P>& next,
                                               const BesselArgument<P>& a) {
  using Complex = typename P::Complex;
  if (a.origin || !a.asymptotic || KeepsExpansion(o, a) || KeepsExpansion(next, a)) {
    return {BesselJ(o, a), BesselJ(next, a)};
  }
  const int s = GrowingSign(a.z);
  const Complex growing = GrowingExponential<P>(a.z, s);
  const ScaledPair<P> pair = PairRecurrence(o, next, a.z, s);
  return {(growing * pair.J) * o.phase, (growing * pair.JNext) * next.phase};
}

}  // namespace orbek::numerics
