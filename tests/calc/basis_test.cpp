// Basis profiles: Faraday's law per solution (algebraic and, for the axial component, by finite
// differences), the two forms of E_z/B_z, the high-field solution, progress, cancel and faults.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/stages/basis.h"
#include "calc/stages/bessel.h"
#include "calc/stages/faults.h"
#include "tests/calc/wave_stage_fixture.h"

namespace orbek::test {
namespace {

using calc::engine;

std::vector<PlasmaCase> Modes() {
  PlasmaCase m0 = Defaults(), mMinus = Defaults(), m2 = Defaults(), dense = Defaults();
  m0.name = "m = 0", m0.m = 0;
  mMinus.name = "m = -1", mMinus.m = -1;
  m2.name = "m = 2", m2.m = 2, m2.N = 19;
  dense.name = "dense H2 at 1 kG", dense.no = 1e13L, dense.Bo = 1000, dense.ionA = 2, dense.ionCol = 1;
  dense.kmx = 120, dense.dk = 5;
  return {Defaults(), m0, mMinus, m2, dense};
}

// One solution's arrays, so that a check runs alike over solutions 1 and 2.
struct Solution {
  const char* name;
  const calc::StageArray &b, &bP, &ez, &ezP, &ephi, &er, &bphi, &br;
  const calc::KArray& T;
};

std::vector<Solution> Solutions() {
  const calc::BasisState& s = engine.basis;
  return {{"helicon", s.b1, s.b1P, s.e1z, s.e1zP, s.e1phi, s.e1r, s.b1phi, s.b1r, engine.dielectric.T1},
          {"TG", s.b2, s.b2P, s.e2z, s.e2zP, s.e2phi, s.e2r, s.b2phi, s.b2r, engine.dielectric.T2}};
}

class BasisProfiles : public WaveStages {};

// With b# = i B_z, b#phi = i B_phi, e#r = i E_r, curl E = i omega B reads
//   omega b#r = (m/r) e#z - k e#phi   and   omega b#phi = k e#r - e#zP
// at every point, also in the exponentially scaled columns (the scale is common to a point).
TEST_F(BasisProfiles, SatisfyFaradayTransverse) {
  for (const PlasmaCase& pc : Modes()) {
    SCOPED_TRACE(pc.name);
    Prepare(pc);
    RunThroughBasis();
    const calc::EngineParams& p = engine.p;
    for (const Solution& sol : Solutions()) {
      SCOPED_TRACE(sol.name);
      for (int i = 0; i < Rows(); ++i) {
        const long double r = engine.grids.r_v[i];
        for (int j = 0; j < KPoints(); ++j) {
          const long double k = engine.grids.k_v[j];
          const Complex lhsR = p.omega * sol.br[i][j];
          const Complex ezTerm = (p.m / r) * sol.ez[i][j], ephiTerm = k * sol.ephi[i][j];
          const long double scaleR = std::max({Magnitude(lhsR), Magnitude(ezTerm), Magnitude(ephiTerm)});
          EXPECT_LE(Distance(lhsR, ezTerm - ephiTerm), 1e-13L * scaleR) << "r row " << i << " k " << j;
          const Complex lhsPhi = p.omega * sol.bphi[i][j];
          const Complex erTerm = k * sol.er[i][j];
          const long double scalePhi = std::max({Magnitude(lhsPhi), Magnitude(erTerm), Magnitude(sol.ezP[i][j])});
          EXPECT_LE(Distance(lhsPhi, erTerm - sol.ezP[i][j]), 1e-13L * scalePhi) << "phi row " << i << " k " << j;
        }
      }
    }
  }
}

// The axial component (1/r) d(r e#phi)/dr - (m/r) e#r = omega b# by central differences: the error
// falls as dr^2 when N doubles. Rows near the axis are left out, where the 1/r of the curl turns the
// dr^2 of the difference into dr, and so are the scaled columns, whose factor exp(i s r T) depends
// on r, and the TG columns whose |T2| dr is not small.
TEST_F(BasisProfiles, SatisfyFaradayAxialByFiniteDifferences) {
  auto worst = [&](PlasmaCase pc, long double N, int which) {
    pc.N = N;
    Prepare(pc);
    RunThroughBasis();
    const calc::EngineParams& p = engine.p;
    const Solution sol = Solutions()[which];
    long double error = 0;
    int columns = 0;
    for (int j = 0; j < KPoints(); ++j) {
      if (calc::ScalingApplies(p.a * sol.T[j].im, p.EB) || Magnitude(sol.T[j]) * p.a > 12) continue;
      ++columns;
      long double scale = 0, column = 0;
      for (int i = 1; i + 1 < Rows(); ++i) {
        if (engine.grids.r_v[i] < p.a / 5) continue;
        const long double r = engine.grids.r_v[i], dr = p.dr;
        const Complex rephiPlus = engine.grids.r_v[i + 1] * sol.ephi[i + 1][j];
        const Complex rephiMinus = engine.grids.r_v[i - 1] * sol.ephi[i - 1][j];
        const Complex azimuthal = DivideParts(rephiPlus - rephiMinus, 2 * dr * r);
        const Complex radial = (p.m / r) * sol.er[i][j];
        const Complex want = p.omega * sol.b[i][j];
        column = std::max(column, Distance(azimuthal - radial, want));
        // The TG wave is nearly electrostatic: its curl is a small difference of large terms.
        scale = std::max({scale, Magnitude(want), Magnitude(azimuthal), Magnitude(radial)});
      }
      error = std::max(error, column / scale);
    }
    EXPECT_GT(columns, 3);
    return error;
  };
  // The TG wave of the defaults is too short for the grid; a tenuous plasma at a low field has one
  // that the grid resolves.
  PlasmaCase tenuous = Defaults();
  tenuous.no = 1e10L, tenuous.Bo = 50, tenuous.ionA = 4, tenuous.ionCol = 2, tenuous.col = 2.5L;
  tenuous.km0 = 1, tenuous.dk = 3, tenuous.kmx = 40;
  const struct {
    PlasmaCase pc;
    int solution;
  } cases[] = {{Defaults(), 0}, {tenuous, 0}, {tenuous, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solution == 0 ? "helicon" : "TG");
    const long double coarse = worst(c.pc, 49, c.solution), fine = worst(c.pc, 99, c.solution);
    EXPECT_LT(coarse, 0.05L);
    EXPECT_LT(fine, coarse / 3.5L);
  }
}

// e#z/b# is C1 for the helicon and C2 for the TG wave; on a root of the dispersion relation both
// forms give the same ratio, so a root on the wrong branch or a slip in either form shows here.
TEST_F(BasisProfiles, AxialFieldRatioFormsAgreeOnBothRoots) {
  for (const PlasmaCase& pc : Modes()) {
    SCOPED_TRACE(pc.name);
    Prepare(pc);
    RunThroughBasis();
    const calc::DielectricElements e = calc::DielectricAt(engine.p.dr);
    for (int j = 0; j < KPoints(); ++j) {
      const long double k = engine.grids.k_v[j];
      for (const Complex& T : {engine.dielectric.T1[j], engine.dielectric.T2[j]}) {
        const Complex C1 = calc::BasisC1(e, k, T), C2 = calc::BasisC2(e, k, T);
        EXPECT_LE(Distance(C1, C2), 1e-11L * Magnitude(C1)) << "k " << j;
      }
    }
  }
}

// Solution 3 has E_z = 0: b3r must equal the general B_r of a solution with e#z = 0 and
// b#P = T3 J'_M(r T3), -(k/Q)((m/r) G b3 + F T3 J'), because T3^2 = -Q/F. e3z stays exactly 0.
TEST_F(BasisProfiles, HighFieldSolutionMatchesGeneralForm) {
  for (const PlasmaCase& pc : Modes()) {
    SCOPED_TRACE(pc.name);
    Prepare(pc);
    RunThroughBasis();
    const calc::EngineParams& p = engine.p;
    const calc::BasisState& s = engine.basis;
    const calc::DielectricElements e = calc::DielectricAt(p.dr);
    const int M = static_cast<int>(p.m);
    for (int i = 0; i < Rows(); ++i) {
      const long double r = engine.grids.r_v[i];
      for (int j = 0; j < KPoints(); ++j) {
        const long double k = engine.grids.k_v[j];
        const Complex T3 = engine.dielectric.T3[j], Q = engine.dielectric.RLTerm[j];
        const Complex F = k * k - p.k0 * p.k0 * e.S, G = p.k0 * p.k0 * e.D;
        const Complex bracket = (p.m / r) * G * s.b3[i][j] + F * T3 * calc::BesselJPrime(M, r * T3);
        const Complex want = -(Complex(k) / Q * bracket);
        EXPECT_LE(Distance(s.b3r[i][j], want), 1e-13L * (Magnitude(want) + Magnitude(s.b3[i][j]) * k))
            << "row " << i << " k " << j;
        EXPECT_EQ(s.e3z[i][j], Complex(0, 0));
      }
    }
  }
}

// The rows held aside for a round of the stage threads come on top of the arrays whose size the
// input checks cap ((N + 1)(nk + 1) <= 10^6): at every grid they admit, the held rows of the five
// arrays of a part stay within 16 MB, or one row where a row is larger (10 rows by 100000 k points
// used to hold 160 MB), while the window's grids keep their rounds of up to 64 rows.
TEST(BasisRounds, HeldRowsStayWithinTheirShareAtEveryGridTheChecksAdmit) {
  constexpr std::size_t kBudget = std::size_t{16} << 20, kBytesPerColumn = 5 * sizeof(Complex);
  struct Case { std::size_t rows, columns, round; };
  const Case cases[] = {{50, 24, 50},      {200, 501, 64},  {1000, 1000, 64}, {10001, 99, 64},
                        {64, 15625, 6},    {10, 100000, 1}, {1, 1000001, 1},  {1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rows << " rows by " << c.columns << " k points");
    const std::size_t round = calc::BasisRoundRows(c.rows, c.columns);
    EXPECT_EQ(round, c.round);
    EXPECT_LE(round * c.columns * kBytesPerColumn, std::max(kBudget, c.columns * kBytesPerColumn));
  }
}

class BasisStage : public WaveStages {};

// ".basis functions", four part lines and a step after every row of every pass: 5 + 5 n_r steps;
// five to allocate and five to free. A non-integer N counts rows i <= N.
TEST_F(BasisStage, LogsPartsAndStepsPerRow) {
  testing::Recorder& rec = testing::Recorder::Instance();
  for (long double N : {0.5L, 9.5L, 49.0L}) {
    SCOPED_TRACE(static_cast<double>(N));
    PlasmaCase pc = Defaults();
    pc.N = N;
    Prepare(pc);
    const int rows = static_cast<int>(N) + 1;
    EXPECT_EQ(engine.basis.b3r.rows(), static_cast<std::size_t>(rows));
    RunDielectric();
    rec.Clear();
    calc::ComputeBasisStage();
    EXPECT_EQ(rec.RunLog(), (std::vector<std::string>{".basis functions", "..part 1( b#'s )",
                                                      "..part 2( e#z's, e#zP's )", "..part 3( e#phi's, e#r's )",
                                                      "..part 4( b#phi's and b#r's )"}));
    EXPECT_EQ(rec.CountUps(), 5 + 5 * rows);
    rec.Clear();
    calc::FreeBasis();
    const std::vector<std::string> driver{".for basis functions", "..part 1", "..part 2", "..part 3", "..part 4"};
    EXPECT_EQ(rec.RunLog(), driver);
    EXPECT_EQ(rec.CountUps(), 5);
    rec.Clear();
    calc::AllocateBasis();
    EXPECT_EQ(rec.RunLog(), driver);
    EXPECT_EQ(rec.CountUps(), 5);
  }
}

// A cancel request is seen after part 1: parts 2 to 4 leave their arrays as they were.
TEST_F(BasisStage, CancelStopsAfterThePartThatRuns) {
  testing::Recorder& rec = testing::Recorder::Instance();
  Prepare(Defaults());
  RunDielectric();
  rec.Clear();
  ConstThCancel = 1;
  calc::ComputeBasisStage();
  EXPECT_EQ(rec.RunLog(), (std::vector<std::string>{".basis functions", "..part 1( b#'s )"}));
  EXPECT_EQ(rec.CountUps(), 2 + Rows());
  EXPECT_NE(engine.basis.b1[0][0], Complex(0, 0));
  EXPECT_EQ(engine.basis.e1z[0][0], Complex(0, 0));
  EXPECT_EQ(engine.basis.b3r[Rows() - 1][KPoints() - 1], Complex(0, 0));
}

// k = 0 on the grid divides C2 by zero in part 2: the stage raises the fault at the end of the
// first row, before part 3 logs.
TEST_F(BasisStage, ZeroWaveNumberFaultsInPart2) {
  PlasmaCase pc = Defaults();
  pc.km0 = 0;
  Prepare(pc);
  RunDielectric();
  testing::Recorder::Instance().Clear();
  EXPECT_THROW(calc::ComputeBasisStage(), calc::ComputeFault);
  const std::vector<std::string> log = testing::Recorder::Instance().RunLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "..part 2( e#z's, e#zP's )");
}

}  // namespace
}  // namespace orbek::test
