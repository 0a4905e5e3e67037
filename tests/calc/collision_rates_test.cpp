// The electron collision model over the radius.

#include "calc/stages/collision_rates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/stages/engine_state.h"
#include "calc/stages/plasma_constants.h"
#include "core/physics/neutral_rate_table.h"
#include "platform/fp_check.h"

namespace orbek::calc {
namespace {

// The window's defaults: flat profiles at 10 mTorr and 3 eV in argon.
void SetDefaultPlasma() {
  engine.p = EngineParams{};
  EngineParams& p = engine.p;
  p.a = 0.05L;
  p.no = 1e12L;
  p.Bo = 200;
  p.fo = 1.356e7L;
  p.col = 1;
  p.ionCol = 4;
  p.Pga = p.Pgc = 10;
  p.Tea = p.Tec = 3;
  p.sP = p.tP = p.sT = p.tT = 1;
  p.w_wce = p.fo / (p.Bo * 2800000.0);
}

TEST(CollisionRates, ProfilesRunFromAxisToEdge) {
  SetDefaultPlasma();
  EngineParams& p = engine.p;
  p.Tec = 5;
  p.Tea = 2;
  p.sT = 2;
  p.tT = 1;
  p.Pgc = 12;
  p.Pga = 4;
  p.sP = 1;
  p.tP = 2;
  EXPECT_EQ(TemperatureProfile(0), 5);
  EXPECT_EQ(TemperatureProfile(p.a), 2);
  EXPECT_NEAR(TemperatureProfile(p.a / 2), 2 + 3 * (1 - 0.25), 1e-18);
  EXPECT_EQ(PressureProfile(0), 12);
  EXPECT_EQ(PressureProfile(p.a), 4);
  EXPECT_NEAR(PressureProfile(p.a / 4), 4 + 8 * 0.75 * 0.75, 1e-17);
  EXPECT_EQ(DensityProfile(0.01L), 1);
}

TEST(CollisionRates, ProfileBeyondTheEdgeHoldsTheEdgeValue) {
  // The last grid radius can lie an ulp above a; with a non-integer exponent 1 - q^s < 0 there
  // would give a NaN under the power.
  SetDefaultPlasma();
  engine.p.Tec = 5;
  engine.p.tT = 1.5L;
  engine.p.tP = 1.5L;
  platform::ClearFpFaults();
  const long double beyond = std::nextafter(engine.p.a, 1.0L);
  EXPECT_EQ(TemperatureProfile(beyond), engine.p.Tea);
  EXPECT_EQ(PressureProfile(2 * engine.p.a), engine.p.Pga);
  EXPECT_FALSE(platform::FpFaultRaised());
}

TEST(CollisionRates, TableRowFollowsTheTemperature) {
  SetDefaultPlasma();
  // Every tabulated temperature n/10, given as a long double, gives row n.
  for (int n = 0; n <= 100; ++n) {
    engine.p.Tea = engine.p.Tec = n / 10.0L;
    EXPECT_EQ(physics::NeutralRateIndex(NeutralRateRow(0.01L)), n) << n;
  }
  struct Case { long double Te; int row; };
  const Case cases[] = {{9.99L, 99}, {10, 100}, {10.5L, 100}, {250, 100}, {-0.1L, 0}};
  for (const Case& c : cases) {
    engine.p.Tea = engine.p.Tec = c.Te;
    EXPECT_EQ(physics::NeutralRateIndex(NeutralRateRow(0.01L)), c.row) << c.Te;
  }
  EXPECT_EQ(physics::NeutralRateIndex(std::numeric_limits<long double>::quiet_NaN()), 0);
}

TEST(CollisionRates, RatesOfTheDefaultPlasma) {
  SetDefaultPlasma();
  const double omega = 2 * M_PI * 1.356e7;
  // nu_en = G sqrt(Te) Pg 210000 with G = 8.995 (argon, row 30).
  const double nuEn = 8.995 * std::sqrt(3.0) * 10 * 210000;
  EXPECT_NEAR(ElectronNeutralRate(0.02L) / (nuEn / omega), 1, 1e-14);
  // nu_ei = 4.63e-7 * 2 pi n lnL / Te^1.5 with lnL = 23 - ln(sqrt(n) Te^-1.5).
  const double lnL = 23 - std::log(std::sqrt(1e12) * std::pow(3.0, -1.5));
  const double nuEiOverOmega = 4.63e-7 * 1e12 * lnL / (std::pow(3.0, 1.5) * 1.356e7);
  EXPECT_NEAR(ElectronIonRate(0.02L) / nuEiOverOmega, 1, 1e-14);
  EXPECT_NEAR(CollisionRate(0.02L), ElectronNeutralRate(0.02L) + ElectronIonRate(0.02L), 1e-20);
  engine.p.col = 2.5L;
  EXPECT_NEAR(CollisionRate(0.02L) / (2.5L * (ElectronNeutralRate(0.02L) + ElectronIonRate(0.02L))), 1, 1e-18);
  const Complex w = w_wceC(0.02L);
  EXPECT_EQ(w.re, engine.p.w_wce);
  EXPECT_EQ(w.im, CollisionRate(0.02L) * engine.p.w_wce);
}

TEST(CollisionRates, NoCollisionsWithColZero) {
  SetDefaultPlasma();
  engine.p.col = 0;
  engine.p.Tec = 6;
  engine.p.sT = 2;
  for (long double r : {0.001L, 0.025L, 0.05L}) {
    EXPECT_EQ(CollisionRate(r), 0);
    EXPECT_EQ(w_wceC(r).im, 0);
    EXPECT_EQ(w_wceC(r).re, engine.p.w_wce);
  }
}

TEST(CollisionRates, TemperatureAboveTheTableTakesTheLastRow) {
  SetDefaultPlasma();
  engine.p.Tea = engine.p.Tec = 12;
  const double nuEn = static_cast<double>(physics::NeutralRateTable[100][4]) * std::sqrt(12.0) * 10 * 210000;
  EXPECT_NEAR(ElectronNeutralRate(0.02L) / (nuEn / (2 * M_PI * 1.356e7)), 1, 1e-14);
}

}  // namespace
}  // namespace orbek::calc
