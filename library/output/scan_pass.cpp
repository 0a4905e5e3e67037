// The shared spectrum, radial-power and axial-power scan: one calculation per (no, Bo) point, field
// outer and density inner, serving the S-Pk, Pr and Pz files together.

#include <algorithm>

#include "core/run/outflags.h"
#include "core/writers/column_table.h"
#include "library/output/axial_power.h"
#include "library/output/auto_k_range.h"
#include "library/output/dispatcher.h"
#include "library/output/output_state.h"
#include "library/output/scan_files.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

// The spectra of the earlier calculations (the RnB scan runs first) must not reach a column above
// a point's own k range: the shared grid of a bounded-cavity scan runs to the largest range.
void ClearSpectra() {
  CouplingsState& c = lib.couplings;
  std::fill(c.Pk.begin(), c.Pk.end(), 0.0);
  std::fill(c.Pantk.begin(), c.Pantk.end(), 0.0);
}

// The columns of one computed point.
void AddPointColumns(ResultStream& pr, ResultStream& pz, ColumnTable& RPrTable, ColumnTable& RPzTable) {
  if (Requested(run::RPk)) AddRPkRow();
  if (Requested(run::RPr)) AddRPrRow(pr, RPrTable);
  if (Requested(run::RPz)) {
    PzCalculation();
    AddRPzRow(pz, RPzTable);
    // Its only reader has copied it, or passed it by on a closed gate.
    results.Pz.Free();
  }
}

}  // namespace

bool RunRPkRPrRPzScan(ResultStream& pr, ResultStream& pz) {
  Log(".preparing RPk/RPr/RPz file");
  LibraryParams& p = lib.p;
  ColumnTable RPrTable, RPzTable;
  ClearSpectra();
  const std::vector<double> densities = DensityValues();
  bool first = true;
  for (const double Bo : FieldValues()) {
    if (CancelRequested()) return false;
    p.Bo = Bo;
    for (const double no : densities) {
      p.no = no;
      Debug("no = ", p.no);
      Debug("Bo = ", p.Bo);
      AutoKRange();
      ComputeScanPoint();
      if (CancelRequested()) return false;
      if (first) WriteRPkRPrTitle(RPrTable, RPzTable);
      first = false;
      AddPointColumns(pr, pz, RPrTable, RPzTable);
    }
  }
  if (HasScan()) {
    if (Requested(run::RPr)) writers::WriteTransposed(pr, RPrTable);
    if (Requested(run::RPz)) writers::WriteTransposed(pz, RPzTable);
  }
  return true;
}

void DoRPkRPrRPzFile() {
  Log("RPk, RPr or RPz file?");
  ResultStream pr, pz;
  if (Requested(run::RPr)) OpenPrFile(pr);
  if (Requested(run::RPz)) OpenPzFile(pz);
  const bool complete = RunRPkRPrRPzScan(pr, pz);
  FinishResultFile(pr, complete);
  FinishResultFile(pz, complete);
}

}  // namespace orbek::library
