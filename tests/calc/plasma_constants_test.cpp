// Plasma constants and the ion intake.

#include "calc/stages/plasma_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "calc/stages/constants.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "core/physics/constants.h"
#include "platform/fp_check.h"

namespace orbek::calc {
namespace {

std::string Digits21(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", x);
  return text;
}

// A stage called on its own starts, as in ComputeStages, from clear fault flags.
void ComputeConstantsAt(long double no, long double Bo, long double fo) {
  platform::ClearFpFaults();
  engine.p = EngineParams{};
  engine.p.ion = "Ar";
  ReadIon();
  engine.p.no = no;
  engine.p.Bo = Bo;
  engine.p.fo = fo;
  ComputeConstantsStage();
  ComputeCollisionRatesStage();
}

TEST(PlasmaConstants, LiteralsAreDoublesWidened) {
  ComputeConstantsAt(1e12L, 200, 1.356e7L);
  // With 0.000188 widened from double; the long-double literal would give exactly 188.
  EXPECT_EQ(Digits21(engine.p.kpe), "187.999999999999988953");
  EXPECT_EQ(engine.p.mu0, static_cast<long double>(4 * 3.14159265358979 * 1e-7));
  // eps0 is the double nearest to 1/(mu0 c^2) with c = 3e8.
  EXPECT_EQ(engine.p.eps0, static_cast<long double>(static_cast<double>(1 / (engine.p.mu0 * 9e16L))));
  EXPECT_EQ(engine.p.omega, static_cast<long double>(6.28318530717958) * 1.356e7L);
  EXPECT_EQ(engine.p.Mratio, 40 * 1836);
}

TEST(PlasmaConstants, WaveQuantitiesOfThePoint) {
  ComputeConstantsAt(1e12L, 200, 1.356e7L);
  const EngineParams& p = engine.p;
  EXPECT_NEAR(p.k0, 2 * M_PI * 1.356e7 / 3e8, 1e-13);
  EXPECT_NEAR(p.w_wce, 1.356e7 / (200 * 2.8e6), 1e-17);
  EXPECT_NEAR(p.kwh, std::sqrt(1.356e7 / (200 * 2.8e6)) * 188, 1e-12);
  // The ion side is collisionless: exactly (w_wce, 0).
  EXPECT_EQ(p.nui, 0);
  EXPECT_EQ(p.w_wceI.re, p.w_wce);
  EXPECT_EQ(p.w_wceI.im, 0);
}

// The engine's coefficients against physical constants (CODATA 2018; e, c exact in SI since 2019),
// to about 3e-3: a mistyped literal is off by far more.
TEST(PlasmaConstants, CoefficientsMatchPhysicalConstants) {
  const double e = 1.602176634e-19;     // C, exact
  const double me = 9.1093837015e-31;   // kg, CODATA 2018
  const double eps0 = 8.8541878128e-12; // F/m, CODATA 2018
  const double mu0 = 1.25663706212e-6;  // H/m, CODATA 2018
  const double c = 299792458;           // m/s, exact
  const double kTol = 3e-3;
  ComputeConstantsAt(1e12L, 200, 1.356e7L);
  const EngineParams& p = engine.p;
  // kpe = omega_pe/c per sqrt(n [cm^-3]): e/(c sqrt(eps0 me)) * 1e3.
  EXPECT_NEAR(p.kpe / 1e6 / (e / (c * std::sqrt(eps0 * me)) * 1e3), 1, kTol);
  // electron cyclotron frequency per gauss: e/(2 pi me) * 1e-4.
  EXPECT_NEAR(p.fo / (p.w_wce * p.Bo) / (e / (2 * M_PI * me) * 1e-4), 1, kTol);
  EXPECT_NEAR(p.mu0 / mu0, 1, 1e-9);
  EXPECT_NEAR(p.eps0 / eps0, 1, kTol);  // 1/(mu0 c^2) with c = 3e8
  EXPECT_NEAR(p.c_light / c, 1, kTol);
  // Electron-ion rate: the textbook nu_ei = 2.91e-6 n lnL Te^-3/2 [s^-1] over omega = 2 pi fo.
  EXPECT_NEAR(4.63e-7 / (2.91e-6 / (2 * M_PI)), 1, kTol);
  // The helicon estimate sqrt(fo no/Bo) 1.12e-7 of the bounded cavity: sqrt(2 pi e mu0 1e10); the
  // rounded coefficient lies 4.2e-3 below it.
  EXPECT_NEAR(1.12e-7 / std::sqrt(2 * M_PI * e * mu0 * 1e10), 1, 5e-3);
}

// The named forms are the values the formulas name: the extended pi of atan2l(0, -1), the double
// nearest to pi, and the 15-digit pi that is neither.
TEST(EngineConstants, PiFormsAreTheValuesTheFormulasName) {
  EXPECT_EQ(EXTENDED_PI, std::atan2(0.0L, -1.0L));
  EXPECT_EQ(static_cast<double>(physics::DOUBLE_PI), std::numbers::pi);
  EXPECT_NE(PI, physics::DOUBLE_PI);
  EXPECT_EQ(static_cast<double>(PI), 3.14159265358979);
}

TEST(IonTable, FirstTwoCharactersChooseTheIon) {
  platform::ClearFpFaults();
  struct Case { const char* ion; int ionA, ionCol; };
  const Case found[] = {{"Ar", 40, 4}, {"ar", 40, 4}, {"AR", 40, 4}, {"aR", 40, 4}, {"Argon", 40, 4},
                        {"H2", 2, 1},  {"h2", 2, 1},  {"He", 4, 2},  {"HE", 4, 2},  {"hE", 4, 2},
                        {"Ne", 20, 3}, {"nE", 20, 3}, {"N2", 28, 5}, {"n2", 28, 5}, {"N2 gas", 28, 5}};
  for (const Case& c : found) {
    SCOPED_TRACE(c.ion);
    engine.p = EngineParams{};
    engine.p.ion = c.ion;
    ReadIon();
    EXPECT_EQ(engine.p.ionA, c.ionA);
    EXPECT_EQ(engine.p.ionCol, c.ionCol);
    EXPECT_EQ(engine.p.errflags, 0u);
  }
  for (const char* ion : {"Xe", "A", "", "Hx", "2H", "eH"}) {
    SCOPED_TRACE(ion);
    engine.p = EngineParams{};
    engine.p.ionA = 40;  // as a previous run left it
    engine.p.ion = ion;
    ReadIon();
    EXPECT_EQ(engine.p.ionA, 0);
    EXPECT_EQ(engine.p.ionCol, 0);
    EXPECT_EQ(engine.p.errflags, ERR_INPUT);
    EXPECT_EQ(engine.p.errcode, INVALID_ION);
  }
}

}  // namespace
}  // namespace orbek::calc
