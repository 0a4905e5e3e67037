/*
 * Builds the radial and wave-number grids of one calculation in engine.grids from the parameters,
 * and allocates and frees their arrays; the allocation must precede the stage driver, which writes
 * r_v[0..N] and k_v[0..n].
 */
#include "calc/stages/grids.h"

#include "calc/stages/engine_state.h"
#include "calc/stages/reporting.h"
#include "core/run/outflags.h"

namespace orbek::calc {

void ComputeDiscreteVariablesStage() {
  Log(".discrete variables");
  EngineParams& p = engine.p;
  GridsState& g = engine.grids;
  // With a = 0.05 and N = 9, dr = 0.005 and r_v runs 0.005, 0.010, ..., r_v[9] = 0.05 = a.
  p.dr = p.a / (p.N + 1);
  p.r0 = p.dr;
  for (int i = 0; i <= p.N; ++i) g.r_v[i] = static_cast<long double>(i) * p.dr + p.r0;

  const bool sharedGrid = p.Automatic && (p.outflags & run::RPk);
  const int n = sharedGrid ? p.nkAlloc : p.nk;
  for (int j = 0; j < n; ++j) g.k_v[j] = static_cast<long double>(j) * p.dk + p.km0;
  // The last point is the end of the range itself, so the last interval is dk or shorter.
  g.k_v[n] = sharedGrid ? p.kmxAlloc : p.kmx;
}

void AllocateDiscreteVariables() {
  Log(".for discrete variables");
  const EngineParams& p = engine.p;
  // trunc(N) + 1 entries, one for each i of the driver's loop i <= N.
  engine.grids.r_v.Allocate(static_cast<std::size_t>(p.N) + 1);
  engine.grids.k_v.Allocate(static_cast<std::size_t>(p.nk) + 1);
}

void FreeDiscreteVariables() {
  Log(".for discrete variables");
  engine.grids.r_v.Free();
  engine.grids.k_v.Free();
}

}  // namespace orbek::calc
