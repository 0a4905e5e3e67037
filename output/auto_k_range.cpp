#include "output/auto_k_range.h"

#include <cmath>

#include "calc/engine_state.h"
#include "calc/run_sizes.h"
#include "output/scan.h"

namespace orbek::output {

long double AutoKMax(long double no, long double Bo) {
  const calc::EngineParams& p = calc::engine.p;
  const long double kh = calc::EstimatedHeliconK(p.fo, no, Bo);
  // The cavity's axial modes are k = n pi/Lc; this range keeps an even number of them.
  const long double u = 3.141592653589793 / p.Lc;
  const long double r = kh / u;
  // floor and ceil take the ratio rounded to double, as the engine's elementary functions do.
  return r < 1 ? (u * 2) * std::ceil(static_cast<double>(r)) : (u * 2) * std::floor(static_cast<double>(r));
}

long double ScanMaxKMax() {
  long double kmxMax = 0;
  for (const long double Bo : ScanValues(SCAN_BO))
    for (const long double no : ScanValues(SCAN_NO)) {
      const long double k = AutoKMax(no, Bo);
      if (k > kmxMax) kmxMax = k;
    }
  return kmxMax;
}

void SizeKGrid() {
  calc::EngineParams& p = calc::engine.p;
  if (!p.Automatic) return;
  const long double kmxMax = ScanMaxKMax();
  p.nk = p.nkAlloc = calc::KIntervalCount(p.km0, p.dk, kmxMax);
  p.kmxAlloc = kmxMax;
}

void AutoKRange() {
  calc::EngineParams& p = calc::engine.p;
  if (!p.Automatic) return;
  p.kmx = AutoKMax(p.no, p.Bo);
  p.nk = calc::KIntervalCount(p.km0, p.dk, p.kmx);
}

}  // namespace orbek::output
