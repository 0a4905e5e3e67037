#include "library/stages/plasma_model.h"

#include <algorithm>
#include <cmath>

#include "core/physics/constants.h"
#include "core/physics/ion_table.h"
#include "core/physics/neutral_rate_table.h"
#include "core/physics/profile_shape.h"
#include "core/run/antennas_and_profiles.h"
#include "library/stages/constants.h"
#include "library/stages/errors.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

// The CVODE integration evaluates its right-hand side a little beyond the last output radius, and
// summed radii can exceed a by an ulp: inside the plasma nothing changes, outside the density keeps
// its edge value instead of raising a negative base to a non-integer power (the pressure and
// temperature shapes hold r/a in [0, 1] alike).
double Clamped(double r) { return std::clamp(r, 0.0, lib.p.a); }

}  // namespace

double AngularFrequency(double fo) { return fo * physics::TWO_PI; }
double VacuumWaveNumber(double omega) { return omega * ONE_OVER_C_LIGHT; }

void ConstantsStage() {
  Log("constants");
  LibraryParams& p = lib.p;
  p.c_light = physics::C_LIGHT;
  p.mu0 = physics::MU0;
  p.eps0 = physics::EPS0;
  p.omega = AngularFrequency(p.fo);
  p.k0 = VacuumWaveNumber(p.omega);
  p.kpe = std::sqrt(p.no) * physics::KPE_PER_ROOT_DENSITY;
  ReadIon();
  p.w_wce = p.fo / (p.Bo * physics::FCE_PER_GAUSS);
  p.Mratio = p.ionA * physics::MASS_RATIO_PER_A;
  p.dr = p.a / (p.N + 1);
}

void ReadIon() {
  Log(".ion");
  LibraryParams& p = lib.p;
  if (const physics::IonEntry* entry = physics::FindIon(p.ion)) {
    p.ionA = entry->ionA;
    p.ionCol = entry->ionCol;
  } else {
    library::RecordError(run::ERR_INPUT, run::INVALID_ION);
  }
}

void DensityProfileStage() {
  Log("density profile");
  LibraryParams& p = lib.p;
  // With this scale the form of stfaMode 0 gives n(a) = fa no.
  if (p.profile == run::STFA_DENSITY) p.aPrime = p.a / std::pow(1 - std::pow(p.fa, 1 / p.tt), 1 / p.s);
}

void CollisionRatesStage() {
  Log("collision rates");
  lib.p.IonCollisionRate = 0;
}

double DensityProfile(double r) {
  const LibraryParams& p = lib.p;
  r = Clamped(r);
  switch (p.profile) {
    case run::UNIFORM_DENSITY:
      return 1;
    case run::STFA_DENSITY:
      if (p.stfaMode != 0) return (1 - p.fa) * std::pow(1 - std::pow(r / p.a, p.s), p.tt) + p.fa;
      return std::pow(1 - std::pow(r / p.aPrime, p.s), p.tt);
    case run::POLYNOMIAL_DENSITY:
      return 1 + p.a1 * r + p.a2 * std::pow(r, 2) + p.a3 * std::pow(r, 3) + p.a4 * std::pow(r, 4) +
             p.a5 * std::pow(r, 5) + p.a6 * std::pow(r, 6);
    default:  // refused by the checks
      return 0;
  }
}

double PressureProfile(double r) {
  const LibraryParams& p = lib.p;
  return physics::ProfileShape<double>(r, p.a, p.Pga, p.Pgc, p.sP, p.tP);
}

double TemperatureProfile(double r) {
  const LibraryParams& p = lib.p;
  return physics::ProfileShape<double>(r, p.a, p.Tea, p.Tec, p.sT, p.tT);
}

double NeutralRateRow(double r) { return std::floor(10 * TemperatureProfile(r)); }

double ElectronNeutralRate(double r) {
  const LibraryParams& p = lib.p;
  const double G = physics::NeutralRateTable[physics::NeutralRateIndex(NeutralRateRow(r))][static_cast<int>(p.ionCol)];
  return PressureProfile(r) * G * std::sqrt(TemperatureProfile(r)) * physics::NEUTRAL_RATE_FACTOR / (p.fo * physics::TWO_PI);
}

double ElectronIonRate(double r) {
  const LibraryParams& p = lib.p;
  const double T15 = std::pow(TemperatureProfile(r), 1.5);
  return DensityProfile(r) * p.no * physics::ELECTRON_ION_RATE_FACTOR / (T15 * p.fo) *
         (physics::COULOMB_LOG_CONSTANT + std::log(T15 / std::sqrt(p.no)));
}

double CollisionRate(double r) { return (ElectronNeutralRate(r) + ElectronIonRate(r)) * lib.p.col; }

}  // namespace orbek::library
