/*
 * Sizes the automatic k range and runs the requested calculation, all through the shared lib.p.
 * ScanMaxKMax keeps the largest AutoKMax over a field-outer, density-inner scan. SizeKGrid turns
 * that maximum into nk and nkAlloc once per run, and AutoKRange sets kmx and nk for each
 * calculation's no and Bo.
 */
#include "library/dispatcher.h"

#include "calc/numerics/outflags.h"
#include "calc/numerics/run_sizes.h"
#include "library/callbacks.h"
#include "library/constants.h"
#include "library/library_state.h"
#include "library/pipeline.h"
#include "calc/numerics/scan_stepping.h"

namespace orbek::library {

namespace {

numerics::ScanRange<double> DensityScan() {
  const LibraryParams& p = lib.p;
  return {p.no0, p.dno, p.nox, p.dnoIncrem};
}

numerics::ScanRange<double> FieldScan() {
  const LibraryParams& p = lib.p;
  return {p.Bo0, p.dBo, p.Box, p.dBoIncrem};
}

int KIntervals(double kmx) {
  const LibraryParams& p = lib.p;
  return numerics::KIntervalCount<double>(p.km0, p.dk, kmx);
}

}  // namespace

double AutoKMax(double no, double Bo) {
  const LibraryParams& p = lib.p;
  return numerics::AutoKMaxOf<double>(p.fo, p.Lc, no, Bo, PI);
}

double ScanMaxKMax() {
  // Starting from 0, the result stays 0 when no scan point exceeds it.
  double kept = 0;
  for (const double Bo : numerics::ScanPoints(FieldScan()))
    for (const double no : numerics::ScanPoints(DensityScan())) {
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
  // kmx has to be set before nk, because nk is the count of dk intervals from km0 up to kmx.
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
    // AutoKRange reads no and Bo, so both are set to their start values before it runs.
    p.Bo = p.Bo0;
    p.no = p.no0;
    AutoKRange();
    ComputeStages();
  }
}

}  // namespace orbek::library
