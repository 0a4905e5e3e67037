// "RnB.csv": the antenna-side loading resistance over the (no, Bo) plane, a scan of its own with the
// density outer and the field inner, one calculation per point.

#include <vector>

#include "core/writers/scan_tables.h"
#include "library/output/auto_k_range.h"
#include "library/output/dispatcher.h"
#include "library/output/library_outputs.h"
#include "library/output/scan_files.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

void OpenRnBFile(ResultStream& s) {
  Log(".creating RnB file");
  OpenResultFile(s, "RnB.csv");
}

void WriteRnBTitle(ResultStream& s, const std::vector<double>& fields) {
  Log(".writing RnB file title");
  if (LibraryOutputs::PlainFilesGateOpen()) writers::WriteRnBTitleRow(s, fields);
}

// One row per density: the density, then Rant at every field value. A cancel stops the scan at
// once (false: the file is no result). A calculation that fails closes the gate and stops the scan:
// the file would be cut there, so it is dropped when it is finished (FinishResultFile).
bool WriteRnBRows(ResultStream& s, const std::vector<double>& fields) {
  Flow(".ready to write RnB file");
  if (!LibraryOutputs::PlainFilesGateOpen()) return true;
  LibraryParams& p = lib.p;
  for (const double no : DensityValues()) {
    p.no = no;
    s.Value(p.no);
    if (CancelRequested()) return false;
    for (const double Bo : fields) {
      p.Bo = Bo;
      AutoKRange();
      Debug("no = ", p.no);
      Debug("Bo = ", p.Bo);
      if (CancelRequested()) return false;
      ComputeScanPoint();
      if (CancelRequested()) return false;
      if (!LibraryOutputs::PlainFilesGateOpen()) return true;
      s.Value(lib.couplings.Rant);
    }
    s.EndRow();
  }
  return true;
}

}  // namespace

void DoRnBFile() {
  Log("RnB file");
  ResultStream s;
  OpenRnBFile(s);
  const std::vector<double> fields = FieldValues();
  WriteRnBTitle(s, fields);
  FinishResultFile(s, WriteRnBRows(s, fields));
}

}  // namespace orbek::library
