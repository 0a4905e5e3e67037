/*
 * Builds the radial and wave-number grids, sums the asymptotic index over the radii into
 * IndexIntegral, and then picks the split by comparing SplitCriterion with EB. F and G enter only
 * through PhaseCorrection, which the criterion adds when EBmode is 0. AllocatePreparation must run
 * before PrepareDifferentialEquations.
 */
#include "library/stages/preparation.h"

#include <cmath>

#include "core/run/outflags.h"
#include "library/stages/complex_functions.h"
#include "library/stages/dielectric.h"
#include "library/stages/plasma_model.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

// sqrt((-P) S), the root in the denominators of F and G.
Complex RootMinusPS(const DielectricElements& e) { return Sqrt((-e.P) * e.S); }

Complex F(double r) {
  const DielectricElements e = Dielectric(r);
  const double mlnn = -lib.p.m * std::log(DensityProfile(r));
  return (mlnn * e.D) / ((2 * r) * RootMinusPS(e));
}

Complex G(double r) {
  const LibraryParams& p = lib.p;
  const DielectricElements e = Dielectric(r);
  const double mlnn = p.m * std::log(DensityProfile(r)) / (r * r);
  return ((p.k0 * p.k0) * (e.D * e.D - e.S * e.P) - mlnn * e.D) / (2 * RootMinusPS(e));
}

}  // namespace

void AllocatePreparation() {
  Log(".for differential equation preparation");
  const LibraryParams& p = lib.p;
  PreparationState& g = lib.grids;
  g.r_v.Allocate(static_cast<std::size_t>(p.N + 1));
  g.k_v.Allocate(static_cast<std::size_t>(p.nk) + 1);
}

void FreePreparation() {
  Log(".for differential equation preparation");
  lib.grids.r_v.Free();
  lib.grids.k_v.Free();
}

Complex AsymptoticIndex(const DielectricElements& e) { return Sqrt((-e.P) / e.S); }

Complex AsymptoticIndex(double r) { return AsymptoticIndex(Dielectric(r)); }

Complex PhaseCorrection(double r) {
  const LibraryParams& p = lib.p;
  if (r < 0 || r > p.a) return 0;
  return (F(p.a) - F(r)) + TrapezoidToEdge(r, G);
}

double SplitCriterion(double k) {
  const LibraryParams& p = lib.p;
  const double crit = -k * lib.grids.IndexIntegral.im;
  if (p.EBmode != 0) return crit;
  return crit + PhaseCorrection(p.dr).im / k;
}

int FindSplit() {
  const LibraryParams& p = lib.p;
  const Row<double>& k_v = lib.grids.k_v;
  if (SplitCriterion(k_v[0]) >= p.EB) return -1;
  // Each test is a negated >, so a criterion that is not a number counts as not exceeding EB: at
  // k_nk it gives nk, and inside the scan it is stepped over.
  if (!(SplitCriterion(k_v[p.nk]) > p.EB)) return p.nk;
  // The scan starts at 1 because crit(k_0) is below EB, and it stops by nk because crit(k_nk)
  // exceeds EB. Example: criteria 0.2, 0.7, 1.3 at j = 0..2 with EB = 1 stop at j = 2, giving
  // split 1.
  int j = 1;
  while (!(SplitCriterion(k_v[j]) > p.EB)) ++j;
  return j - 1;
}

void PrepareDifferentialEquations() {
  Log("differential equation preparation");
  const LibraryParams& p = lib.p;
  PreparationState& g = lib.grids;
  const double r0 = p.dr;
  for (int i = 0; i < p.N; ++i) g.r_v[i] = (i + 1) * r0;
  // The outermost radius is a itself, not the product (N + 1) r0.
  g.r_v[static_cast<int>(p.N)] = p.a;

  // The shared grid of a bounded-cavity spectrum scan: every point uses the same k values, and a
  // point's own range may end below the last one.
  if (p.Automatic != 0 && (p.outflags & run::RPk)) {
    for (int j = 0; j <= p.nkAlloc; ++j) g.k_v[j] = p.km0 + j * p.dk;
  } else {
    for (int j = 0; j < p.nk; ++j) g.k_v[j] = p.km0 + j * p.dk;
    // The last k is kmx itself, even when kmx - km0 is not nk dk.
    g.k_v[p.nk] = p.kmx;
  }

  // A cancel here or below returns before IndexIntegral or split is written.
  if (CancelRequested()) return;
  double re = 0, im = 0;
  // A right-endpoint rectangle sum of g at the radii (i + 1) r0, i = 0..N, times r0, with the real
  // and imaginary parts summed separately.
  for (int i = 0; i <= p.N; ++i) {
    const Complex gi = AsymptoticIndex((i + 1) * r0);
    re += gi.re;
    im += gi.im;
  }
  g.IndexIntegral = Complex(re * r0, im * r0);

  if (CancelRequested()) return;
  g.split = FindSplit();
}

}  // namespace orbek::library
