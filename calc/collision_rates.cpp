#include "calc/collision_rates.h"

#include <algorithm>
#include <cmath>

#include "calc/engine_state.h"
#include "calc/neutral_rate_table.h"

namespace orbek::calc {

namespace {

// edge + (axis - edge)(1 - q^s)^t with q = r/a. q is held in [0, 1]: the last grid radius lies up
// to an ulp beyond a, where 1 - q^s would be a tiny negative base under a non-integer power.
long double Profile(long double r, long double edge, long double axis, long double s, long double t) {
  const long double q = std::clamp(r / engine.p.a, 0.0L, 1.0L);
  const long double u = 1 - std::pow(q, s);
  const long double v = std::pow(u, t);
  return edge + (axis - edge) * v;
}

}  // namespace

long double DensityProfile(long double) { return 1; }

long double PressureProfile(long double r) {
  const EngineParams& p = engine.p;
  return Profile(r, p.Pga, p.Pgc, p.sP, p.tP);
}

long double TemperatureProfile(long double r) {
  const EngineParams& p = engine.p;
  return Profile(r, p.Tea, p.Tec, p.sT, p.tT);
}

long double NeutralRateRow(long double r) { return std::floor(TemperatureProfile(r) * 10); }

int NeutralRateIndex(long double row) {
  if (!(row >= 0)) return 0;
  if (row >= NEUTRAL_RATE_ROWS - 1) return NEUTRAL_RATE_ROWS - 1;
  return static_cast<int>(row);
}

long double ElectronNeutralRate(long double r) {
  const EngineParams& p = engine.p;
  const long double Te = TemperatureProfile(r);
  const long double A = PressureProfile(r) * 210000;
  const long double B = std::sqrt(Te) * A;
  const long double G = NeutralRateTable[NeutralRateIndex(NeutralRateRow(r))][static_cast<int>(p.ionCol)];
  return (G * B) / (6.28318530717958 * p.fo);
}

long double ElectronIonRate(long double r) {
  const EngineParams& p = engine.p;
  const long double Te15 = std::pow(TemperatureProfile(r), 1.5L);
  const long double H = (DensityProfile(r) * (4.63e-7 * p.no)) / (Te15 * p.fo);
  // The quotient rounded to double for the logarithm; the sum is carried on in extended precision.
  const long double L = static_cast<long double>(std::log(static_cast<double>(Te15 / std::sqrt(p.no)))) + 23;
  return H * L;
}

long double CollisionRate(long double r) {
  const long double neutral = ElectronNeutralRate(r);
  const long double ion = ElectronIonRate(r);
  return engine.p.col * (ion + neutral);
}

Complex w_wceC(long double r) {
  const long double w_wce = engine.p.w_wce;
  return Complex(w_wce, CollisionRate(r) * w_wce);
}

}  // namespace orbek::calc
