/*
 * Gives the automatic k maximum of one point and the largest maximum over the dispatcher's density
 * and field values. From that largest value, SizeKGrid sizes nk and nkAlloc once, and AutoKRange
 * sets kmx and nk for each calculation.
 */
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
  const LibraryParams& p = lib.p;
  return run::LargestAutoKMax<double>(p.fo, p.Lc, DensityValues(), FieldValues(), physics::PI, CancelRequested);
}

void SizeKGrid() {
  LibraryParams& p = lib.p;
  if (p.Automatic == 0) return;
  p.nk = p.nkAlloc = KIntervals(ScanMaxKMax());
}

void AutoKRange() {
  LibraryParams& p = lib.p;
  if (p.Automatic == 0) return;
  // kmx comes first, because nk is the interval count up to it.
  p.kmx = AutoKMax(p.no, p.Bo);
  p.nk = KIntervals(p.kmx);
}

}  // namespace orbek::library
