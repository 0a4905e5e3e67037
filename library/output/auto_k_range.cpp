#include "library/output/auto_k_range.h"

#include <vector>

#include "core/physics/constants.h"
#include "core/run/run_sizes.h"
#include "library/output/dispatcher.h"
#include "library/stages/library_state.h"

namespace orbek::library {

namespace {

int KIntervals(double kmx) {
  const LibraryParams& p = lib.p;
  return run::KIntervalCount<double>(p.km0, p.dk, kmx);
}

}  // namespace

double AutoKMax(double no, double Bo) {
  const LibraryParams& p = lib.p;
  return run::AutoKMaxOf<double>(p.fo, p.Lc, no, Bo, physics::PI);
}

double ScanMaxKMax() {
  double kept = 0;
  const std::vector<double> densities = DensityValues();
  for (const double Bo : FieldValues())
    for (const double no : densities) {
      // Cancelled: no point is calculated any more, so no range needs room.
      if (CancelRequested()) return kept;
      const double k = AutoKMax(no, Bo);
      if (k > kept) kept = k;
    }
  return kept;
}

void SizeKGrid() {
  LibraryParams& p = lib.p;
  if (p.Automatic == 0) return;
  p.nk = p.nkAlloc = KIntervals(ScanMaxKMax());
}

void AutoKRange() {
  LibraryParams& p = lib.p;
  if (p.Automatic == 0) return;
  p.kmx = AutoKMax(p.no, p.Bo);
  p.nk = KIntervals(p.kmx);
}

}  // namespace orbek::library
