// The complex Bessel functions of both engines, bit for bit against their term-by-term textbook
// form: every power from its own logarithm, every Gamma and Hankel symbol formed in its term, every
// value of a pair evaluated on its own. The tables and argument records that the functions and the
// basis stage share are only a different order of forming the same numbers, so every part of every
// value, and the faults raised, must be the same. The oracle below is the textbook form itself, kept
// here as the reference; it calls only the policies' elementary functions and the Gamma function.
//
// Where the expansion's first omitted term (n, 20)/(2|z|)^20 exceeds 7e-10 at |z| >= 11, the functions
// take the backward recurrence instead, which no textbook form fixes bit for bit. There the oracle is
// the recurrence written independently: in long double for both engines, from the generous start order
// n + |z| + 100 without any rescaling (the long double's range holds every value of these orders and
// arguments), its e^(-isz) from the long double functions; the functions' values must agree with it to
// near their precision, relative to the value itself above |z| (where J_n is small but has no zero)
// and to the size e^|Im z|/sqrt|z| of the terms below, with the same faults (none).

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/stages/bessel.h"
#include "calc/stages/complex_functions.h"
#include "calc/stages/double_elementary.h"
#include "calc/stages/extended_bessel_policy.h"
#include "core/numerics/bessel_j.h"
#include "core/numerics/special_functions.h"
#include "core/numerics/standard_bessel_policy.h"
#include "tests/calc/wave_stage_fixture.h"

namespace orbek::test {
namespace {

using Extended = calc::ExtendedBesselPolicy;
using Standard = numerics::StandardBesselPolicy;

// ---- the oracle: the textbook form, term by term ----

template <typename P>
typename P::Complex TextbookPow(const typename P::Complex& z, typename P::Real p) {
  if constexpr (std::is_same_v<P, Extended>) {
    return calc::Exp(Complex(p, 0) * Complex(calc::DLog(calc::Abs(z)), calc::Arg(z)));
  } else {
    return Standard::FromStd(std::exp(p * std::log(Standard::ToStd(z))));
  }
}

template <typename P>
typename P::Real TextbookHankelSymbol(int n, int k) {
  typename P::Real product = 1;
  for (int j = 1; j <= 2 * k; ++j) product *= (n + k) + 0.5 - j;
  return product / numerics::factorial<typename P::Real>(k);
}

template <typename P>
typename P::Complex TextbookSeries(int n, const typename P::Complex& z) {
  using C = typename P::Complex;
  using Real = typename P::Real;
  const C w = P::DivideByReal(z, 2);
  C sum;
  for (int i = 0; i < 31; ++i) {
    C t = TextbookPow<P>(w, n + 2 * i);
    const Real D = numerics::factorial<Real>(i) * static_cast<double>(numerics::gamma_fn<Real>(n + i + 1.0));
    if (i % 2 == 1) t = -t;
    sum += P::DivideByReal(t, D);
  }
  return sum;
}

template <typename P>
typename P::Complex TextbookEvenPower(const typename P::Complex& two_z, int k) {
  return k == 0 ? typename P::Complex(1, 0) : TextbookPow<P>(two_z, 2 * k);
}

template <typename P>
typename P::Complex TextbookExpansion(int n, const typename P::Complex& z) {
  using C = typename P::Complex;
  const C pre = P::Sqrt(C(P::TWO_OVER_PI, 0) / z);
  const C chi(z.re - P::OrderPhase(n) - P::QUARTER_PI, z.im);
  const C c = P::Cos(chi);
  const C d = P::Sin(chi);
  const C two_z = 2 * z;
  C sum;
  for (int k = 0; k < 10; ++k) {
    const C Ck = c * TextbookHankelSymbol<P>(n, 2 * k) - d * TextbookHankelSymbol<P>(n, 2 * k + 1) / two_z;
    const C term = Ck / TextbookEvenPower<P>(two_z, k);
    if (k % 2 == 0) {
      sum += term;
    } else {
      sum -= term;
    }
  }
  return pre * sum;
}

// Whether order n takes the recurrence at z: |z| >= 11 below the |z| at which the expansion's
// first omitted term (|n|, 20)/(2|z|)^20 falls to 7e-10.
template <typename P>
bool TextbookRecurs(int n, const typename P::Complex& z) {
  const double symbol = std::fabs(TextbookHankelSymbol<Standard>(std::abs(n), 20));
  const double expansionFrom = std::max(11.0, std::pow(symbol / 7e-10, 1.0 / 20) / 2);
  const auto r = P::Abs(z);
  return r >= 11 && !(r >= expansionFrom);
}

// e^(isz) J_n(z), n >= 0, s Im z >= 0: Miller's recurrence from f_(N+1) = 0, f_N = 1 at N = n + |z| + 100,
// normalised by e^(-isz) = J_0 + 2 sum (-is)^k J_k, all in long double.
template <typename P>
typename P::Complex TextbookScaledRecurrence(int n, const typename P::Complex& z, int s) {
  using L = numerics::BasicComplex<long double>;
  const L w(z.re, z.im);
  const long double modulus = std::hypot(w.re, w.im);
  const int start = n + static_cast<int>(modulus) + 100;
  L above(0, 0), f(1, 0), sum(0, 0), wanted;
  const L step[4] = {L(1, 0), L(0, -s), L(-1, 0), L(0, s)};  // (-is)^k by k mod 4
  for (int k = start; k >= 0; --k) {
    sum += (k == 0 ? L(1, 0) : 2 * step[k % 4]) * f;
    if (k == n) wanted = f;
    if (k > 0) {
      const L below = (L(2 * k, 0) / w) * f - above;
      above = f;
      f = below;
    }
  }
  const L q = wanted / sum;
  return {static_cast<typename P::Real>(q.re), static_cast<typename P::Real>(q.im)};
}

// J_n(z), n >= 0, from the recurrence: e^(-isz) e^(isz) J_n, s = +1 for Im z >= 0, else -1.
template <typename P>
typename P::Complex TextbookRecurrence(int n, const typename P::Complex& z) {
  using L = numerics::BasicComplex<long double>;
  const int s = z.im < 0 ? -1 : 1;
  const typename P::Complex scaled = TextbookScaledRecurrence<P>(n, z, s);
  const long double size = std::exp(s * static_cast<long double>(z.im));
  const L growing(size * std::cos(s * static_cast<long double>(z.re)), -size * std::sin(s * static_cast<long double>(z.re)));
  const L J = growing * L(scaled.re, scaled.im);
  return {static_cast<typename P::Real>(J.re), static_cast<typename P::Real>(J.im)};
}

template <typename P>
typename P::Complex TextbookJ(int n, const typename P::Complex& z) {
  using C = typename P::Complex;
  if constexpr (P::DEFINED_AT_ORIGIN) {
    if (z.re == 0 && z.im == 0) return n == 0 ? C(1, 0) : C(0, 0);
  }
  const C F = P::NegativeOrderPhase(n);
  const C B = P::Abs(z) >= 11 ? (TextbookRecurs<P>(n, z) ? TextbookRecurrence<P>(std::abs(n), z)
                                                         : TextbookExpansion<P>(std::abs(n), z))
                              : TextbookSeries<P>(std::abs(n), z);
  return B * F;
}

template <typename P>
typename P::Complex TextbookJPrime(int n, const typename P::Complex& z) {
  using C = typename P::Complex;
  return (C(n, 0) / z) * TextbookJ<P>(n, z) - TextbookJ<P>(n + 1, z);
}

// The engine's scaled forms.
Complex TextbookScaledExpansion(int n, const Complex& z) {
  const Complex pre = Extended::Sqrt(Complex(Extended::TWO_OVER_PI, 0) / z);
  const int s = calc::UpperHalfSign(z);
  const long double phi = Extended::OrderPhase(n) + Extended::QUARTER_PI;
  const Complex E = Complex(calc::DCos(s * phi), calc::DSin(s * phi)) / Complex(2, 0);
  const Complex half_i_over_z = Complex(0, 0.5) / z;
  const Complex two_z = 2 * z;
  Complex sum;
  for (int k = 0; k < 10; ++k) {
    const Complex A = TextbookHankelSymbol<Extended>(n, 2 * k) -
                      (s * TextbookHankelSymbol<Extended>(n, 2 * k + 1)) * half_i_over_z;
    const Complex term = (A * E) / TextbookEvenPower<Extended>(two_z, k);
    if (k % 2 == 0) {
      sum += term;
    } else {
      sum -= term;
    }
  }
  return pre * sum;
}

Complex TextbookScaledJ(int n, const Complex& z, const Complex& w, long double EB) {
  if (!(EB <= std::fabs(w.im))) return TextbookJ<Extended>(n, z);
  const Complex F = Extended::NegativeOrderPhase(n);
  const int order = std::abs(n);
  const int s = calc::UpperHalfSign(z);
  const Complex B = Extended::Abs(z) >= 11
                        ? (TextbookRecurs<Extended>(n, z) ? TextbookScaledRecurrence<Extended>(order, z, s)
                                                          : TextbookScaledExpansion(order, z))
                        : calc::Exp(Complex(s, 0) * Complex(0, 1) * z) * TextbookSeries<Extended>(order, z);
  return B * F;
}

Complex TextbookScaledJPrime(int n, const Complex& z, const Complex& w, long double EB) {
  return (Complex(n, 0) / z) * TextbookScaledJ(n, z, w, EB) - TextbookScaledJ(n + 1, z, w, EB);
}

// ---- comparison ----

// The bits that carry a value: the 80 of an x87 long double (not its padding), the 64 of a double.
template <typename Real>
  requires std::is_floating_point_v<Real>
bool SameBits(Real x, Real y) {
  constexpr std::size_t bytes = std::is_same_v<Real, long double> ? 10 : sizeof(Real);
  return std::memcmp(&x, &y, bytes) == 0;
}

template <typename Real>
bool SameBits(const numerics::BasicComplex<Real>& x, const numerics::BasicComplex<Real>& y) {
  return SameBits(x.re, y.re) && SameBits(x.im, y.im);
}

// A value together with the faults its computation raised.
template <typename C>
struct Outcome {
  C value;
  int faults;
};

template <typename Fn>
auto WithFaults(Fn&& fn) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const auto value = fn();
  const int faults = std::fetestexcept(numerics::TABLE_FAULTS);
  std::feclearexcept(FE_ALL_EXCEPT);
  return Outcome<std::remove_const_t<decltype(value)>>{value, faults};
}

template <typename C>
std::string Describe(const char* form, int n, const C& z, const Outcome<C>& got, const Outcome<C>& want) {
  std::ostringstream out;
  out.precision(21);
  out << form << ": n = " << n << ", z = " << z.re << " + " << z.im << "i: got " << got.value.re << " + "
      << got.value.im << "i (faults " << got.faults << "), textbook " << want.value.re << " + " << want.value.im
      << "i (faults " << want.faults << ")";
  return out.str();
}

// The recurrence against its independent form. The library's double rounds every step (measured:
// 2.6e-14 of J_171 at |z| = 11, a relative error growing with the steps from the start order); the
// engine's long double takes e^(-isz) from the double functions of its exponent's parts rounded to
// double, a relative error of up to about 1e-16 |z| for an argument that is no double (measured: 9e-16
// in the basis stage, the other forms 2e-16).
template <typename C>
constexpr double kRecurrenceTolerance = std::is_same_v<C, Complex> ? 1e-14 : 1e-13;

// The size against which a recurrence value is compared: the value itself at orders above |z| (down
// to the least normal number of the type), and otherwise the terms' size e^|Im z|/sqrt|z| (1/sqrt|z|
// for a scaled value) where the value is smaller, times the modulus of a factor the value carries.
template <typename C>
long double RecurrenceScale(int n, const C& z, const C& want, bool scaled, long double factor) {
  using Real = decltype(C{}.re);
  const long double r = std::hypot(static_cast<long double>(z.re), static_cast<long double>(z.im));
  const long double magnitude = std::hypot(static_cast<long double>(want.re), static_cast<long double>(want.im));
  if (std::abs(n) > r) return std::max<long double>(magnitude, std::numeric_limits<Real>::min());
  const long double size = scaled ? 1 : std::exp(std::fabs(static_cast<long double>(z.im)));
  return std::max(magnitude, factor * size / std::sqrt(r));
}

// Counts the mismatches of one form over the table and reports the first few.
class Mismatches {
 public:
  template <typename C>
  void Check(const char* form, int n, const C& z, const Outcome<C>& got, const Outcome<C>& want) {
    ++checked_;
    if (SameBits(got.value, want.value) && got.faults == want.faults) return;
    if (++count_ <= 5) ADD_FAILURE() << Describe(form, n, z, got, want);
  }
  // Bit for bit where the oracle is the textbook form (exact), otherwise within the recurrence's
  // tolerance, with the same faults.
  template <typename C>
  void Compare(const char* form, int n, const C& z, const Outcome<C>& got, const Outcome<C>& want, bool exact,
               bool scaled = false, long double factor = 1) {
    if (exact) return Check(form, n, z, got, want);
    ++checked_;
    ++recurred_;
    const long double error = std::hypot(static_cast<long double>(got.value.re - want.value.re),
                                         static_cast<long double>(got.value.im - want.value.im));
    const long double relative = error / RecurrenceScale(n, z, want.value, scaled, factor);
    if (relative <= kRecurrenceTolerance<C> && got.faults == want.faults) return;
    if (++count_ <= 5) ADD_FAILURE() << Describe(form, n, z, got, want) << ", relative error " << relative;
  }
  int recurred() const { return recurred_; }
  ~Mismatches() {
    EXPECT_EQ(count_, 0) << "of " << checked_ << " values";
    EXPECT_GT(checked_, 0);
  }

 private:
  int count_ = 0, checked_ = 0, recurred_ = 0;
};

// Orders: the small ones of the antennas, both signs (J_-n through the phase of n, J_(n+1) of n = -1
// is J_0), the first whose expansion starts above |z| = 11 (8, from 11.41), a moderate one (20, from
// 38.06), the edges where Gamma(n + i + 1) of the series leaves the double range (Gamma(171.6)), and
// the cap of |m| with its neighbour (from 1.7e5).
const std::vector<int>& Orders() {
  static const std::vector<int> orders = {-1000, -171, -6, -3, -2,  -1,  0,   1,   2,   3,
                                          4,     6,    8,  20, 140, 141, 170, 171, 999, 1000};
  return orders;
}

// Arguments on circles from 1e-3 to 120, both sides of |z| = 11 and 11 itself and of where the
// expansion of orders 8 and 20 starts, and 2e5, where every order takes it; all around the origin
// (the engine passes the right half-plane, the library also the left), with the axes taken by
// signed zeros, which choose the side of the library's logarithm cut; the origin too.
template <typename C>
std::vector<C> Arguments() {
  using Real = decltype(C{}.re);
  std::vector<C> points;
  const double moduli[] = {1e-3, 0.05, 0.5, 1,  2.5,  5,  7.75, 10, 10.999, 11,
                           11.001, 11.4, 11.42, 14, 20, 38, 38.1, 40, 120,  2e5};
  for (double r : moduli) {
    for (int a = -11; a <= 12; ++a) {
      const double theta = a * 3.141592653589793 / 12;
      points.emplace_back(static_cast<Real>(r * std::cos(theta)), static_cast<Real>(r * std::sin(theta)));
    }
    for (Real zero : {Real(0), -Real(0)}) {
      points.emplace_back(static_cast<Real>(r), zero);
      points.emplace_back(static_cast<Real>(-r), zero);
      points.emplace_back(zero, static_cast<Real>(r));
      points.emplace_back(zero, static_cast<Real>(-r));
    }
  }
  points.emplace_back(Real(0), Real(0));
  return points;
}

// Whether the oracle of J_n and of J_n and J_(n+1) together is the textbook form.
template <typename P>
bool Exact(int n, const typename P::Complex& z) {
  return !TextbookRecurs<P>(n, z);
}
template <typename P>
bool BothExact(int n, const typename P::Complex& z) {
  return Exact<P>(n, z) && Exact<P>(n + 1, z);
}

template <typename P>
void CheckSharedForms(Mismatches& mismatches) {
  using C = typename P::Complex;
  for (int n : Orders()) {
    const numerics::BesselOrder<P> order = numerics::MakeBesselOrder<P>(n), next = numerics::MakeBesselOrder<P>(n + 1);
    for (const C& z : Arguments<C>()) {
      const auto got = WithFaults([&] { return numerics::BesselJ<P>(n, z); });
      const auto want = WithFaults([&] { return TextbookJ<P>(n, z); });
      const auto wantNext = WithFaults([&] { return TextbookJ<P>(n + 1, z); });
      mismatches.Compare("BesselJ", n, z, got, want, Exact<P>(n, z));
      // The tables take the same method as the order's own function: the same number.
      mismatches.Check("BesselJ of the tables", n, z, WithFaults([&] {
                         return numerics::BesselJ<P>(order, numerics::MakeBesselArgument<P>(z));
                       }), got);
      mismatches.Compare("BesselJPrime", n, z, WithFaults([&] { return numerics::BesselJPrime<P>(n, z); }),
                         WithFaults([&] { return TextbookJPrime<P>(n, z); }), BothExact<P>(n, z));
      const auto pair = numerics::BesselJPair<P>(order, next, numerics::MakeBesselArgument<P>(z));
      mismatches.Compare("BesselJPair J", n, z, Outcome<C>{pair[0], 0}, Outcome<C>{want.value, 0}, Exact<P>(n, z));
      mismatches.Compare("BesselJPair JNext", n, z, Outcome<C>{pair[1], 0}, Outcome<C>{wantNext.value, 0},
                         Exact<P>(n + 1, z));
    }
  }
  EXPECT_GT(mismatches.recurred(), 0);
}

TEST(BesselJBitwise, LibraryFormsEqualTheTextbookTerms) {
  Mismatches mismatches;
  CheckSharedForms<Standard>(mismatches);
}

TEST(BesselJBitwise, EngineFormsEqualTheTextbookTerms) {
  Mismatches mismatches;
  CheckSharedForms<Extended>(mismatches);
  constexpr long double EB = 23;
  // Column arguments w: scaled (|Im w| at EB and beyond, either sign) and plain (just below EB).
  const Complex columns[] = {{0.5, 23}, {2, -40}, {1, std::nextafter(23.0L, 0.0L)}, {3, 0}};
  for (int n : Orders()) {
    const calc::BesselOrderTables tables = calc::MakeBesselOrderTables(n);
    const calc::BesselOrderTables next = calc::MakeBesselOrderTables(n + 1);
    for (const Complex& z : Arguments<Complex>()) {
      const bool exact = Exact<Extended>(n, z), nextExact = Exact<Extended>(n + 1, z);
      const auto got = WithFaults([&] { return calc::BesselJ(n, z); });
      mismatches.Compare("engine BesselJ", n, z, got, WithFaults([&] { return TextbookJ<Extended>(n, z); }), exact);
      mismatches.Check("engine BesselJ of the tables", n, z, WithFaults([&] { return calc::BesselJ(tables, z); }), got);
      mismatches.Compare("engine BesselJPrime", n, z, WithFaults([&] { return calc::BesselJPrime(n, z); }),
                         WithFaults([&] { return TextbookJPrime<Extended>(n, z); }), exact && nextExact);
      for (const Complex& w : columns) {
        const bool scaled = calc::ScalingApplies(w.im, EB);
        const auto want = WithFaults([&] { return TextbookScaledJ(n, z, w, EB); });
        const auto wantNext = WithFaults([&] { return TextbookScaledJ(n + 1, z, w, EB); });
        const auto wantPrime = WithFaults([&] { return TextbookScaledJPrime(n, z, w, EB); });
        mismatches.Compare("ScaledBesselJ", n, z, WithFaults([&] { return calc::ScaledBesselJ(n, z, w, EB); }), want,
                           exact, scaled);
        mismatches.Compare("ScaledBesselJPrime", n, z,
                           WithFaults([&] { return calc::ScaledBesselJPrime(n, z, w, EB); }), wantPrime,
                           exact && nextExact, scaled);
        // The pair raises the faults of both values (and of the derivative formed from it) at once.
        std::feclearexcept(FE_ALL_EXCEPT);
        const calc::BesselJPair pair = calc::ScaledBesselJPair(tables, next, z, w, EB);
        const Complex prime = numerics::BesselJPrimeOf(n, z, pair.J, pair.JNext);
        const int pairFaults = std::fetestexcept(numerics::TABLE_FAULTS);
        std::feclearexcept(FE_ALL_EXCEPT);
        mismatches.Compare("ScaledBesselJPair J", n, z, Outcome<Complex>{pair.J, 0}, Outcome<Complex>{want.value, 0},
                           exact, scaled);
        mismatches.Compare("ScaledBesselJPair JNext", n, z, Outcome<Complex>{pair.JNext, 0},
                           Outcome<Complex>{wantNext.value, 0}, nextExact, scaled);
        mismatches.Compare("ScaledBesselJPair J'", n, z, Outcome<Complex>{prime, pairFaults},
                           Outcome<Complex>{wantPrime.value, wantPrime.faults}, exact && nextExact, scaled);
      }
    }
  }
}

// A table built ahead of its use leaves the caller's flags as they were, also where its own entries
// overflow (Gamma beyond 171.6 for the orders of the cap), and raises that fault only where a
// series reads the entries.
TEST(BesselJBitwise, TablesRaiseTheirFaultsOnlyWhereTheyAreRead) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_DIVBYZERO);
  const calc::BesselOrderTables high = calc::MakeBesselOrderTables(1000);
  EXPECT_EQ(std::fetestexcept(numerics::TABLE_FAULTS), FE_DIVBYZERO);
  EXPECT_NE(high.j.denominators.faults & FE_OVERFLOW, 0);
  EXPECT_EQ(high.j.symbols.faults, 0);
  std::feclearexcept(FE_ALL_EXCEPT);
  calc::BesselJ(high, Complex(30, 1));   // the recurrence reads no Gamma,
  calc::BesselJ(high, Complex(2e5, 1));  // nor does the expansion
  EXPECT_EQ(std::fetestexcept(numerics::TABLE_FAULTS), 0);
  calc::BesselJ(high, Complex(3, 1));
  EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

// ---- the basis stage ----

// Every profile that the basis stage takes from the Bessel functions, at every point, bit for bit
// the textbook form of its functions (within the recurrence's tolerance where its orders take the
// recurrence): b1, b1P, b2, b2P and b3 as part 1 forms them, b3r of part 4 with J and J' evaluated
// afresh.
class BasisBessel : public WaveStages {};

// b3r = (k/T3)[J' + (U W) J], W = G/F, U = (m/T3)/r, with the stage's real-over-complex quotient.
Complex TextbookB3r(long double r, long double k, const Complex& T3, const Complex& J, const Complex& Jp) {
  const calc::EngineParams& p = calc::engine.p;
  const calc::DielectricElements e = calc::DielectricAt(p.dr);
  const long double k0sq = p.k0 * p.k0;
  const Complex F = k * k - k0sq * e.S, G = k0sq * e.D;
  auto realOver = [](long double x, const Complex& c) {
    const long double den = c.re * c.re + c.im * c.im;
    return Complex((x * c.re) / den, -(x * c.im) / den);
  };
  const Complex W = G / F;
  const Complex U = DivideParts(realOver(p.m, T3), r);
  return realOver(k, T3) * (Jp + (U * W) * J);
}

TEST_F(BasisBessel, ProfilesEqualTheTextbookFunctions) {
  PlasmaCase m0 = Defaults(), mMinus2 = Defaults(), m3 = Defaults(), scaled = Defaults();
  m0.m = 0;
  mMinus2.m = -2, mMinus2.N = 19;
  m3.m = 3, m3.N = 19;
  scaled.no = 1e13L, scaled.Bo = 1000, scaled.kmx = 15;  // every TG column scaled
  // Orders whose expansion starts above |z| = 11: the pair of part 1 shares one recurrence where both
  // orders take it, J_12 alone where only J_13 does (and J_-13 with J_-12 of m = -13).
  PlasmaCase m12 = Defaults(), mMinus13 = scaled;
  m12.m = 12, m12.N = 19;
  mMinus13.m = -13, mMinus13.N = 19;
  int scaledColumns = 0, expansionPoints = 0, seriesPoints = 0, recurrencePoints = 0;
  for (const PlasmaCase& pc : {Defaults(), m0, mMinus2, m3, scaled, m12, mMinus13}) {
    SCOPED_TRACE(pc.m);
    Prepare(pc);
    RunThroughBasis();
    const calc::EngineParams& p = calc::engine.p;
    const calc::BasisState& s = calc::engine.basis;
    const calc::DielectricState& d = calc::engine.dielectric;
    const int M = static_cast<int>(p.m);
    Mismatches mismatches;
    for (int j = 0; j < KPoints(); ++j) {
      const Complex T1 = d.T1[j], T2 = d.T2[j], T3 = d.T3[j];
      scaledColumns += calc::ScalingApplies((p.a * T1).im, p.EB) + calc::ScalingApplies((p.a * T2).im, p.EB);
      for (int i = 0; i < Rows(); ++i) {
        const long double r = calc::engine.grids.r_v[i];
        for (const Complex& z : {r * T1, r * T2, r * T3}) {
          (calc::Abs(z) < 11 ? seriesPoints : BothExact<Extended>(M, z) ? expansionPoints : recurrencePoints)++;
        }
        // A profile against the oracle of J_M (or of J_M and J_(M+1)) at z in the column of w, times
        // the factor T of a derivative.
        auto same = [&](const char* name, const Complex& got, const Complex& want, const Complex& z, bool both,
                        const Complex& w, const Complex& factor = Complex(1, 0)) {
          const bool exact = both ? BothExact<Extended>(M, z) : Exact<Extended>(M, z);
          mismatches.Compare(name, M, z, Outcome<Complex>{got, 0}, Outcome<Complex>{want, 0}, exact,
                             calc::ScalingApplies(w.im, p.EB), calc::Abs(factor));
        };
        const Complex z1 = r * T1, z2 = r * T2, z3 = r * T3, w1 = p.a * T1, w2 = p.a * T2;
        same("b1", s.b1[i][j], TextbookScaledJ(M, z1, w1, p.EB), z1, false, w1);
        same("b1P", s.b1P[i][j], T1 * TextbookScaledJPrime(M, z1, w1, p.EB), z1, true, w1, T1);
        same("b2", s.b2[i][j], TextbookScaledJ(M, z2, w2, p.EB), z2, false, w2);
        same("b2P", s.b2P[i][j], T2 * TextbookScaledJPrime(M, z2, w2, p.EB), z2, true, w2, T2);
        same("b3", s.b3[i][j], TextbookJ<Extended>(M, z3), z3, false, Complex());
        // b3r mixes J and J' of z3 with the stage's factors; where they take the recurrence it rests
        // on the functions checked above.
        if (BothExact<Extended>(M, z3)) {
          same("b3r", s.b3r[i][j],
               TextbookB3r(r, calc::engine.grids.k_v[j], T3, TextbookJ<Extended>(M, z3), TextbookJPrime<Extended>(M, z3)),
               z3, true, Complex());
        }
      }
    }
  }
  EXPECT_GT(scaledColumns, 0);
  EXPECT_GT(expansionPoints, 0);
  EXPECT_GT(seriesPoints, 0);
  EXPECT_GT(recurrencePoints, 0);
}

}  // namespace
}  // namespace orbek::test
