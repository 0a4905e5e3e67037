/*
 * Derives the bounded cavity's automatic k maximum from the run's fo and Lc with
 * physics::DOUBLE_PI. SizeKGrid runs before the stage arrays are sized and fixes nkAlloc and
 * kmxAlloc from the largest maximum over the whole scan; AutoKRange then sets each point's kmx and
 * nk.
 */
#include "calc/output/auto_k_range.h"

#include <vector>

#include "calc/output/scan.h"
#include "calc/stages/engine_state.h"
#include "core/physics/constants.h"
#include "core/run/run_sizes.h"

namespace orbek::calc {

long double AutoKMax(long double no, long double Bo) {
  return run::AutoKMaxOf(engine.p.fo, engine.p.Lc, no, Bo, physics::DOUBLE_PI);
}

long double ScanMaxKMax() {
  return run::LargestAutoKMax<long double>(engine.p.fo, engine.p.Lc, ScanValues(SCAN_NO), ScanValues(SCAN_BO),
                                           physics::DOUBLE_PI, CancelRequested);
}

void SizeKGrid() {
  EngineParams& p = engine.p;
  if (!p.Automatic) return;
  const long double kmxMax = ScanMaxKMax();
  p.nk = p.nkAlloc = run::KIntervalCount(p.km0, p.dk, kmxMax);
  p.kmxAlloc = kmxMax;
}

void AutoKRange() {
  EngineParams& p = engine.p;
  if (!p.Automatic) return;
  p.kmx = AutoKMax(p.no, p.Bo);
  p.nk = run::KIntervalCount(p.km0, p.dk, p.kmx);
}

}  // namespace orbek::calc
