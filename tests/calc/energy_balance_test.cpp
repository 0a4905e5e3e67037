// Energy balance of the whole wave calculation: the power that the plasma absorbs inside the column
// (R, from the absorbed power density) equals the power that leaves the antenna through the vacuum
// gap (Rant, from the fields at the plasma edge). R carries the O(dr^2) error of the radial
// trapezoid, Rant none, so their relative difference Err must fall as the grid is refined. This
// catches sign, factor and index slips anywhere from the dielectric tensor to the couplings.

#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "calc/stages/engine_state.h"
#include "tests/calc/wave_run.h"

namespace orbek::calc {
namespace {

using namespace orbek::testing;  // the wave-run helpers of tests/calc/wave_run.h

const WaveCase kBalanceCases[] = {{"window defaults", WaveInputs{}},
                                   {"m = 0 loop", WithMode(0, 0)},
                                   {"high field, scaled", HighFieldScaled()},
                                   {"bounded cavity, insulating ends", BoundedCavity(1)},
                                   {"bounded cavity, conducting ends", BoundedCavity(-1)}};

struct Balance {
  long double R, Rant, Err;
  long double worstK;  //!< largest |Pk - Pantk| over the k points, relative to the largest Pantk
  int scaledColumns;   //!< k points whose TG profiles carry the exponential scaling
};

Balance RunBalance(WaveInputs in, long double N) {
  in.N = N;
  WaveRun run(in);
  EXPECT_EQ(run.errflags, 0u);
  const CouplingsState& s = engine.couplings;
  Balance b{s.R, s.Rant, s.Err, 0, 0};
  long double largest = 0;
  for (int j = 0; j <= engine.p.nk; ++j) largest = std::fmax(largest, std::fabs(s.Pantk[j]));
  for (int j = 0; j <= engine.p.nk; ++j) {
    b.worstK = std::fmax(b.worstK, std::fabs(s.Pk[j] - s.Pantk[j]) / largest);
    b.scaledColumns += engine.p.EB <= std::fabs(engine.p.a * engine.dielectric.T2[j].im);
  }
  return b;
}

TEST(EnergyBalance, AbsorbedPowerConvergesToTheAntennaResistance) {
  // Pk = AI Sk is the plasma side of each k point, Pantk the antenna side; R and Rant sum them
  // with the same weights, so the balance holds in total and per k point.
  for (const auto& c : kBalanceCases) {
    SCOPED_TRACE(c.name);
    // dr = a/(N + 1): 50 and 200 intervals.
    const Balance coarse = RunBalance(c.inputs, 49), fine = RunBalance(c.inputs, 199);
    std::printf("  %-20s R = %.10Lg, Rant = %.10Lg, Err(N = 49) = %.3Le, Err(N = 199) = %.3Le, order %.2Lf,"
                " %d scaled k points\n",
                c.name, fine.R, fine.Rant, coarse.Err, fine.Err, std::log(coarse.Err / fine.Err) / std::log(4.0L),
                coarse.scaledColumns);
    EXPECT_GT(coarse.R, 0);
    EXPECT_LT(fine.Err, coarse.Err / 4);
    EXPECT_LT(fine.worstK, coarse.worstK / 4);
    // The edge estimate does not depend on the grid: it reads the exact profiles at r = a.
    EXPECT_NEAR(fine.Rant, coarse.Rant, 1e-13L * coarse.Rant);
  }
  // The high-field case does take the scaled branch, at every k point.
  const Balance scaled = RunBalance(HighFieldScaled(), 49);
  EXPECT_EQ(scaled.scaledColumns, engine.p.nk + 1);
}

TEST(EnergyBalance, RadialAndWaveNumberIntegralsAgree) {
  // R is the k sum of the radial integrals; the same R follows from Pr (the k sums at each radius)
  // by the radial trapezoid with a at the edge, and from the spectrum Pk by the k weights.
  ForEachWaveRun(kBalanceCases, [](const WaveCase&) {
    const EngineParams& p = engine.p;
    const CouplingsState& s = engine.couplings;
    const int n = static_cast<int>(p.N);
    long double radial = (p.dr / 2) * (p.r0 * s.Pr[0] + p.a * s.Pr[n]);
    for (int i = 1; i < n; ++i) radial += p.dr * engine.grids.r_v[i] * s.Pr[i];
    EXPECT_NEAR(s.R, 2 * radial, 1e-15L * s.R);
    long double spectral = s.Pk[p.nk] / 2;
    for (int j = 0; j < p.nk; ++j) spectral += s.Pk[j];
    EXPECT_NEAR(s.R, 2 * p.dk * spectral, 1e-15L * s.R);
  });
}

TEST(EnergyBalance, ThePlasmaOnlyAbsorbs) {
  // With collisions the anti-Hermitian part of the dielectric tensor is positive definite, so the
  // absorbed power density is nowhere negative; S is the real part of SC, bit for bit.
  ForEachWaveRun(kBalanceCases, [](const WaveCase&) {
    const CouplingsState& s = engine.couplings;
    for (int i = 0; i <= static_cast<int>(engine.p.N); ++i) {
      for (int j = 0; j <= engine.p.nk; ++j) {
        ASSERT_GE(s.S[i][j], 0) << i << ", " << j;
        ASSERT_EQ(s.S[i][j], s.SC[i][j].re) << i << ", " << j;
      }
    }
    for (int j = 0; j <= engine.p.nk; ++j) EXPECT_GE(s.Pk[j], 0) << j;
  });
}

TEST(EnergyBalance, CollisionlessColumnAbsorbsNothingWithoutAFault) {
  // col = 0 is a valid input: the tensor is Hermitian, S = 0 exactly and R = 0. Err then has a
  // zero divisor, which is a result (inf or nan), not a computation error.
  WaveInputs in;
  in.col = 0;
  WaveRun run(in);
  EXPECT_EQ(run.errflags, 0u);
  EXPECT_EQ(engine.p.errcode, -1);
  EXPECT_EQ(engine.couplings.R, 0);
  EXPECT_FALSE(std::isfinite(engine.couplings.Err));
}

}  // namespace
}  // namespace orbek::calc
