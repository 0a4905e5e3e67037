#include "calc/output/axial_power.h"

#include <cmath>
#include <limits>

#include "calc/stages/dielectric.h"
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

void ComputeAxialPower() {
  EngineParams& p = engine.p;
  const RealKArray& r_v = engine.grids.r_v;
  // This line is the calculation's title and takes no progress step.
  programflow("Pz calculation");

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
