#include "calc/output/axial_power.h"

#include <cmath>
#include <limits>

#include "calc/stages/collision_rates.h"
#include "calc/stages/double_elementary.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/reporting.h"
#include "core/physics/constants.h"
#include "core/run/run_sizes.h"
#include "core/writers/axial_trapezoids.h"
#include "calc/output/field_lines.h"
#include "calc/output/field_sums.h"
#include "calc/output/output_state.h"

namespace orbek::calc {

namespace {

long double RadialCollisionRate(long double r) {
  return ((DensityProfile(r) * ElectronIonRate(r)) + ElectronNeutralRate(r)) * engine.p.col;
}

Complex RadialW_wceC(long double r) {
  const long double w_wce = engine.p.w_wce;
  return {w_wce, RadialCollisionRate(r) * w_wce};
}

// The extended root of the argument rounded to double, as the plasma constants take kpe and kwh.
long double RootOfDouble(long double x) { return std::sqrt(static_cast<long double>(static_cast<double>(x))); }

long double RadialKpe(long double r) {
  return (RootOfDouble(engine.p.no) * physics::KPE_PER_ROOT_DENSITY) * RootOfDouble(DensityProfile(r));
}

long double RadialKwh(long double r) { return RootOfDouble(engine.p.w_wce) * RadialKpe(r); }

// (x^2 k0^2)/(k0^2 k0^2): the plasma wave number squared over k0^2, formed as the stages of this
// calculation form it.
long double OverK0Squared(long double x) {
  const long double k0 = engine.p.k0;
  return ((x * x) * (k0 * k0)) / ((k0 * k0) * (k0 * k0));
}

// c + id = 1 - delta^2 with delta = RadialW_wceC(r). The 1 is the complex (1, 0), as in the
// dielectric elements of the wave calculation: d = 0 - Im(delta^2), whose zero is +0 without collisions.
Complex OneMinusDeltaSquared(const Complex& delta) {
  const Complex square{delta.re * delta.re - delta.im * delta.im, delta.im * delta.re + delta.re * delta.im};
  return Complex(1) - square;
}

}  // namespace

long double RadialImS(long double r) {
  const Complex delta = RadialW_wceC(r);
  const Complex cd = OneMinusDeltaSquared(delta);
  const long double Im = (delta.im * cd.re - delta.re * cd.im) / (cd.re * cd.re + cd.im * cd.im);
  return OverK0Squared(RadialKwh(r)) * Im;
}

long double RadialImD(long double r) {
  const Complex cd = OneMinusDeltaSquared(RadialW_wceC(r));
  const long double Im = (-cd.im) / (cd.re * cd.re + cd.im * cd.im);
  return OverK0Squared(RadialKwh(r)) * Im;
}

long double RadialImP(long double r) {
  const EngineParams& p = engine.p;
  const long double nu = RadialCollisionRate(r);
  const long double ion = (-((1 / p.Mratio) * p.nui)) / (1 + p.nui * p.nui);
  const long double electron = (-nu) / (1 + nu * nu);
  return -OverK0Squared(RadialKpe(r)) * (ion + electron);
}

void ComputeAxialPower() {
  EngineParams& p = engine.p;
  const RealKArray& r_v = engine.grids.r_v;
  // This line is the calculation's title and takes no progress step.
  programflow("Pz calculation");
  p.dz = physics::Z_STEP;

  Log(".memory allocation");
  const int rows = static_cast<int>(p.N) + 1;
  const int n = rows - 1;
  StageArray SEr, SEphi, SEz;
  RealStageArray SPz;
  p.nz = run::AxialStepCount(p.z0, p.zx);
  SEr.Allocate(rows, p.nz + 1);
  SEphi.Allocate(rows, p.nz + 1);
  SEz.Allocate(rows, p.nz + 1);
  SPz.Allocate(rows, p.nz + 1);
  results.Pz.Allocate(p.nz + 1);
  TestFpFlagsAtStageEnd();

  Log("..z_v");
  FillAxialGrid();
  TestFpFlagsAtStageEnd();

  Log("..SEr, SEphi, SEz");
  AxialWeights w;
  for (int j = 0; j <= p.nz; ++j) {
    FillWeightsAt(w, results.z_v[j]);
    for (int i = 0; i < rows; ++i) {
      SEr[i][j] = FieldSumEr(i, w);
      SEphi[i][j] = FieldSumEphi(i, w);
      SEz[i][j] = FieldSumEz(i, w);
    }
  }
  TestFpFlagsAtStageEnd();

  Log("..SPz");
  // Time-averaged absorbed power density (omega eps0/2) E* . Im(epsilon) . E in the stored
  // components, with the engine's pi.
  const long double C = (physics::PI * p.omega) * p.eps0;
  for (int i = 0; i < rows; ++i) {
    const long double r = r_v[i];
    const long double sigmaS = RadialImS(r);
    const long double sigmaP = RadialImP(r);
    const long double sigmaD = RadialImD(r);
    for (int j = 0; j <= p.nz; ++j) {
      const Complex& Er = SEr[i][j];
      const Complex& Ephi = SEphi[i][j];
      const long double X = Er.re * Ephi.re + Er.im * Ephi.im;
      auto squared = [](const Complex& E) {
        const long double magnitude = DSqrt(Norm(E));
        return magnitude * magnitude;
      };
      SPz[i][j] = ((2 * sigmaD) * X + (sigmaP * squared(SEz[i][j]) + sigmaS * (squared(Ephi) + squared(Er)))) * C;
    }
  }
  TestFpFlagsAtStageEnd();

  Log("..Pz");
  for (int j = 0; j <= p.nz; ++j)
    results.Pz[j] = writers::RadialTrapezoid(r_v, [&](int i) { return SPz[i][j]; }, n, p.a, p.dr);
  TestFpFlagsAtStageEnd();

  Log("..Rz, Errz");
  results.Rz = writers::AxialTrapezoid(results.Pz, p.nz, p.dz);
  // As every result line of the engine: no line reports a faulted value.
  ThrowIfFault();
  rundebugmessage("Rz = ", results.Rz);
  const long double Rant = engine.couplings.Rant;
  const long double difference = Rant - results.Rz;
  // A zero spectrum gives Rant = 0: the ratio is then a result (inf or nan), not a fault.
  if (Rant != 0) {
    results.ErrZ = difference / Rant;
  } else if (difference == 0) {
    results.ErrZ = std::numeric_limits<long double>::quiet_NaN();
  } else {
    results.ErrZ = std::copysign(std::numeric_limits<long double>::infinity(), difference);
  }
  ThrowIfFault();
  rundebugmessage("ErrZ = ", results.ErrZ);
  TestFpFlagsAtStageEnd();

  Log(".memory deallocation");
  results.z_v.Free();
}

}  // namespace orbek::calc
