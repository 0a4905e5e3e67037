#include "calc/output/auto_k_range.h"

#include <vector>

#include "calc/stages/engine_state.h"
#include "core/physics/constants.h"
#include "core/run/run_sizes.h"
#include "calc/output/scan.h"

namespace orbek::calc {

long double AutoKMax(long double no, long double Bo) {
  return run::AutoKMaxOf(engine.p.fo, engine.p.Lc, no, Bo, physics::DOUBLE_PI);
}

long double ScanMaxKMax() {
  long double kmxMax = 0;
  const std::vector<long double> noValues = ScanValues(SCAN_NO);
  for (const long double Bo : ScanValues(SCAN_BO))
    for (const long double no : noValues) {
      // Cancelled: no point is calculated any more, so no range needs room.
      if (CancelRequested()) return kmxMax;
      const long double k = AutoKMax(no, Bo);
      if (k > kmxMax) kmxMax = k;
    }
  return kmxMax;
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
