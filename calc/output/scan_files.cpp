/*
 * Opens, fills and finishes the engine's scan result files. Each path is fileout followed by a
 * fixed name, and the shared writers fill the file through EngineOutputs. A finished file is
 * closed and its name appended to results.written, or discarded. A failed open or close logs a
 * failure line and records the file error. S-Pk columns collect in results.RPkTable, while the Pr
 * and Pz tables belong to the caller.
 */
#include "calc/output/scan_files.h"

#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "calc/stages/reporting.h"
#include "core/run/outflags.h"
#include "core/writers/scan_tables.h"
#include "calc/output/engine_outputs.h"

namespace orbek::calc {

namespace {

// The failure line of the file with the stream's reason, and the file error of the run.
void RecordFileNotWritten(const std::string& name, const ResultStream& s) {
  LogFailure(writers::FileFailureLine(name, s.failure()));
  RecordError(ERR_FILE, FILE_NOT_WRITTEN);
}

}  // namespace

bool OpenResultFile(ResultStream& s, const char* name) {
  // The name is appended without a separator: fileout "out_" with "RnB.csv" gives "out_RnB.csv".
  const std::string path = std::string(engine.p.fileout) + name;
  if (s.Open(path)) return true;
  RecordFileNotWritten(path, s);
  return false;
}

void CloseResultFile(ResultStream& s) {
  // The name is taken before Close, so the failure line and the written list use the name the file
  // was opened with.
  const std::string name = s.name();  // empty for a file that did not open
  if (!s.Close()) {
    RecordFileNotWritten(name, s);
  } else if (!name.empty()) {
    results.written.push_back(name);
  }
}

void FinishResultFile(ResultStream& s, bool complete) {
  if (complete) {
    CloseResultFile(s);
  } else {
    // A discarded file is not added to results.written.
    s.Discard();
  }
}

void OpenPrFile(ResultStream& s) {
  Log(".creating RPr file");
  // The result is not checked here; a failed open has already recorded the file error.
  OpenResultFile(s, "Pr.csv");
}

void OpenPzFile(ResultStream& s) {
  Log(".creating RPz file");
  OpenResultFile(s, "Pz.csv");
}

void WriteRPkRPrTitle(ResultStream& pr, ColumnTable& RPrTable) {
  Log(".writing title to RPk/RPr file");
  // Each title is written only when its outflags bit is set.
  if (engine.p.outflags & run::RPk) WriteRPkTitle();
  if (engine.p.outflags & run::RPr) WriteRPrTitle(pr, RPrTable);
}

void WriteRPkTitle() {
  Log(".writing RPk file title");
  writers::WriteSpectrumTitle<EngineOutputs>(results.RPkTable);
}

void AddRPkRow() {
  Log(".writing results to RPk file");
  writers::AddSpectrumColumn<EngineOutputs>(results.RPkTable);
}

void WriteRPrTitle(ResultStream&, ColumnTable& RPrTable) {
  Log(".writing RPr file title");
  writers::WriteRadialTitle<EngineOutputs>(RPrTable);
}

void AddRPrRow(ResultStream& pr, ColumnTable& RPrTable) {
  Log(".writing results to RPr file");
  writers::AddRadialColumn<EngineOutputs>(pr, RPrTable);
}

void WriteRPzTitle(ResultStream&, ColumnTable& RPzTable) {
  Log(".writing Pz file title");
  writers::WriteAxialTitle<EngineOutputs>(RPzTable);
}

void AddRPzRow(ResultStream& pz, ColumnTable& RPzTable) {
  Log(".writing results to Pz file");
  writers::AddAxialColumn<EngineOutputs>(pz, RPzTable);
}

void WriteSkFile() {
  programflow(".writing results to Sk file");
  ResultStream s;
  // Writing goes ahead even when the open failed; that failure has already closed the error gate,
  // so the file is then dropped.
  OpenResultFile(s, "S-Pk.csv");
  countup();
  writers::WriteSpectrumFile<EngineOutputs>(s, results.RPkTable);
  // The gate is read after the whole table is written, so an error recorded at any point of the
  // run drops the file.
  FinishResultFile(s, EngineOutputs::TablesGateOpen());
}

void DoSkFile() {
  Log("doing Skfile...");
  WriteSkFile();
}

void DoSFile() {
  Log("doing S file...");
  ResultStream s;
  if (!OpenResultFile(s, "S.prn")) return;
  Log(".writing results to S file");
  writers::WriteSRows<EngineOutputs>(s);
  // With no error gate, an opened S file is always closed and kept when its contents reach the
  // disk.
  CloseResultFile(s);
}

}  // namespace orbek::calc
