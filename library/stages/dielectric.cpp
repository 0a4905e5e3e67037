/*
 * Forms the cold-plasma dielectric elements at one radius from the density and collision profiles
 * and the run parameters. DielectricStage must run first in each calculation, because Dielectric
 * reads the IonFrequencyRatio it writes. The other functions evaluate afresh at every call, and
 * each single-element getter rebuilds all three elements.
 */
#include "library/stages/dielectric.h"

#include <cmath>

#include "library/stages/plasma_model.h"
#include "library/stages/reporting.h"

namespace orbek::library {

void DielectricStage() {
  Log("dielectric functions & propagating k range");
  LibraryParams& p = lib.p;
  // Example: w_wce = 0.5 and IonCollisionRate = 0.1 give 0.5 + 0.05i.
  p.IonFrequencyRatio = Complex(p.w_wce, p.IonCollisionRate * p.w_wce);
}

double LocalKpe(double r) { return lib.p.kpe * std::sqrt(DensityProfile(r)); }

double LocalKwh(double r) { return LocalKpe(r) * std::sqrt(lib.p.w_wce); }

Complex ElectronFrequencyRatio(double r) { return lib.p.w_wce * Complex(1, CollisionRate(r)); }

DielectricElements Dielectric(double r) {
  const LibraryParams& p = lib.p;
  const double nu = CollisionRate(r);
  // The same value ElectronFrequencyRatio(r) returns.
  const Complex delta = p.w_wce * Complex(1, nu);
  const Complex deltaI = p.IonFrequencyRatio;
  const double M = p.Mratio;
  const double kpe = LocalKpe(r);
  const double kwh = LocalKwh(r);
  const double X = kpe * kpe / (p.k0 * p.k0);
  // Since LocalKwh^2 = LocalKpe^2 w_wce, A is X times w_wce; for example X = 4 with w_wce = 0.5
  // gives A = 2.
  const double A = kwh * kwh / (p.k0 * p.k0);
  const Complex electron = 1 - delta * delta;           // 1 - delta^2
  const Complex ion = (M * M) * (deltaI * deltaI) - 1;  // M^2 deltaI^2 - 1
  DielectricElements e;
  e.S = 1 + A * (delta / electron - (M * deltaI) / ion);
  e.D = A * (Complex(1) / ion + Complex(1) / electron);
  // The ion term uses the run's single IonCollisionRate, the electron term the local
  // CollisionRate(r).
  e.P = 1 - X * (Complex(1 / M) / Complex(1, p.IonCollisionRate) + Complex(1) / Complex(1, nu));
  return e;
}

Complex DielectricS(double r) { return Dielectric(r).S; }
Complex DielectricD(double r) { return Dielectric(r).D; }
Complex DielectricP(double r) { return Dielectric(r).P; }
Complex DielectricR(double r) {
  const DielectricElements e = Dielectric(r);
  return e.S + e.D;
}
Complex DielectricL(double r) {
  const DielectricElements e = Dielectric(r);
  return e.S - e.D;
}

}  // namespace orbek::library
