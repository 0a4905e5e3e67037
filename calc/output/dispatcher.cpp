#include "calc/output/dispatcher.h"

#include <vector>

#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "calc/stages/reporting.h"
#include "calc/stages/stage_pipeline.h"
#include "core/run/outflags.h"
#include "core/writers/column_table.h"
#include "core/writers/requested_files.h"
#include "calc/output/auto_k_range.h"
#include "calc/output/axial_power.h"
#include "calc/output/engine_outputs.h"
#include "calc/output/field_map_files.h"
#include "calc/output/output_state.h"
#include "calc/output/outside_faults.h"
#include "calc/output/scan.h"
#include "calc/output/scan_files.h"

namespace orbek::calc {

OutputHooks outputHooks;

namespace {

bool Requested(unsigned flags) { return (engine.p.outflags & flags) != 0; }

// The scan points of a pass, Bo outer and no inner: each point is set in the engine's no and Bo
// with its automatic k range and calculated; visit(first) then writes a point that computed. A
// faulted point is skipped (it has closed the error gate, the builders would add nothing of it).
// False when the pass was cancelled.
template <typename Visit>
bool ForEachComputedPoint(Visit visit) {
  EngineParams& p = engine.p;
  const std::vector<long double> BoValues = ScanValues(SCAN_BO);
  const std::vector<long double> noValues = ScanValues(SCAN_NO);
  bool first = true;
  for (const long double Bo : BoValues)
    for (const long double no : noValues) {
      if (CancelRequested()) return false;
      p.Bo = Bo;
      p.no = no;
      rundebugmessage("no = ", p.no);
      rundebugmessage("Bo = ", p.Bo);
      AutoKRange();
      const PointResult result = ComputeScanPoint();
      if (result == PointResult::Cancelled) return false;
      if (result == PointResult::Computed) visit(first);
      first = false;
    }
  return true;
}

// False when the pass was cancelled.
bool RunRPkRPrScan(ResultStream& pr, ColumnTable& RPrTable) {
  Log(".preparing RPk/RPr file");
  const bool complete = ForEachComputedPoint([&](bool first) {
    if (first) WriteRPkRPrTitle(pr, RPrTable);
    if (Requested(run::RPk)) AddRPkRow();
    if (Requested(run::RPr)) AddRPrRow(pr, RPrTable);
  });
  if (complete && HasScan() && Requested(run::RPr)) writers::WriteTransposed(pr, RPrTable);
  return complete;
}

bool RunRPzScan(ResultStream& pz) {
  Log(".preparing Pz file");
  ColumnTable RPzTable;
  const bool complete = ForEachComputedPoint([&](bool first) {
    if (first) WriteRPzTitle(pz, RPzTable);
    if (RunChecked("axial power", ComputeAxialPower)) AddRPzRow(pz, RPzTable);
  });
  if (complete && HasScan()) writers::WriteTransposed(pz, RPzTable);
  return complete;
}

// The single calculation at the start values and its writers, each after a cancel test. A faulted
// calculation gives no field map and no S file, and its closed gate drops the S-Pk file: the files
// of an earlier run stay.
void RunSingleCalculation() {
  EngineParams& p = engine.p;
  p.Bo = p.Bo0;
  p.no = p.no0;
  AutoKRange();
  const PointResult result = ComputeScanPoint();
  const bool computed = result == PointResult::Computed;
  // A field-map file that did not open is recorded only after the other writers, so that it does
  // not close the S-Pk file's error gate.
  bool mapsWritten = true;
  if (Requested(run::BEzp)) {
    if (CancelRequested()) return;
    if (computed) mapsWritten = DoBEJrzpFiles() && mapsWritten;
  }
  if (Requested(run::BErp)) {
    if (CancelRequested()) return;
    if (computed) mapsWritten = DoBEJrpzFiles() && mapsWritten;
  }
  if (Requested(run::Skj)) {
    if (CancelRequested()) return;
    DoSkFile();
  }
  if (Requested(run::Snj)) {
    if (CancelRequested()) return;
    if (computed) DoSFile();
  }
  if (!mapsWritten) RecordError(ERR_FILE, FILE_NOT_WRITTEN);
}

}  // namespace

PointResult ComputeScanPoint() {
  EngineParams& p = engine.p;
  // A fault of this calculation shows as a new 0x40 bit, so an earlier one is set aside meanwhile.
  const unsigned before = p.errflags;
  p.errflags &= ~ERR_COMPUTE;
  if (outputHooks.computeStages) {
    outputHooks.computeStages();
  } else {
    ComputeStages();
  }
  const bool faulted = (p.errflags & ERR_COMPUTE) != 0;
  p.errflags |= before;
  if (CancelRequested()) return PointResult::Cancelled;
  return faulted ? PointResult::Faulted : PointResult::Computed;
}

void DoRPkRPrFile() {
  Log("doing RPk/r file...");
  ResultStream pr;
  ColumnTable RPrTable;
  if (Requested(run::RPr)) OpenPrFile(pr);
  const bool complete = RunRPkRPrScan(pr, RPrTable);
  FinishResultFile(pr, complete && EngineOutputs::TablesGateOpen());
}

void DoPzFile() {
  Log("doing Pz file...");
  ResultStream pz;
  if (Requested(run::RPz)) OpenPzFile(pz);
  const bool complete = RunRPzScan(pz);
  FinishResultFile(pz, complete && EngineOutputs::TablesGateOpen());
  results.Pz.Free();
}

void ReportUnwrittenFiles() {
  const EngineParams& p = engine.p;
  const std::string line =
      writers::UnwrittenFilesLine(CancelRequested(), p.errflags,
                                  writers::RequestedFiles(p.fileout, p.outflags, p.zpflags, p.rpflags), results.written);
  if (!line.empty()) Log(line.c_str());
}

void ProduceOutputs() {
  ResetOutputState();
  Log("determining output types...");
  if (Requested(run::RnB)) DoRnBFile();
  if (CancelRequested()) return;
  if (Requested(run::RPk | run::RPr)) {
    DoRPkRPrFile();
    if (CancelRequested()) return;
  }
  if (Requested(run::RPz)) {
    DoPzFile();
    if (CancelRequested()) return;
  }
  if (Requested(run::BEzp | run::BErp | run::Skj | run::Snj)) RunSingleCalculation();
}

}  // namespace orbek::calc
