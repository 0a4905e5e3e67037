#include "library/output/axial_power.h"

#include <cmath>

#include "core/physics/constants.h"
#include "core/run/run_sizes.h"
#include "core/threads/stage_threads.h"
#include "core/writers/axial_trapezoids.h"
#include "library/output/field_lines.h"
#include "library/output/library_outputs.h"
#include "library/stages/dielectric.h"
#include "library/stages/errors.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

using numerics::Norm;
using writers::Component;
using writers::Field;

// The calculation's own tables, allocated per call: [row i = 0..N][axial point j = 0..nz].
struct PzTables {
  Row<double> z_v;
  Table<Complex> SEr, SEphi, SEz;
  Table<double> SPz;

  void Allocate(std::size_t rows, std::size_t points) {
    Log(".memory allocation");
    z_v.Allocate(points);
    SEr.Allocate(rows, points);
    SEphi.Allocate(rows, points);
    SEz.Allocate(rows, points);
    SPz.Allocate(rows, points);
    results.Pz.Allocate(points);
  }
  void Release() {
    Log(".memory deallocation");
    z_v.Free();
    SEr.Free();
    SEphi.Free();
    SEz.Free();
    SPz.Free();
  }
};

// eps0 omega pi Im[(S - 1)(|Er|^2 + |Ephi|^2) + (P - 1)|Ez|^2 + 2 D Re(conj(Er) Ephi)]: the
// time-averaged power the field gives the plasma per unit volume [W/m^3 per A^2].
double PowerDensity(const DielectricElements& e, const Complex& Er, const Complex& Ephi, const Complex& Ez) {
  const LibraryParams& p = lib.p;
  const double cross = Er.re * Ephi.re + Er.im * Ephi.im;
  const Complex X = (e.S - 1) * (Norm(Er) + Norm(Ephi)) + (e.P - 1) * Norm(Ez) + 2 * e.D * cross;
  return p.eps0 * p.omega * physics::PI * X.im;
}

// What of the point's axial power, as "Pz.csv" writes it, is not finite, or nullptr.
const char* NotFiniteAxialPower() {
  const OutputState& o = results;
  for (int j = 0; j <= lib.p.nz; ++j)
    if (!std::isfinite(o.Pz[j])) return "the axial power Pz is not finite";
  if (!std::isfinite(o.Rz)) return "the axial resistance Rz is not finite";
  return nullptr;
}

}  // namespace

void PzCalculation() {
  LibraryParams& p = lib.p;
  OutputState& o = results;
  Flow("RPz calculation");
  p.nz = run::AxialStepCount<double>(p.z0, p.zx);
  const int n = static_cast<int>(p.N);
  const std::size_t rows = static_cast<std::size_t>(n) + 1, points = static_cast<std::size_t>(p.nz) + 1;
  PzTables t;
  t.Allocate(rows, points);

  Log("..z_v");
  for (int j = 0; j <= p.nz; ++j) t.z_v[j] = LibraryOutputs::z(j);

  // The axial points, and the rows of SPz, on the stage threads; each radial sum in row order.
  Log("..SEr, SEphi, SEz");
  threads::ParallelFor(points, [&](std::size_t j) {
    AxialWeights w;
    FillWeightsAt(w, t.z_v[j]);
    for (int i = 0; i <= n; ++i) {
      t.SEr[i][j] = LineSum(Field::E, Component::r, i, w);
      t.SEphi[i][j] = LineSum(Field::E, Component::phi, i, w);
      t.SEz[i][j] = LineSum(Field::E, Component::z, i, w);
    }
  });

  Log("..SPz");
  threads::ParallelFor(rows, [&](std::size_t i) {
    const DielectricElements e = Dielectric(lib.grids.r_v[i]);
    for (int j = 0; j <= p.nz; ++j) t.SPz[i][j] = PowerDensity(e, t.SEr[i][j], t.SEphi[i][j], t.SEz[i][j]);
  });

  Log("..Pz");
  threads::ParallelFor(points, [&](std::size_t j) {
    o.Pz[j] = writers::RadialTrapezoid(lib.grids.r_v, [&](int i) { return t.SPz[i][j]; }, n, p.a, p.dr);
  });

  Log("..Rz, Errz");
  o.Rz = writers::AxialTrapezoid(o.Pz, p.nz, physics::Z_STEP);
  Debug("Rz = ", o.Rz);
  o.ErrZ = (lib.couplings.Rant - o.Rz) / lib.couplings.Rant;
  Debug("ErrZ = ", o.ErrZ);

  t.Release();
  // Computed with IEEE values propagating, as the calculation is: an axial power that is not finite
  // is a fault of this step at the point, and the gate it closes keeps it out of "Pz.csv". A point
  // that has already closed the gate has its own failure line.
  if (!LibraryOutputs::TablesGateOpen()) return;
  if (const char* problem = NotFiniteAxialPower()) RecordComputeFault("axial power", problem);
}

}  // namespace orbek::library
