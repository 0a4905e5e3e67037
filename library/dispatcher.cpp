#include "library/dispatcher.h"

#include <cmath>

#include "calc/outflags.h"
#include "calc/run_sizes.h"
#include "library/callbacks.h"
#include "library/constants.h"
#include "library/library_state.h"
#include "library/pipeline.h"
#include "output/scan_stepping.h"

namespace orbek::library {

namespace {

output::ScanRange<double> DensityScan() {
  const LibraryParams& p = lib.p;
  return {p.no0, p.dno, p.nox, p.dnoIncrem};
}

output::ScanRange<double> FieldScan() {
  const LibraryParams& p = lib.p;
  return {p.Bo0, p.dBo, p.Box, p.dBoIncrem};
}

int KIntervals(double kmx) {
  const LibraryParams& p = lib.p;
  return calc::KIntervalCount(p.km0, p.dk, kmx);
}

}  // namespace

double AutoKMax(double no, double Bo) {
  const LibraryParams& p = lib.p;
  const double kh = HELICON_K_FACTOR * std::sqrt(p.fo * no / Bo);
  const double u = PI / p.Lc;
  const double q = kh / u;
  return q <= 1 ? 2 * u * std::ceil(q) : 2 * u * std::floor(q);
}

double ScanMaxKMax() {
  double kept = 0;
  for (const double Bo : output::ScanPoints(FieldScan()))
    for (const double no : output::ScanPoints(DensityScan())) {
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

void ProduceOutputs() {
  Log("determining outputs requested");
  LibraryParams& p = lib.p;
  Debug(p.fileout);
  if (CancelRequested()) return;
  // One calculation at the start values.
  if (p.outflags != 0) {
    p.Bo = p.Bo0;
    p.no = p.no0;
    AutoKRange();
    ComputeStages();
  }
}

}  // namespace orbek::library
