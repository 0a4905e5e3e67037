// J_n(z), J'_n(z) and the scaled forms against mpmath (fixture written by
// scripts/bessel_reference.py): orders -3..3 and 6, |z| from 1e-3 to 100, arg z in [-pi/2, pi/2].

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "calc/stages/bessel.h"
#include "tests/calc/bessel_test_support.h"
#include "tests/calc/reference_csv.h"

namespace orbek::calc {
namespace {

using test::BesselScale;
using test::BranchTolerance;
using test::ReferenceRow;
using test::ReferenceTable;
using test::RelativeError;
using test::ScaledBesselScale;

struct BesselPoint {
  int n;
  Complex z;
  Complex J, dJ;              // J_n(z), J'_n(z)
  Complex scaledJ, scaledDJ;  // e^(isz) J_n(z), e^(isz) J'_n(z), s = UpperHalfSign(z)
};

BesselPoint ReadPoint(const ReferenceRow& row) {
  return {row.Int("n"),
          {row.Argument("zr"), row.Argument("zi")},
          {row.Value("Jr"), row.Value("Ji")},
          {row.Value("dJr"), row.Value("dJi")},
          {row.Value("sJr"), row.Value("sJi")},
          {row.Value("sdJr"), row.Value("sdJi")}};
}

std::string Describe(const BesselPoint& p) {
  std::ostringstream out;
  out << "n = " << p.n << ", z = " << static_cast<double>(p.z.re) << " + " << static_cast<double>(p.z.im) << "i";
  return out.str();
}

const ReferenceTable& Table() {
  static const ReferenceTable table("complex_bessel.csv");
  return table;
}

TEST(BesselJReference, MatchesMpmathOnBothSidesOfTheSwitch) {
  for (const ReferenceRow& row : Table().rows()) {
    const BesselPoint p = ReadPoint(row);
    SCOPED_TRACE(Describe(p));
    const long double tolerance = BranchTolerance(p.z);
    EXPECT_LE(RelativeError(BesselJ(p.n, p.z), p.J, BesselScale(p.z, p.J)), tolerance);
    EXPECT_LE(RelativeError(BesselJPrime(p.n, p.z), p.dJ, BesselScale(p.z, p.dJ)), tolerance);
  }
}

TEST(BesselJReference, UnscaledColumnGivesPlainJ) {
  constexpr long double EB = 23;
  const Complex w(0.5, 22.5);  // |Im w| below EB: the column is not scaled
  for (const ReferenceRow& row : Table().rows()) {
    const BesselPoint p = ReadPoint(row);
    SCOPED_TRACE(Describe(p));
    EXPECT_EQ(ScaledBesselJ(p.n, p.z, w, EB), BesselJ(p.n, p.z));
    EXPECT_EQ(ScaledBesselJPrime(p.n, p.z, w, EB), BesselJPrime(p.n, p.z));
  }
}

// A scaled column: the series branch multiplies by e^(isz) exactly; the expansion keeps only the
// Hankel function that decays with e^(isz) and drops the other, e^(-2|Im z|) times the ratio of
// the two asymptotic sums (below 4 for these orders at |z| >= 11). Where that dropped part is not
// small (|Im z| below 5), the scaled expansion is not a value of e^(isz) J and is not compared.
TEST(BesselJReference, ScaledColumnMatchesDecayingPhaseTimesJ) {
  constexpr long double EB = 23;
  const Complex w(0, -40);
  constexpr long double kDroppedHalfRatio = 4;
  int compared = 0;
  for (const ReferenceRow& row : Table().rows()) {
    const BesselPoint p = ReadPoint(row);
    const bool expansion = Abs(p.z) >= 11;
    if (expansion && std::fabs(p.z.im) < 5) continue;
    SCOPED_TRACE(Describe(p));
    const long double dropped =
        expansion ? kDroppedHalfRatio * std::exp(-2 * std::fabs(static_cast<double>(p.z.im))) : 0;
    const long double tolerance = BranchTolerance(p.z) + dropped;
    EXPECT_LE(RelativeError(ScaledBesselJ(p.n, p.z, w, EB), p.scaledJ, ScaledBesselScale(p.z, p.scaledJ)), tolerance);
    EXPECT_LE(RelativeError(ScaledBesselJPrime(p.n, p.z, w, EB), p.scaledDJ, ScaledBesselScale(p.z, p.scaledDJ)),
              tolerance);
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace orbek::calc
