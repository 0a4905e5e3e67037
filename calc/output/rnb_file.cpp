// "RnB.csv": the loading resistance over the (no, Bo) plane, a pass of its own with no outer.

#include <limits>
#include <vector>

#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/reporting.h"
#include "core/writers/scan_tables.h"
#include "calc/output/auto_k_range.h"
#include "calc/output/dispatcher.h"
#include "calc/output/scan.h"
#include "calc/output/scan_files.h"

namespace orbek::calc {

namespace {

// Row 0: "0," and every field value of the scan.
void WriteRnBTitle(ResultStream& s, const std::vector<long double>& BoValues) {
  Log(".writing RnB file title");
  writers::WriteRnBTitleRow(s, BoValues);
}

// One row per density: the density, then the loading resistance at every field value. A point
// whose calculation faulted has no resistance and is written "nan", so the table stays
// rectangular. False when a cancel stopped the scan: the file is then not a result.
bool WriteRnBRows(ResultStream& s, const std::vector<long double>& noValues,
                  const std::vector<long double>& BoValues) {
  Log(".writing RnB file");
  EngineParams& p = engine.p;
  for (const long double no : noValues) {
    p.no = no;
    s.Value(no);
    for (const long double Bo : BoValues) {
      p.Bo = Bo;
      AutoKRange();
      rundebugmessage("no = ", p.no);
      rundebugmessage("Bo = ", p.Bo);
      if (CancelRequested()) return false;
      const PointResult result = ComputeScanPoint();
      if (result == PointResult::Cancelled) return false;
      const CouplingsState& c = engine.couplings;
      s.Value(result == PointResult::Faulted ? std::numeric_limits<long double>::quiet_NaN()
                                             : (p.useRant3 != 0 ? c.Rant3 : c.Rant));
    }
    s.EndRow();
  }
  return true;
}

}  // namespace

void DoRnBFile() {
  Log("doing RnB file...");
  ResultStream s;
  if (!OpenResultFile(s, "RnB.csv")) return;
  const std::vector<long double> noValues = ScanValues(SCAN_NO);
  const std::vector<long double> BoValues = ScanValues(SCAN_BO);
  TestFpFlagsAtStageEnd();
  WriteRnBTitle(s, BoValues);
  FinishResultFile(s, WriteRnBRows(s, noValues, BoValues));
}

}  // namespace orbek::calc
