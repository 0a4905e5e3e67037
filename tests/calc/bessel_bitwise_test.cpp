// The complex Bessel functions of both engines, bit for bit against their term-by-term textbook
// form: every power from its own logarithm, every Gamma and Hankel symbol formed in its term, every
// value of a pair evaluated on its own. The tables and argument records that the functions and the
// basis stage share are only a different order of forming the same numbers, so every part of every
// value, and the faults raised, must be the same. The oracle below is the textbook form itself, kept
// here as the reference; it calls only the policies' elementary functions and the Gamma function.

#include <gtest/gtest.h>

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

template <typename P>
typename P::Complex TextbookJ(int n, const typename P::Complex& z) {
  using C = typename P::Complex;
  if constexpr (P::DEFINED_AT_ORIGIN) {
    if (z.re == 0 && z.im == 0) return n == 0 ? C(1, 0) : C(0, 0);
  }
  const C F = P::NegativeOrderPhase(n);
  const C B = P::Abs(z) >= 11 ? TextbookExpansion<P>(std::abs(n), z) : TextbookSeries<P>(std::abs(n), z);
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
                        ? TextbookScaledExpansion(order, z)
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

// Counts the mismatches of one form over the table and reports the first few.
class Mismatches {
 public:
  template <typename C>
  void Check(const char* form, int n, const C& z, const Outcome<C>& got, const Outcome<C>& want) {
    ++checked_;
    if (SameBits(got.value, want.value) && got.faults == want.faults) return;
    if (++count_ <= 5) ADD_FAILURE() << Describe(form, n, z, got, want);
  }
  ~Mismatches() {
    EXPECT_EQ(count_, 0) << "of " << checked_ << " values";
    EXPECT_GT(checked_, 0);
  }

 private:
  int count_ = 0, checked_ = 0;
};

// Orders: the small ones of the antennas, both signs (J_-n through the phase of n, J_(n+1) of n = -1
// is J_0), a moderate one, the edges where Gamma(n + i + 1) of the series leaves the double range
// (Gamma(171.6)), and the cap of |m| with its neighbour.
const std::vector<int>& Orders() {
  static const std::vector<int> orders = {-1000, -171, -6, -3, -2, -1, 0,   1,   2,    3,
                                          4,     6,    20, 140, 141, 170, 171, 999, 1000};
  return orders;
}

// Arguments on circles from 1e-3 to 120, both sides of |z| = 11 and 11 itself, all around the
// origin (the engine passes the right half-plane, the library also the left), with the axes taken
// by signed zeros, which choose the side of the library's logarithm cut; the origin too.
template <typename C>
std::vector<C> Arguments() {
  using Real = decltype(C{}.re);
  std::vector<C> points;
  const double moduli[] = {1e-3, 0.05, 0.5, 1, 2.5, 5, 7.75, 10, 10.999, 11, 11.001, 14, 20, 40, 120};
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

template <typename P>
void CheckSharedForms(Mismatches& mismatches) {
  using C = typename P::Complex;
  for (int n : Orders()) {
    const numerics::BesselOrder<P> order = numerics::MakeBesselOrder<P>(n);
    for (const C& z : Arguments<C>()) {
      const auto want = WithFaults([&] { return TextbookJ<P>(n, z); });
      mismatches.Check("BesselJ", n, z, WithFaults([&] { return numerics::BesselJ<P>(n, z); }), want);
      mismatches.Check("BesselJ of the tables", n, z, WithFaults([&] {
                         return numerics::BesselJ<P>(order, numerics::MakeBesselArgument<P>(z));
                       }), want);
      mismatches.Check("BesselJPrime", n, z, WithFaults([&] { return numerics::BesselJPrime<P>(n, z); }),
                       WithFaults([&] { return TextbookJPrime<P>(n, z); }));
    }
  }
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
      mismatches.Check("engine BesselJ", n, z, WithFaults([&] { return calc::BesselJ(n, z); }),
                       WithFaults([&] { return TextbookJ<Extended>(n, z); }));
      mismatches.Check("engine BesselJ of the tables", n, z, WithFaults([&] { return calc::BesselJ(tables, z); }),
                       WithFaults([&] { return TextbookJ<Extended>(n, z); }));
      mismatches.Check("engine BesselJPrime", n, z, WithFaults([&] { return calc::BesselJPrime(n, z); }),
                       WithFaults([&] { return TextbookJPrime<Extended>(n, z); }));
      for (const Complex& w : columns) {
        const auto want = WithFaults([&] { return TextbookScaledJ(n, z, w, EB); });
        const auto wantNext = WithFaults([&] { return TextbookScaledJ(n + 1, z, w, EB); });
        const auto wantPrime = WithFaults([&] { return TextbookScaledJPrime(n, z, w, EB); });
        mismatches.Check("ScaledBesselJ", n, z, WithFaults([&] { return calc::ScaledBesselJ(n, z, w, EB); }), want);
        mismatches.Check("ScaledBesselJPrime", n, z,
                         WithFaults([&] { return calc::ScaledBesselJPrime(n, z, w, EB); }), wantPrime);
        // The pair raises the faults of both values (and of the derivative formed from it) at once.
        std::feclearexcept(FE_ALL_EXCEPT);
        const calc::BesselJPair pair = calc::ScaledBesselJPair(tables, next, z, w, EB);
        const Complex prime = numerics::BesselJPrimeOf(n, z, pair.J, pair.JNext);
        const int pairFaults = std::fetestexcept(numerics::TABLE_FAULTS);
        std::feclearexcept(FE_ALL_EXCEPT);
        mismatches.Check("ScaledBesselJPair J", n, z, Outcome<Complex>{pair.J, 0}, Outcome<Complex>{want.value, 0});
        mismatches.Check("ScaledBesselJPair JNext", n, z, Outcome<Complex>{pair.JNext, 0},
                         Outcome<Complex>{wantNext.value, 0});
        mismatches.Check("ScaledBesselJPair J'", n, z, Outcome<Complex>{prime, pairFaults},
                         Outcome<Complex>{wantPrime.value, wantPrime.faults});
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
  calc::BesselJ(high, Complex(30, 1));  // the expansion reads no Gamma
  EXPECT_EQ(std::fetestexcept(numerics::TABLE_FAULTS), 0);
  calc::BesselJ(high, Complex(3, 1));
  EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

// ---- the basis stage ----

// Every profile that the basis stage takes from the Bessel functions, at every point, bit for bit
// the textbook form of its functions: b1, b1P, b2, b2P and b3 as part 1 forms them, b3r of part 4
// with J and J' evaluated afresh.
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
  int scaledColumns = 0, expansionPoints = 0, seriesPoints = 0;
  for (const PlasmaCase& pc : {Defaults(), m0, mMinus2, m3, scaled}) {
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
        for (const Complex& z : {r * T1, r * T2, r * T3}) (calc::Abs(z) >= 11 ? expansionPoints : seriesPoints)++;
        auto same = [&](const char* name, const Complex& got, const Complex& want, const Complex& z) {
          mismatches.Check(name, M, z, Outcome<Complex>{got, 0}, Outcome<Complex>{want, 0});
        };
        same("b1", s.b1[i][j], TextbookScaledJ(M, r * T1, p.a * T1, p.EB), r * T1);
        same("b1P", s.b1P[i][j], T1 * TextbookScaledJPrime(M, r * T1, p.a * T1, p.EB), r * T1);
        same("b2", s.b2[i][j], TextbookScaledJ(M, r * T2, p.a * T2, p.EB), r * T2);
        same("b2P", s.b2P[i][j], T2 * TextbookScaledJPrime(M, r * T2, p.a * T2, p.EB), r * T2);
        same("b3", s.b3[i][j], TextbookJ<Extended>(M, r * T3), r * T3);
        same("b3r", s.b3r[i][j],
             TextbookB3r(r, calc::engine.grids.k_v[j], T3, TextbookJ<Extended>(M, r * T3),
                         TextbookJPrime<Extended>(M, r * T3)),
             r * T3);
      }
    }
  }
  EXPECT_GT(scaledColumns, 0);
  EXPECT_GT(expansionPoints, 0);
  EXPECT_GT(seriesPoints, 0);
}

}  // namespace
}  // namespace orbek::test
