// The library's scan-file writers: each logs its line and, while no error is recorded, adds its
// part through the shared writers.

#include "library/output/scan_files.h"

#include "core/run/errors.h"
#include "core/run/outflags.h"
#include "core/writers/scan_tables.h"
#include "library/output/library_outputs.h"
#include "library/output/output_state.h"
#include "library/stages/errors.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"

namespace orbek::library {

namespace {

// The failure line of the file with the stream's reason, and the file error of the run.
void RecordFileNotWritten(const std::string& name, const ResultStream& s) {
  LogFailure(writers::FileFailureLine(name, s.failure()));
  library::RecordError(run::ERR_FILE, run::FILE_NOT_WRITTEN);
}

}  // namespace

bool OpenResultFile(ResultStream& s, const char* name) {
  const std::string path = std::string(lib.p.fileout) + name;
  if (s.Open(path)) return true;
  RecordFileNotWritten(path, s);
  return false;
}

void FinishResultFile(ResultStream& s, bool complete) {
  // Every writer's gate is closed by a failure of the run: what such a file holds (nothing, or the
  // part before the failure) is no result, and the previous file of its name stays.
  const std::string name = s.name();  // empty for a file that did not open
  if (!complete || !LibraryOutputs::TablesGateOpen()) {
    s.Discard();
  } else if (!s.Close()) {
    RecordFileNotWritten(name, s);
  } else if (!name.empty()) {
    results.written.push_back(name);
  }
}

void OpenPrFile(ResultStream& s) {
  Log(".creating RPr file");
  OpenResultFile(s, "Pr.csv");
}

void OpenPzFile(ResultStream& s) {
  Log(".creating RPz file");
  OpenResultFile(s, "Pz.csv");
}

void WriteRPkRPrTitle(ColumnTable& RPrTable, ColumnTable& RPzTable) {
  Log(".writing title to RPk/RPr file");
  const unsigned outflags = lib.p.outflags;
  if (outflags & run::RPk) WriteRPkTitle();
  if (outflags & run::RPr) WriteRPrTitle(RPrTable);
  if (outflags & run::RPz) WriteRPzTitle(RPzTable);
}

void WriteRPkTitle() {
  Log(".writing RPk file title");
  writers::WriteSpectrumTitle<LibraryOutputs>(results.RPkTable);
}

void AddRPkRow() {
  Log(".writing results to RPk file");
  writers::AddSpectrumColumn<LibraryOutputs>(results.RPkTable);
}

void WriteRPrTitle(ColumnTable& RPrTable) {
  Log("writing RPr title");
  writers::WriteRadialTitle<LibraryOutputs>(RPrTable);
}

void AddRPrRow(ResultStream& pr, ColumnTable& RPrTable) {
  Log(".writing RPr");
  writers::AddRadialColumn<LibraryOutputs>(pr, RPrTable);
}

void WriteRPzTitle(ColumnTable& RPzTable) {
  Log(".writing RPz file title");
  writers::WriteAxialTitle<LibraryOutputs>(RPzTable);
}

void AddRPzRow(ResultStream& pz, ColumnTable& RPzTable) {
  Log(".writing results to RPz file");
  writers::AddAxialColumn<LibraryOutputs>(pz, RPzTable);
}

void WriteSkFile() {
  Log("Skj file");
  Flow(".writing Skj");
  ResultStream s;
  OpenResultFile(s, "S-Pk.csv");
  Step();
  writers::WriteSpectrumFile<LibraryOutputs>(s, results.RPkTable);
  FinishResultFile(s, true);
}

void DoSFile() {
  Log("Snj file");
  ResultStream s;
  Flow(".creating Snj file");
  OpenResultFile(s, "S.prn");
  Log(".writing Snj");
  if (LibraryOutputs::PlainFilesGateOpen()) writers::WriteSRows<LibraryOutputs>(s);
  FinishResultFile(s, true);
}

}  // namespace orbek::library
