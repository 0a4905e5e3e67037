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
// modulus that decides the method. ExtendedBesselPolicy (calc/stages/extended_bessel_policy.h) is the
// built-in engine's, StandardBesselPolicy (core/numerics/standard_bessel_policy.h) the library's.
//
// What a term takes from the order alone (the series' i! Gamma(n + i + 1), Hankel's symbols, the
// phase of a negative order) and what it takes from the argument alone (log(z/2), the expansion's
// prefactor and powers (2z)^(2k)) is formed once, in tables (BesselOrder) and argument records
// (BesselArgument), and every term reads it from there. Each of these is the very expression the
// term would form itself, so a value from the tables is the same number, bit for bit, as one formed
// term by term; only the number of times it is formed changes. A caller that evaluates many
// arguments at one order (the engine's basis stage) builds the order's tables once before its loops
// and only reads them inside, from any number of threads.

#include <array>
#include <cfenv>
#include <concepts>
#include <cstddef>
#include <cstdlib>

#include "core/numerics/complex.h"
#include "core/numerics/special_functions.h"

namespace orbek::numerics {

//! What a policy of the complex Bessel functions provides.
template <typename P>
concept BesselPolicy = requires(const typename P::Complex& z, typename P::Real p, int n) {
  requires std::same_as<typename P::Complex, BasicComplex<typename P::Real>>;
  { P::Abs(z) } -> std::same_as<typename P::Real>;                 // |z|, which chooses the method
  { P::Log(z) } -> std::same_as<typename P::Complex>;              // log z, principal branch
  { P::PowOfLog(z, p) } -> std::same_as<typename P::Complex>;      // w^p from z = log w
  { P::Sqrt(z) } -> std::same_as<typename P::Complex>;             // principal square root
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
inline constexpr int HANKEL_SYMBOLS = 2 * BESSEL_ASYMPTOTIC_TERMS;  //!< (n, 0) .. (n, 19) of the expansion
//! |z| from which the expansion replaces the series: the 31-term series still converges to double
//! accuracy there, and the 10-term expansion has reached about 1e-10.
inline constexpr double BESSEL_ASYMPTOTIC_FROM = 11;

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
  const Complex B = UsesAsymptoticForm<P>(z) ? BesselJAsymptotic<P>(order, z) : BesselJSeries<P>(order, z);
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

//! Everything J_n of one signed order n takes from the order alone: the phase of a negative order
//! and the tables of both methods at |n|. Built once, then only read.
template <BesselPolicy P>
struct BesselOrder {
  using Real = typename P::Real;
  int n = 0;
  int order = 0;  //!< |n|, the order of the series and the expansion
  typename P::Complex phase;
  SeriesDenominators<Real> denominators;
  HankelSymbols<Real> symbols;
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
  return o;
}

//! Everything J_n(z) takes from the argument z alone, for every order: the method and what that
//! method shares across its terms.
template <BesselPolicy P>
struct BesselArgument {
  using Complex = typename P::Complex;
  Complex z;
  bool origin = false;  //!< z = 0 where the policy defines J_n(0)
  bool asymptotic = false;
  Complex log_half_z;               //!< the series' log(z/2)
  ExpansionArgument<P> expansion;  //!< the expansion's prefactor and powers
};

template <BesselPolicy P>
BesselArgument<P> MakeBesselArgument(const typename P::Complex& z) {
  BesselArgument<P> a;
  a.z = z;
  if constexpr (P::DEFINED_AT_ORIGIN) {
    a.origin = z.re == 0 && z.im == 0;
    if (a.origin) return a;
  }
  a.asymptotic = UsesAsymptoticForm<P>(z);
  if (a.asymptotic) {
    a.expansion = MakeExpansionArgument<P>(z);
  } else {
    a.log_half_z = SeriesLogarithm<P>(z);
  }
  return a;
}

//! J_n(z) from the tables of n and the record of z: BesselJ(n, z), the same number.
template <BesselPolicy P>
typename P::Complex BesselJ(const BesselOrder<P>& o, const BesselArgument<P>& a) {
  using Complex = typename P::Complex;
  if (a.origin) return o.n == 0 ? Complex(1, 0) : Complex(0, 0);
  const Complex B = a.asymptotic ? AsymptoticSum<P>(o.order, o.symbols, a.expansion)
                                 : SeriesSum<P>(o.order, o.denominators, a.log_half_z);
  return B * o.phase;
}

}  // namespace orbek::numerics
