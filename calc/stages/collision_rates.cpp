/*
 * Computes the electron collision frequency over the wave frequency at radius r, from the run
 * parameters in the shared engine state. Profile shapes give pressure and temperature. These feed
 * the neutral rate, through a tabulated coefficient, and the ion rate, with its Coulomb logarithm.
 * Their sum, weighted by col, becomes the imaginary part of the collisional frequency ratio.
 */
#include "calc/stages/collision_rates.h"

#include <cmath>

#include "calc/stages/constants.h"
#include "calc/stages/engine_state.h"
#include "core/physics/constants.h"
#include "core/physics/neutral_rate_table.h"
#include "core/physics/profile_shape.h"

namespace orbek::calc {

long double DensityProfile(long double) { return 1; }

long double PressureProfile(long double r) {
  const EngineParams& p = engine.p;
  return physics::ProfileShape(r, p.a, p.Pga, p.Pgc, p.sP, p.tP);
}

long double TemperatureProfile(long double r) {
  const EngineParams& p = engine.p;
  return physics::ProfileShape(r, p.a, p.Tea, p.Tec, p.sT, p.tT);
}

// Example: Te = 2.37 eV gives row 23.
long double NeutralRateRow(long double r) { return std::floor(TemperatureProfile(r) * 10); }

long double ElectronNeutralRate(long double r) {
  const EngineParams& p = engine.p;
  const long double Te = TemperatureProfile(r);
  const long double A = PressureProfile(r) * physics::NEUTRAL_RATE_FACTOR;
  const long double B = std::sqrt(Te) * A;
  const long double G =
      physics::NeutralRateTable[physics::NeutralRateIndex(NeutralRateRow(r))][static_cast<int>(p.ionCol)];
  return (G * B) / (TWO_PI * p.fo);
}

long double ElectronIonRate(long double r) {
  const EngineParams& p = engine.p;
  const long double Te15 = std::pow(TemperatureProfile(r), 1.5L);
  const long double H = (DensityProfile(r) * (physics::ELECTRON_ION_RATE_FACTOR * p.no)) / (Te15 * p.fo);
  // The quotient rounded to double for the logarithm; the sum is carried on in extended precision.
  const long double L =
      static_cast<long double>(std::log(static_cast<double>(Te15 / std::sqrt(p.no)))) + physics::COULOMB_LOG_CONSTANT;
  return H * L;
}

long double CollisionRate(long double r) {
  const long double neutral = ElectronNeutralRate(r);
  const long double ion = ElectronIonRate(r);
  // col weights both rates alike; col = 0 gives no collisions at any radius.
  return engine.p.col * (ion + neutral);
}

Complex w_wceC(long double r) {
  const long double w_wce = engine.p.w_wce;
  // With CollisionRate 0.01 and w_wce 0.5, the result is (0.5, 0.005).
  return Complex(w_wce, CollisionRate(r) * w_wce);
}

}  // namespace orbek::calc
