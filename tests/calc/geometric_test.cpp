// Geometric functions: the matching conditions at the plasma edge, the exponential scaling and its
// invariance, the vacuum Bessel derivatives, the antenna on the plasma surface, progress, cancel and
// the fault of a k below k0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/stages/bessel.h"
#include "calc/stages/faults.h"
#include "calc/run/run_control.h"
#include "calc/stages/stage_pipeline.h"
#include "core/numerics/modified_bessel.h"
#include "tests/calc/wave_stage_fixture.h"

namespace orbek::test {
namespace {

using calc::engine;

std::vector<PlasmaCase> Geometries() {
  PlasmaCase m0 = Defaults(), mMinus = Defaults(), m3 = Defaults(), dense = Defaults(), wide = Defaults();
  m0.name = "m = 0", m0.m = 0;
  mMinus.name = "m = -1", mMinus.m = -1;
  m3.name = "m = 3", m3.m = 3, m3.N = 29;
  dense.name = "dense H2 at 1 kG", dense.no = 1e13L, dense.Bo = 1000, dense.ionA = 2, dense.ionCol = 1;
  dense.kmx = 120, dense.dk = 5;
  wide.name = "antenna far out", wide.b = 0.1L, wide.c = 0.4L;
  return {Defaults(), m0, mMinus, m3, dense, wide};
}

// The total of a basis quantity at the plasma edge, as the total fields form it: AR1 x1 - AR2 x2.
Complex EdgeTotal(const calc::StageArray& x1, const calc::StageArray& x2, int j) {
  const calc::GeometricState& g = engine.geometric;
  const std::size_t ia = g.AR1.rows() - 1;
  return g.AR1[ia][j] * x1[ia][j] - g.AR2[ia][j] * x2[ia][j];
}

class GeometricMatching : public WaveStages {};

// The amplitudes make the total fields at r = a meet the vacuum solution driven by the antenna:
//   c2 E_z + c1 (i B_z) + B_r = c5   and   c4 E_z + c3 (i B_z) - k (i B_phi) = -c7
// for every k. A wrong sign of the TG part, a V or AR paired with the wrong solution, or an edge
// row off by one breaks them.
TEST_F(GeometricMatching, TotalsMeetTheVacuumAtTheEdge) {
  for (const PlasmaCase& pc : Geometries()) {
    SCOPED_TRACE(pc.name);
    Run(pc);
    const calc::BasisState& s = engine.basis;
    for (int j = 0; j < KPoints(); ++j) {
      const long double k = engine.grids.k_v[j];
      const calc::EdgeCoefficients c = calc::GeometricCoefficients(j);
      const Complex Ez = EdgeTotal(s.e1z, s.e2z, j), Bz = EdgeTotal(s.b1, s.b2, j);
      const Complex Br = EdgeTotal(s.b1r, s.b2r, j), Bphi = EdgeTotal(s.b1phi, s.b2phi, j);
      const Complex first = c.c2 * Ez + c.c1 * Bz + Br;
      const Complex second = c.c4 * Ez + c.c3 * Bz - k * Bphi;
      const long double scale1 = Magnitude(c.c2 * Ez) + Magnitude(c.c1 * Bz) + Magnitude(Br);
      const long double scale2 = Magnitude(c.c4 * Ez) + Magnitude(c.c3 * Bz) + Magnitude(k * Bphi);
      EXPECT_LE(Distance(first, Complex(c.c5)), 1e-13L * scale1) << "k " << j;
      EXPECT_LE(Distance(second, Complex(-c.c7)), 1e-13L * scale2) << "k " << j;
      EXPECT_EQ(engine.geometric.H3[j].im, 0);
    }
  }
}

// The coefficients c1 to c4 multiply the edge profiles as complex numbers c + 0i, whose product
// with x + 0i has the imaginary part c 0 + 0 x = +0 for either sign of c; a real factor would give
// c 0 = -0 for c < 0. Lossless columns hold exactly real profiles, so the sign of such zeros reaches
// the boundary combinations. Here m < 0 makes c2 and c3 negative, pk and q negative c1 and c4.
TEST_F(GeometricMatching, CoefficientsMultiplyAsComplexNumbers) {
  PlasmaCase pc = Defaults();
  pc.m = -1;
  Prepare(pc);
  RunThroughBasis();
  calc::GeometricPart1();
  calc::GeometricPart2();
  calc::GeometricState& g = engine.geometric;
  calc::BasisState& s = engine.basis;
  const int ia = Rows() - 1;
  g.pk[0] = -1, g.q[0] = -1;
  s.e1z[ia][0] = s.b1[ia][0] = Complex(1, 0.0L);
  s.b1r[ia][0] = Complex(1, -0.0L);
  s.b1phi[ia][0] = Complex(0, 0);
  const calc::EdgeCoefficients c = calc::GeometricCoefficients(0);
  ASSERT_TRUE(c.c1 < 0 && c.c2 < 0 && c.c3 < 0 && c.c4 < 0);
  calc::GeometricPart3();
  EXPECT_EQ(g.F1[0].im, 0);
  EXPECT_FALSE(std::signbit(g.F1[0].im));
  EXPECT_EQ(g.G1[0].im, 0);
  EXPECT_FALSE(std::signbit(g.G1[0].im));
}

// With the antenna on the plasma surface (b = a) the antenna-side ratios equal the edge ones.
TEST_F(GeometricMatching, AntennaOnPlasmaSurface) {
  PlasmaCase pc = Defaults();
  pc.b = pc.a;
  Run(pc);
  const calc::GeometricState& g = engine.geometric;
  for (int j = 0; j < KPoints(); ++j) {
    EXPECT_EQ(g.pK[j], g.pk[j]) << j;
    EXPECT_EQ(g.rho[j], 1.0L) << j;
  }
}

class GeometricScaling : public WaveStages {};

// At the defaults the TG wave decays so fast at large k that its columns are scaled: there V2 is
// exp(-|Im T2| (a - r)) in modulus and 1 at the edge; in the other columns V is exactly 1 and AR
// does not depend on the row.
TEST_F(GeometricScaling, VUndoesTheProfileScaling) {
  Run(Defaults());
  const calc::EngineParams& p = engine.p;
  const calc::GeometricState& g = engine.geometric;
  const int edge = Rows() - 1;
  int scaled = 0;
  for (int j = 0; j < KPoints(); ++j) {
    const Complex T2 = engine.dielectric.T2[j];
    const bool applies = calc::ScalingApplies(p.a * T2.im, p.EB);
    scaled += applies;
    ASSERT_FALSE(calc::ScalingApplies(p.a * engine.dielectric.T1[j].im, p.EB));
    for (int i = 0; i < Rows(); ++i) {
      const long double r = engine.grids.r_v[i];
      EXPECT_EQ(g.V1[i][j], Complex(1, 0));
      EXPECT_EQ(g.AR1[i][j], g.AR1[edge][j]);
      if (applies) {
        const long double want = std::exp(-std::fabs(static_cast<double>(T2.im)) * static_cast<double>(p.a - r));
        EXPECT_NEAR(Magnitude(g.V2[i][j]), want, 1e-14L * want + 1e-300L) << i << " " << j;
      } else {
        EXPECT_EQ(g.V2[i][j], Complex(1, 0));
        EXPECT_EQ(g.AR2[i][j], g.AR2[edge][j]);
      }
    }
    if (applies) {
      EXPECT_LE(Distance(g.V2[edge][j], Complex(1, 0)), 1e-15L);
    }
  }
  EXPECT_GT(scaled, 3);
  EXPECT_LT(scaled, KPoints());
}

// The scaling is bookkeeping only: amplitude times profile is the same with EB = 23 and with an
// EB that scales no column, relative to each column's largest value. What remains is the Hankel
// half that the scaled expansion drops, e^(-2|Im z|) of the local value where |z| = r|T| just passes
// 11, times the column's decay e^(-|Im T|(a - r)) from there to the edge: at most about 2e-12 at
// the defaults (measured at the first scaled TG column, k = 31).
TEST_F(GeometricScaling, ProductsDoNotDependOnThreshold) {
  struct Product {
    const calc::StageArray& AR;
    const calc::StageArray& x;
  };
  auto products = [&](long double EB) {
    PlasmaCase pc = Defaults();
    pc.EB = EB;
    Run(pc);
    const calc::BasisState& s = engine.basis;
    const calc::GeometricState& g = engine.geometric;
    const Product all[] = {{g.AR1, s.b1}, {g.AR1, s.e1z}, {g.AR1, s.e1phi}, {g.AR1, s.e1r}, {g.AR1, s.b1phi},
                           {g.AR1, s.b1r}, {g.AR2, s.b2}, {g.AR2, s.e2z}, {g.AR2, s.e2phi}, {g.AR2, s.e2r},
                           {g.AR2, s.b2phi}, {g.AR2, s.b2r}};
    std::vector<Complex> values;
    for (const Product& q : all)
      for (int j = 0; j < KPoints(); ++j)
        for (int i = 0; i < Rows(); ++i) values.push_back(q.AR[i][j] * q.x[i][j]);
    return values;
  };
  const std::vector<Complex> scaled = products(23), plain = products(1e6L);
  ASSERT_EQ(scaled.size(), plain.size());
  const std::size_t rows = Rows();
  for (std::size_t column = 0; column < scaled.size(); column += rows) {
    long double largest = 0, error = 0;
    for (std::size_t i = column; i < column + rows; ++i) {
      largest = std::max(largest, Magnitude(plain[i]));
      error = std::max(error, Distance(scaled[i], plain[i]));
    }
    EXPECT_LE(error, 5e-12L * largest) << "column " << column / rows;
  }
}

// I_n K'_n - I'_n K_n = -1/x (Wronskian), and I'_0 = I_1, K'_0 = -K_1, over both branches of the
// polynomial approximations; the published bounds (about 2e-7) set the tolerance.
TEST(ModBesselDerivatives, SatisfyWronskian) {
  for (int n = 0; n <= 4; ++n) {
    for (long double x : {0.05L, 0.5L, 1.0L, 2.0L, 3.0L, 3.75L, 5.0L, 10.0L, 20.0L}) {
      SCOPED_TRACE("n " + std::to_string(n) + " x " + std::to_string(static_cast<double>(x)));
      const long double w = numerics::ModBesselI(n, x) * calc::ModBesselKPrime(n, x) -
                            calc::ModBesselIPrime(n, x) * numerics::ModBesselK(n, x);
      EXPECT_NEAR(w * x, -1.0L, 2e-6L);
      if (n == 0) {
        EXPECT_EQ(calc::ModBesselIPrime(0, x), numerics::ModBesselI(1, x));
        EXPECT_EQ(calc::ModBesselKPrime(0, x), -numerics::ModBesselK(1, x));
      }
    }
  }
}

class GeometricStage : public WaveStages {};

// Seven steps to compute, eight to allocate (part 1 steps twice), seven to free.
TEST_F(GeometricStage, LogsPartsAndSteps) {
  testing::Recorder& rec = testing::Recorder::Instance();
  Prepare(Defaults());
  RunThroughBasis();
  rec.Clear();
  calc::ComputeGeometricStage();
  EXPECT_EQ(rec.RunLog(), (std::vector<std::string>{".geometric functions", "..part 1( T0 )",
                                                    "..part 2( pk, pK, q, rho )", "..part 3( F#, G#, H#, DEN )",
                                                    "..part 4( GAMMA, HR, RDEN )", "..part 5( V, AR )",
                                                    "..part 6( F3, H3, A3 )"}));
  EXPECT_EQ(rec.CountUps(), 7);
  const std::vector<std::string> driver{".for geometric functions", "..part 1", "..part 2", "..part 3",
                                        "..part 4", "..part 5", "..part 6"};
  rec.Clear();
  calc::FreeGeometric();
  EXPECT_EQ(rec.RunLog(), driver);
  EXPECT_EQ(rec.CountUps(), 7);
  rec.Clear();
  calc::AllocateGeometric();
  EXPECT_EQ(rec.RunLog(), driver);
  EXPECT_EQ(rec.CountUps(), 8);
  EXPECT_EQ(engine.geometric.AR2.rows(), static_cast<std::size_t>(Rows()));
  EXPECT_EQ(engine.geometric.T0[KPoints() - 1], 0.0L);
}

// A cancel request seen after part 1 leaves parts 2 to 6 unrun.
TEST_F(GeometricStage, CancelStopsAfterPart1) {
  testing::Recorder& rec = testing::Recorder::Instance();
  Prepare(Defaults());
  RunThroughBasis();
  rec.Clear();
  ConstThCancel = 1;
  calc::ComputeGeometricStage();
  EXPECT_EQ(rec.RunLog(), (std::vector<std::string>{".geometric functions", "..part 1( T0 )"}));
  EXPECT_GT(engine.geometric.T0[0], 0.0L);
  EXPECT_EQ(engine.geometric.pk[0], 0.0L);
  EXPECT_EQ(engine.geometric.A3[0], Complex(0, 0));
}

// Below k0 there is no real vacuum wave number: part 1 raises the fault (error code 10 for the
// point), seen before part 2 logs.
TEST_F(GeometricStage, WaveNumberBelowVacuumFaults) {
  PlasmaCase pc = Defaults();
  pc.km0 = 0.1L;
  Prepare(pc);
  ASSERT_LT(engine.grids.k_v[0], engine.p.k0);
  RunThroughBasis();
  testing::Recorder::Instance().Clear();
  EXPECT_THROW(calc::ComputeGeometricStage(), calc::ComputeFault);
  EXPECT_EQ(testing::Recorder::Instance().RunLog(),
            (std::vector<std::string>{".geometric functions", "..part 1( T0 )"}));
}

// In the pipeline the three stages run after the grids, in their order, and a calculation at the
// defaults ends without a fault.
TEST_F(GeometricStage, WaveStagesRunInThePipeline) {
  Prepare(Defaults());
  FreeStages();
  engine.p.ant = 5, engine.p.LA = 0.2L;
  calc::AllocateAll();
  testing::Recorder::Instance().Clear();
  calc::ComputeStages();
  const std::vector<std::string> log = testing::Recorder::Instance().RunLog();
  calc::DeallocateAll();
  EXPECT_EQ(engine.p.errflags, 0u);
  std::vector<std::string> stages;
  for (const std::string& line : log)
    if (line[0] == '.' && line[1] != '.') stages.push_back(line);
  ASSERT_GE(stages.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(stages.begin() + 2, stages.begin() + 6),
            (std::vector<std::string>{".discrete variables", ".dielectric functions", ".basis functions",
                                      ".geometric functions"}));
}

}  // namespace
}  // namespace orbek::test
