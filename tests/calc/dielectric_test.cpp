// Dielectric elements and radial roots: Stix identities, passivity, the dispersion relation, the
// whistler limit, and mpmath values at 50 digits (scripts/dielectric_reference.py).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/stages/faults.h"
#include "tests/calc/reference_csv.h"
#include "tests/calc/wave_stage_fixture.h"

namespace orbek::test {
namespace {

using calc::engine;

std::vector<PlasmaCase> Plasmas() {
  PlasmaCase collisionless = Defaults();
  collisionless.name = "collisionless", collisionless.col = 0;
  PlasmaCase dense = Defaults();
  dense.name = "dense H2 at 1 kG", dense.no = 1e13L, dense.Bo = 1000, dense.ionA = 2, dense.ionCol = 1;
  PlasmaCase tenuous = Defaults();
  tenuous.name = "tenuous He, strong collisions", tenuous.no = 1e10L, tenuous.Bo = 50, tenuous.ionA = 4;
  tenuous.ionCol = 2, tenuous.col = 2.5L, tenuous.km0 = 1, tenuous.dk = 3, tenuous.kmx = 40;
  return {Defaults(), collisionless, dense, tenuous};
}

class DielectricElements : public WaveStages {};

// R = S + D and L = S - D: R - L = 2D and R + L = 2S to rounding.
TEST_F(DielectricElements, StixSumAndDifference) {
  for (const PlasmaCase& pc : Plasmas()) {
    SCOPED_TRACE(pc.name);
    Prepare(pc);
    const calc::DielectricElements e = calc::DielectricAt(engine.p.dr);
    const long double scale = Magnitude(e.S) + Magnitude(e.D);
    EXPECT_LE(Distance(e.R - e.L, 2 * e.D), 1e-17L * scale);
    EXPECT_LE(Distance(e.R + e.L, 2 * e.S), 1e-17L * scale);
  }
}

// With delta = w (1 + i nu) the electron terms of R and L are A/(1 - delta) and A/(1 + delta), and
// the ion side is collisionless, so Im R = A w nu/|1 - delta|^2, Im L = A w nu/|1 + delta|^2 and
// Im P = (kpe/k0)^2 nu/(1 + nu^2): all >= 0, the plasma absorbs and never amplifies.
TEST_F(DielectricElements, AbsorptionMatchesCollisionRate) {
  for (PlasmaCase pc : Plasmas()) {
    for (long double col : {0.0L, 1.0L, 4.0L}) {
      pc.col = col;
      SCOPED_TRACE(std::string(pc.name) + " col " + std::to_string(static_cast<double>(col)));
      Prepare(pc);
      const calc::EngineParams& p = engine.p;
      const calc::DielectricElements e = calc::DielectricAt(p.dr);
      const long double nu = calc::CollisionRate(p.dr);
      const long double w = p.w_wce;
      const long double A = (p.kwh * p.kwh) / (p.k0 * p.k0);
      const long double minus = (1 - w) * (1 - w) + (w * nu) * (w * nu);
      const long double plus = (1 + w) * (1 + w) + (w * nu) * (w * nu);
      const long double imP = (p.kpe * p.kpe) / (p.k0 * p.k0) * nu / (1 + nu * nu);
      EXPECT_GE(e.R.im, 0);
      EXPECT_GE(e.L.im, 0);
      EXPECT_GE(e.P.im, 0);
      EXPECT_NEAR(e.R.im, A * w * nu / minus, 1e-15L * Magnitude(e.R));
      EXPECT_NEAR(e.L.im, A * w * nu / plus, 1e-15L * Magnitude(e.L));
      EXPECT_NEAR(e.P.im, imP, 1e-15L * Magnitude(e.P));
    }
  }
}

// mpmath at 50 digits from the engine's rounded constants: the elements to about 1e-17, the roots
// to about 1e-15 (the double square roots and atan2 of the polar root set that size).
TEST_F(DielectricElements, MatchMpmathReference) {
  const ReferenceTable table("dielectric_reference.csv");
  constexpr long double kElementTolerance = 1e-17L;
  constexpr long double kRootTolerance = 1e-15L;
  for (const ReferenceRow& row : table.rows()) {
    PlasmaCase pc = Defaults();
    pc.no = row.Value("no"), pc.Bo = row.Value("Bo"), pc.fo = row.Value("fo");
    pc.ionA = row.Int("ionA"), pc.ionCol = row.Int("ionCol"), pc.col = row.Value("col");
    pc.Pg = row.Value("Pg"), pc.Te = row.Value("Te");
    pc.km0 = pc.kmx = row.Value("k");
    Prepare(pc);
    const long double k = row.Value("k");
    SCOPED_TRACE("no " + std::to_string(static_cast<double>(pc.no)) + " k " + std::to_string(static_cast<double>(k)));
    RunDielectric();
    const calc::DielectricElements e = calc::DielectricAt(engine.p.dr);
    auto ref = [&](const char* name) { return Complex(row.Value(std::string(name) + "_re"), row.Value(std::string(name) + "_im")); };
    for (const auto& [name, value] : {std::pair{"S", e.S}, {"D", e.D}, {"P", e.P}, {"R", e.R}, {"L", e.L}}) {
      SCOPED_TRACE(name);
      EXPECT_LE(Distance(value, ref(name)), kElementTolerance * Magnitude(ref(name)));
    }
    // T1^2 and T2^2 are Q (1 -+ sqrt W): the double-precision root of W carries an absolute error
    // of about 1e-16 |Q| into both, which is large relative to T1^2 where the helicon root is much
    // smaller than the TG root. The error is measured against |T1|^2 + |T2|^2 = 2|Q| at most.
    const calc::DielectricState& d = engine.dielectric;
    const long double pairScale = Norm(ref("T1")) + Norm(ref("T2"));
    for (const auto& [name, value] : {std::pair{"T1", d.T1[0]}, {"T2", d.T2[0]}, {"T3", d.T3[0]}}) {
      SCOPED_TRACE(name);
      const Complex want = ref(name);
      const long double scale2 = std::string(name) == "T3" ? Norm(want) : pairScale;
      EXPECT_GE(value.re, 0);
      if (pc.col > 0) {
        EXPECT_LE(Distance(value, want), kRootTolerance * scale2 / Magnitude(want));
      } else {
        // Without collisions the elements are real, and where T^2 is negative or the pair T1, T2
        // complex conjugate, which of the two signs of the imaginary part a root takes rests on the
        // sign of a zero imaginary part: compare T^2 up to conjugation.
        const Complex got2 = value * value, want2 = want * want;
        EXPECT_LE(std::min(Distance(got2, want2), Distance(got2, Conj(want2))), 2 * kRootTolerance * scale2);
      }
    }
  }
}

class DielectricStage : public WaveStages {};

// T1 and T2 solve S T^4 - BTerm T^2 + P RLTerm = 0, T3 solves (k0^2 S - k^2) T^2 = RLTerm, and
// every root has Re T >= 0, over the whole k grid of each plasma.
TEST_F(DielectricStage, RootsSolveDispersionRelation) {
  for (const PlasmaCase& pc : Plasmas()) {
    SCOPED_TRACE(pc.name);
    Prepare(pc);
    RunDielectric();
    const calc::EngineParams& p = engine.p;
    const calc::DielectricState& d = engine.dielectric;
    const calc::DielectricElements e = calc::DielectricAt(p.dr);
    for (int j = 0; j <= p.nk; ++j) {
      SCOPED_TRACE(j);
      const long double k = engine.grids.k_v[j];
      for (const Complex& T : {d.T1[j], d.T2[j]}) {
        const Complex T2 = T * T;
        const Complex residual = e.S * T2 * T2 - d.BTerm[j] * T2 + e.P * d.RLTerm[j];
        EXPECT_LE(Magnitude(residual), 1e-12L * Magnitude(d.BTerm[j] * T2));
        EXPECT_GE(T.re, 0);
      }
      const Complex lhs = (p.k0 * p.k0 * e.S - k * k) * (d.T3[j] * d.T3[j]);
      EXPECT_LE(Distance(lhs, d.RLTerm[j]), 1e-15L * Magnitude(d.RLTerm[j]));
      EXPECT_GE(d.T3[j].re, 0);
    }
  }
}

// Far below the electron cyclotron frequency, without collisions and displacement current, the
// two waves are the roots of delta beta^2 - k beta + kwh^2 = 0 with beta^2 = T^2 + k^2 (helicon:
// the smaller beta). Above k = 2 sqrt(delta) kwh both are real and the full roots stay within the
// neglected terms (a few percent at 200 G); below it the pair is complex conjugate.
TEST_F(DielectricStage, ApproachesWhistlerLimit) {
  PlasmaCase pc = Defaults();
  pc.col = 0, pc.km0 = 3, pc.dk = 1, pc.kmx = 60;
  Prepare(pc);
  RunDielectric();
  const calc::EngineParams& p = engine.p;
  const calc::DielectricState& d = engine.dielectric;
  const long double delta = p.w_wce;
  const long double kc = 2 * std::sqrt(delta) * p.kwh;
  int above = 0, below = 0;
  for (int j = 0; j <= p.nk; ++j) {
    const long double k = engine.grids.k_v[j];
    SCOPED_TRACE(static_cast<double>(k));
    const long double disc = k * k - 4 * delta * p.kwh * p.kwh;
    if (disc > 0.04L * k * k) {
      const long double helicon = (k - std::sqrt(disc)) / (2 * delta);
      const long double tg = (k + std::sqrt(disc)) / (2 * delta);
      const long double want1 = helicon * helicon - k * k, want2 = tg * tg - k * k;
      EXPECT_NEAR((d.T1[j] * d.T1[j]).re, want1, 0.05L * std::fabs(want1));
      EXPECT_NEAR((d.T2[j] * d.T2[j]).re, want2, 0.05L * std::fabs(want2));
      ++above;
    } else if (k < kc) {
      EXPECT_LE(Distance(d.T1[j], Conj(d.T2[j])), 1e-14L * Magnitude(d.T1[j]));
      ++below;
    }
  }
  EXPECT_GT(above, 10);
  EXPECT_GT(below, 3);
}

// The run log and progress of the stage and of its allocation; the stage fills entries 0..nk of
// the current point and leaves the entries above, which the run sized for a larger k range.
TEST_F(DielectricStage, LogsPartsAndKeepsEntriesAboveCurrentNk) {
  testing::Recorder& rec = testing::Recorder::Instance();
  PlasmaCase pc = Defaults();
  Prepare(pc);
  rec.Clear();
  calc::FreeDielectric();
  EXPECT_EQ(rec.RunLog(), std::vector<std::string>{".for dielectric functions"});
  calc::AllocateDielectric();
  EXPECT_EQ(rec.CountUps(), 2);
  const int allocated = engine.p.nk;
  for (calc::KArray* array : {&engine.dielectric.T1, &engine.dielectric.RLTerm})
    for (int j = 0; j <= allocated; ++j) EXPECT_EQ((*array)[j], Complex(0, 0));
  const Complex sentinel(7, -7);
  engine.dielectric.T1[allocated] = sentinel;
  engine.p.nk = 0;
  rec.Clear();
  RunDielectric();
  EXPECT_EQ(rec.RunLog(), (std::vector<std::string>{".dielectric functions", "..part 1", "..part 2", "..part 3"}));
  EXPECT_EQ(rec.CountUps(), 4);
  EXPECT_NE(engine.dielectric.T1[0], Complex(0, 0));
  EXPECT_EQ(engine.dielectric.T1[1], Complex(0, 0));
  EXPECT_EQ(engine.dielectric.T1[allocated], sentinel);
}

// At the electron cyclotron resonance without collisions 1 - delta^2 = 0: the stage raises the
// fault that ends the calculation with error code 10, and logs nothing after it.
TEST_F(DielectricStage, CyclotronResonanceFaults) {
  PlasmaCase pc = Defaults();
  pc.col = 0;
  Prepare(pc);
  engine.p.w_wce = 1;
  engine.p.w_wceI = Complex(1, 0);
  EXPECT_THROW(RunDielectric(), calc::ComputeFault);
  EXPECT_EQ(testing::Recorder::Instance().RunLog(),
            (std::vector<std::string>{".dielectric functions", "..part 1", "..part 2"}));
}

TEST(RightHalfRoot, NegatesOnlyNegativeRealParts) {
  struct Case {
    Complex z, want;
  };
  const Case cases[] = {
      {{-1, 2}, {1, -2}}, {{-3, -0.0L}, {3, 0}}, {{2, -1}, {2, -1}}, {{0, -3}, {0, -3}}, {{-0.0L, -3}, {-0.0L, -3}},
  };
  for (const Case& c : cases) {
    const Complex got = calc::RightHalfRoot(c.z);
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(std::signbit(got.re), std::signbit(c.want.re));
  }
}

}  // namespace
}  // namespace orbek::test
