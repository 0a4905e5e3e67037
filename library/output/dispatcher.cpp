#include "library/output/dispatcher.h"

#include "core/run/outflags.h"
#include "core/run/scan_stepping.h"
#include "core/writers/requested_files.h"
#include "library/output/auto_k_range.h"
#include "library/output/field_map_files.h"
#include "library/output/output_state.h"
#include "library/output/scan_files.h"
#include "library/stages/errors.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"
#include "library/stages/stage_pipeline.h"

namespace orbek::library {

namespace {

run::ScanRange<double> DensityScan() {
  const LibraryParams& p = lib.p;
  return {p.no0, p.dno, p.nox, p.dnoIncrem};
}

run::ScanRange<double> FieldScan() {
  const LibraryParams& p = lib.p;
  return {p.Bo0, p.dBo, p.Box, p.dBoIncrem};
}

// The calculation at the start values and its writers, each after a cancel test. A failed
// calculation closes every writer's gate: no field map, S-Pk or S file is written, and the files of
// an earlier run stay.
void RunSingleCalculation() {
  LibraryParams& p = lib.p;
  p.Bo = p.Bo0;
  p.no = p.no0;
  AutoKRange();
  ComputeScanPoint();
  // A field-map file that did not open is recorded only after the other writers, so that it does
  // not close their error gate.
  bool mapsWritten = true;
  if (Requested(run::BEzp)) {
    if (CancelRequested()) return;
    mapsWritten = DoBEJrzpFiles() && mapsWritten;
  }
  if (Requested(run::BErp)) {
    if (CancelRequested()) return;
    mapsWritten = DoBEJrpzFiles() && mapsWritten;
  }
  if (Requested(run::Skj)) {
    if (CancelRequested()) return;
    WriteSkFile();
  }
  if (Requested(run::Snj)) {
    if (CancelRequested()) return;
    DoSFile();
  }
  if (!mapsWritten) library::RecordError(run::ERR_FILE, run::FILE_NOT_WRITTEN);
}

}  // namespace

void ComputeScanPoint() {
  if (lib.hooks.computeStages) {
    lib.hooks.computeStages();
  } else {
    ComputeStages();
  }
}

bool Requested(unsigned flags) { return (lib.p.outflags & flags) != 0; }

bool HasScan() { return lib.p.dno != 0 || lib.p.dBo != 0; }

int ScanType() { return run::ScanTypeOf(DensityScan(), FieldScan()); }

std::vector<double> DensityValues() { return run::ScanPoints(DensityScan()); }

std::vector<double> FieldValues() { return run::ScanPoints(FieldScan()); }

void ReportUnwrittenFiles() {
  const LibraryParams& p = lib.p;
  const std::string line =
      writers::UnwrittenFilesLine(CancelRequested(), p.errflags,
                                  writers::RequestedFiles(p.fileout, p.outflags, p.zpflags, p.rpflags), results.written);
  if (!line.empty()) Flow(line.c_str());
}

void ProduceOutputs() {
  Log("determining outputs requested");
  Debug(lib.p.fileout);
  if (Requested(run::RnB)) DoRnBFile();
  if (CancelRequested()) return;
  if (Requested(run::RPk | run::RPr | run::RPz)) DoRPkRPrRPzFile();
  if (CancelRequested()) return;
  if (Requested(run::BEzp | run::BErp | run::Skj | run::Snj)) RunSingleCalculation();
}

}  // namespace orbek::library
