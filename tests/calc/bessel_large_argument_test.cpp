// J_n(z) and J'_n(z) of the orders from 7 to the cap at |z| from 11 to 1e4 in the right half-plane,
// against mpmath (fixture large_argument_bessel.csv of scripts/bessel_reference.py): both engines'
// functions, the single-order ones and the pairs that the basis stage takes, and the built-in engine's
// scaled forms. Where the order keeps Hankel's expansion the error is its truncation, bounded by a
// few times its first omitted term (n, 20)/(2|z|)^20; below that |z| the backward recurrence holds the
// precision of the arithmetic. The expansion alone was off by 6.5e-9 at n = 10, by 25 at n = 20 and by
// far more at the higher orders there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>

#include "calc/stages/bessel.h"
#include "core/numerics/bessel_j.h"
#include "core/numerics/standard_bessel_policy.h"
#include "tests/calc/reference_csv.h"

namespace orbek::calc {
namespace {

using Standard = numerics::StandardBesselPolicy;
using Double = Standard::Complex;

struct Point {
  int n;
  Complex z;
  Complex J, dJ;              // J_n(z), J'_n(z)
  Complex scaledJ, scaledDJ;  // e^(isz) J_n(z), e^(isz) J'_n(z), s = UpperHalfSign(z)
};

std::string Describe(const Point& p) {
  std::ostringstream out;
  out << "n = " << p.n << ", z = " << static_cast<double>(p.z.re) << " + " << static_cast<double>(p.z.im) << "i";
  return out.str();
}

const std::vector<Point>& Points() {
  static const std::vector<Point> points = [] {
    const test::ReferenceTable table("large_argument_bessel.csv");
    std::vector<Point> read;
    for (const test::ReferenceRow& row : table.rows()) {
      read.push_back({row.Int("n"),
                      {row.Argument("zr"), row.Argument("zi")},
                      {row.Value("Jr"), row.Value("Ji")},
                      {row.Value("dJr"), row.Value("dJi")},
                      {row.Value("sJr"), row.Value("sJi")},
                      {row.Value("sdJr"), row.Value("sdJi")}});
    }
    return read;
  }();
  return points;
}

// The recurrence. The engine's long double: measured at most 1.2e-16 (9e-17 for the scaled forms,
// which take no exponential; an argument that is no double would add up to 1e-16 |z| from the rounding
// of the exponent of e^(-isz) to double). The library's double rounds 2/z and every step of the
// recurrence, an error of up to about 1e-16 |z| (the condition of J in its argument over the steps):
// measured 3.9e-13 at |z| = 1e4.
constexpr long double kEngineRecurrence = 1e-14;
constexpr long double kLibraryRecurrencePerModulus = 5e-16;
// The expansion where it is kept: at most about twice its first omitted term (measured: 1.3e-9 for
// J_7(11i), whose term is 6.6e-10), above what its double functions leave: their phase z - n pi/2 -
// pi/4 is rounded to double, an error of up to about 1e-16 |z| (5.6e-13 at |z| = 1e4).
constexpr long double kOmittedTermFactor = 3;
constexpr long double kExpansionFloor = 1e-13, kExpansionFloorPerModulus = 1e-16;

long double OmittedTerm(int n, long double r) {
  return std::fabs(numerics::HankelSymbol<long double>(std::abs(n), numerics::HANKEL_SYMBOLS)) /
         std::pow(2 * r, numerics::HANKEL_SYMBOLS);
}

// The decided criterion, written out: the expansion is kept where its first omitted term is at most
// 7e-10.
bool KeepsExpansion(int n, long double r) { return OmittedTerm(n, r) <= 7e-10; }

// A negative order takes the phase (-1)^|n| as cos + i sin of |n| pi rounded to double: a residue of
// up to about 2.5e-16 of the value per unit of |n| (1.4e-14 at n = -140, 2.3e-13 at -1000), in J' from
// the phases of both orders (measured 4.9e-13 at -1000).
constexpr long double kPhaseResiduePerOrder = 2.5e-16;

// The tolerance of J_n (and with n + 1, of J'_n) at |z| = r, for the recurrence's own bound.
long double Tolerance(int n, long double r, long double recurrence, bool prime) {
  const long double tolerance = n < 0 ? (prime ? 2 : 1) * kPhaseResiduePerOrder * -n : 0;
  long double method = 0;
  for (int order : {n, prime ? n + 1 : n}) {
    method = std::max(method, KeepsExpansion(order, r) ? kOmittedTermFactor * OmittedTerm(order, r) +
                                                             kExpansionFloor + kExpansionFloorPerModulus * r
                                                       : recurrence);
  }
  return tolerance + method;
}

// The error relative to max(|value|, e^|Im z|/sqrt|z|) (1/sqrt|z| for a scaled value), the size of
// the terms that cancel in J.
long double Error(const Complex& got, const Complex& want, const Complex& z, bool scaled) {
  const long double r = Abs(z);
  const long double envelope = (scaled ? 1 : std::exp(std::fabs(z.im))) / std::sqrt(r);
  return std::hypot(got.re - want.re, got.im - want.im) / std::max(std::hypot(want.re, want.im), envelope);
}

// Unscaled values beyond e^700 overflow the double exponentials of the engine, as they always did.
bool InDoubleRange(const Complex& z) { return std::fabs(z.im) < 700; }
// The library's expansion divides parts of the size e^|Im z| by (2z)^(2k) in textbook double quotients,
// whose products overflow (NaN) from |Im z| of about 400 at |z| = 1e3 on; it takes J only near the
// axis, at small |z|.
bool InLibraryRange(const Complex& z) { return std::fabs(z.im) < 200; }

// The values compared, with the largest error and the largest share of its tolerance, apart for the
// values from the recurrence alone (every order of the value below its expansion's start).
struct Worst {
  struct Share {
    long double ratio = 0, error = 0;
    int compared = 0;
  } recurrence, expansion;
  void Add(const char* form, const Point& p, long double error, long double tolerance, bool prime) {
    const long double r = Abs(p.z);
    Share& s = KeepsExpansion(p.n, r) || (prime && KeepsExpansion(p.n + 1, r)) ? expansion : recurrence;
    ++s.compared;
    s.ratio = std::max(s.ratio, error / tolerance);
    s.error = std::max(s.error, error);
    EXPECT_LE(error, tolerance) << form << ": " << Describe(p);
  }
  int compared() const { return recurrence.compared + expansion.compared; }
  void Print(const char* what) const {
    for (const auto& [share, method] : {std::pair{&recurrence, "recurrence"}, std::pair{&expansion, "expansion"}}) {
      std::printf("  %-38s %-10s %5d values, worst error %.1Le, %.2Lg of its tolerance\n", what, method,
                  share->compared, share->error, share->ratio);
    }
  }
};

TEST(LargeArgumentBessel, EngineMatchesMpmath) {
  constexpr long double EB = 23;
  constexpr long double kDroppedHalfRatio = 10;
  const Complex scaledColumn(0, 40), plainColumn(0.5, 22.5);
  Worst plain, scaled, pairs;
  for (const Point& p : Points()) {
    const long double r = Abs(p.z);
    const long double J = Tolerance(p.n, r, kEngineRecurrence, false);
    const long double dJ = Tolerance(p.n, r, kEngineRecurrence, true);
    const BesselOrderTables n = MakeBesselOrderTables(p.n), next = MakeBesselOrderTables(p.n + 1);
    if (InDoubleRange(p.z)) {
      plain.Add("BesselJ", p, Error(BesselJ(p.n, p.z), p.J, p.z, false), J, false);
      plain.Add("BesselJPrime", p, Error(BesselJPrime(p.n, p.z), p.dJ, p.z, false), dJ, true);
      plain.Add("BesselJ of the tables", p, Error(BesselJ(n, p.z), p.J, p.z, false), J, false);
      const BesselJPair pair = ScaledBesselJPair(n, next, p.z, plainColumn, EB);
      pairs.Add("ScaledBesselJPair of a plain column", p, Error(pair.J, p.J, p.z, false), J, false);
      pairs.Add("its J'", p, Error(numerics::BesselJPrimeOf(p.n, p.z, pair.J, pair.JNext), p.dJ, p.z, false), dJ,
                true);
    }
    // The scaled expansion drops the Hankel function of relative size e^(-2|Im z|) times the ratio of
    // the two sums, which grows with the order: where that is not small it is no value of e^(isz) J.
    // The recurrence gives e^(isz) J whole.
    const auto droppedHalf = [&](int order) {
      return KeepsExpansion(order, r) ? kDroppedHalfRatio * std::exp(-2 * std::fabs(static_cast<double>(p.z.im))) : 0;
    };
    if ((KeepsExpansion(p.n, r) || KeepsExpansion(p.n + 1, r)) && std::fabs(p.z.im) < 5) continue;
    const long double sJ = J + droppedHalf(p.n);
    const long double sdJ = dJ + std::max(droppedHalf(p.n), droppedHalf(p.n + 1));
    scaled.Add("ScaledBesselJ", p, Error(ScaledBesselJ(p.n, p.z, scaledColumn, EB), p.scaledJ, p.z, true), sJ, false);
    scaled.Add("ScaledBesselJPrime", p,
               Error(ScaledBesselJPrime(p.n, p.z, scaledColumn, EB), p.scaledDJ, p.z, true), sdJ, true);
    const BesselJPair pair = ScaledBesselJPair(n, next, p.z, scaledColumn, EB);
    pairs.Add("ScaledBesselJPair of a scaled column", p, Error(pair.J, p.scaledJ, p.z, true), sJ, false);
    pairs.Add("its J'", p, Error(numerics::BesselJPrimeOf(p.n, p.z, pair.J, pair.JNext), p.scaledDJ, p.z, true), sdJ,
              true);
  }
  plain.Print("J, J' (engine)");
  scaled.Print("e^(isz) J, e^(isz) J' (engine)");
  pairs.Print("the pairs of the basis stage (engine)");
  EXPECT_GT(plain.compared(), 0);
  EXPECT_GT(scaled.compared(), 0);
}

TEST(LargeArgumentBessel, LibraryMatchesMpmath) {
  Worst single, pairs;
  for (const Point& p : Points()) {
    if (!InLibraryRange(p.z)) continue;
    const Double z(static_cast<double>(p.z.re), static_cast<double>(p.z.im));
    const long double r = Abs(p.z);
    const long double recurrence = kLibraryRecurrencePerModulus * r;
    const long double J = Tolerance(p.n, r, recurrence, false), dJ = Tolerance(p.n, r, recurrence, true);
    const auto widen = [](const Double& v) { return Complex(v.re, v.im); };
    single.Add("BesselJ", p, Error(widen(numerics::BesselJ<Standard>(p.n, z)), p.J, p.z, false), J, false);
    single.Add("BesselJPrime", p, Error(widen(numerics::BesselJPrime<Standard>(p.n, z)), p.dJ, p.z, false), dJ, true);
    const numerics::BesselOrder<Standard> n = numerics::MakeBesselOrder<Standard>(p.n);
    const numerics::BesselOrder<Standard> next = numerics::MakeBesselOrder<Standard>(p.n + 1);
    const auto pair = numerics::BesselJPair(n, next, numerics::MakeBesselArgument<Standard>(z));
    pairs.Add("BesselJPair", p, Error(widen(pair[0]), p.J, p.z, false), J, false);
    pairs.Add("its J'", p, Error(widen(numerics::BesselJPrimeOf(p.n, z, pair[0], pair[1])), p.dJ, p.z, false), dJ,
              true);
  }
  single.Print("J, J' (library)");
  pairs.Print("the pairs (library)");
  EXPECT_GT(single.compared(), 0);
}

}  // namespace
}  // namespace orbek::calc
