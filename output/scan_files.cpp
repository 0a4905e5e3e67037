#include "output/scan_files.h"

#include <cstddef>

#include "calc/constants.h"
#include "calc/engine_state.h"
#include "calc/errors.h"
#include "calc/numerics/outflags.h"
#include "calc/reporting.h"
#include "output/scan.h"

namespace orbek::output {

namespace {

using calc::engine;

bool GateOpen() { return engine.p.errflags == 0; }

// The last k point of the S-Pk columns: with Automatic every point shares the grid of the largest
// range of the run.
int LastSpectrumPoint() { return engine.p.Automatic ? engine.p.nkAlloc : engine.p.nk; }

// A spectrum entry of the current point; above its own nk the point has no value, and the array
// may still hold an earlier point's.
long double SpectrumEntry(const calc::RealKArray& a, int j) { return j <= engine.p.nk ? a[j] : 0; }

// Heads of the columns: the title column is headed by the fixed variable of the scan, or by Bo when
// both are scanned; the S-Pk columns by Bo unless only no is scanned; the Pr and Pz columns by no
// unless only Bo is scanned.
long double TitleHead() { return ScanType() == 2 ? engine.p.no : engine.p.Bo; }
long double SpectrumHead() { return ScanType() == 1 ? engine.p.no : engine.p.Bo; }
long double ProfileHead() { return ScanType() == 2 ? engine.p.Bo : engine.p.no; }

void WriteRows(ResultStream& s, ColumnTable& table, std::size_t rows) {
  for (std::size_t r = 0; r < rows; ++r) {
    for (const Column& column : table)
      if (r < column.size()) s.Value(column[r]);
    s.EndRow();
  }
  table.clear();
}

// A profile column (Pr, Pz) of the current point: in the table with a scan, else written at once
// beside the title column.
void AddProfileColumn(ResultStream& s, ColumnTable& table, Column column) {
  table.push_back(std::move(column));
  if (!HasScan()) WriteRows(s, table, table.back().size());
}

void RecordFileNotWritten() { calc::RecordError(calc::ERR_FILE, calc::FILE_NOT_WRITTEN); }

}  // namespace

bool OpenResultFile(ResultStream& s, const char* name) {
  const auto path = calc::ConcatStrings(engine.p.fileout, name);
  if (s.Open(path.get())) return true;
  RecordFileNotWritten();
  return false;
}

void CloseResultFile(ResultStream& s) {
  if (!s.Close()) RecordFileNotWritten();
}

void OpenPrFile(ResultStream& s) {
  calc::Log(".creating RPr file");
  OpenResultFile(s, "Pr.csv");
}

void OpenPzFile(ResultStream& s) {
  calc::Log(".creating RPz file");
  OpenResultFile(s, "Pz.csv");
}

void WriteRPkRPrTitle(ResultStream& pr, ColumnTable& RPrTable) {
  calc::Log(".writing title to RPk/RPr file");
  if (engine.p.outflags & numerics::RPk) WriteRPkTitle();
  if (engine.p.outflags & numerics::RPr) WriteRPrTitle(pr, RPrTable);
}

void WriteRPkTitle() {
  calc::Log(".writing RPk file title");
  const calc::EngineParams& p = engine.p;
  const calc::RealKArray& k_v = engine.grids.k_v;
  ColumnTable& table = out.RPkTable;
  // With a scan: one title column (head, Tea, k). Without: the four columns k, Sk, Pk, Pantk,
  // headed by Bo, no, R and Rant.
  table.assign(HasScan() ? 1 : 4, Column{});
  if (!GateOpen()) return;
  if (HasScan()) {
    table[0] = {TitleHead(), p.Tea};
  } else {
    table[1].push_back(p.no);
  }
  for (int j = 0; j <= LastSpectrumPoint(); ++j) table[0].push_back(k_v[j]);
}

void AddRPkRow() {
  calc::Log(".writing results to RPk file");
  if (!GateOpen()) return;
  const calc::EngineParams& p = engine.p;
  const calc::CouplingsState& c = engine.couplings;
  ColumnTable& table = out.RPkTable;
  if (HasScan()) {
    Column column{SpectrumHead(), c.R};
    for (int j = 0; j <= LastSpectrumPoint(); ++j) column.push_back(SpectrumEntry(c.Pk, j));
    table.push_back(std::move(column));
    return;
  }
  if (table.size() != 4) return;
  table[0].insert(table[0].begin(), p.Bo);
  table[2].push_back(c.R);
  table[3].push_back(c.Rant);
  for (int j = 0; j <= LastSpectrumPoint(); ++j) {
    table[2].push_back(SpectrumEntry(c.Pk, j));
    table[3].push_back(SpectrumEntry(c.Pantk, j));
  }
}

void WriteRPrTitle(ResultStream&, ColumnTable& RPrTable) {
  calc::Log(".writing RPr file title");
  RPrTable.assign(1, Column{});
  if (!GateOpen()) return;
  const calc::EngineParams& p = engine.p;
  RPrTable[0] = {TitleHead(), p.Tea};
  for (int i = 0; i <= p.N; ++i) RPrTable[0].push_back(engine.grids.r_v[i]);
}

void AddRPrRow(ResultStream& pr, ColumnTable& RPrTable) {
  calc::Log(".writing results to RPr file");
  if (!GateOpen()) return;
  const calc::EngineParams& p = engine.p;
  Column column{ProfileHead(), engine.couplings.R};
  for (int i = 0; i <= p.N; ++i) column.push_back(engine.couplings.Pr[i]);
  AddProfileColumn(pr, RPrTable, std::move(column));
}

void WriteRPzTitle(ResultStream&, ColumnTable& RPzTable) {
  calc::Log(".writing Pz file title");
  RPzTable.assign(1, Column{});
  if (!GateOpen()) return;
  calc::EngineParams& p = engine.p;
  RPzTable[0] = {TitleHead(), p.Tea};
  p.dz = calc::Z_STEP;
  for (int i = 0; i <= p.nz; ++i) RPzTable[0].push_back(static_cast<long double>(i) * p.dz + p.z0);
}

void AddRPzRow(ResultStream& pz, ColumnTable& RPzTable) {
  calc::Log(".writing results to Pz file");
  if (!GateOpen()) return;
  Column column{ProfileHead(), out.Rz};
  for (int j = 0; j <= engine.p.nz; ++j) column.push_back(out.Pz[j]);
  AddProfileColumn(pz, RPzTable, std::move(column));
}

void WriteTransposed(ResultStream& s, ColumnTable& table) {
  WriteRows(s, table, table.empty() ? 0 : table.front().size());
}

void WriteSkFile() {
  programflow(".writing results to Sk file");
  ResultStream s;
  OpenResultFile(s, "S-Pk.csv");
  countup();
  ColumnTable& table = out.RPkTable;
  if (GateOpen()) {
    if (HasScan()) {
      WriteTransposed(s, table);
    } else if (table.size() == 4) {
      // Sk of the single calculation, at the same start values as the pass's point.
      for (int j = 0; j <= engine.p.nk; ++j) table[1].push_back(engine.couplings.Sk[j]);
      WriteRows(s, table, table[3].size());
    }
  }
  table.clear();
  CloseResultFile(s);
}

void DoSkFile() {
  calc::Log("doing Skfile...");
  WriteSkFile();
}

void DoSFile() {
  calc::Log("doing S file...");
  ResultStream s;
  if (!OpenResultFile(s, "S.prn")) return;
  calc::Log(".writing results to S file");
  const calc::EngineParams& p = engine.p;
  for (int i = 0; i <= p.N; ++i) {
    for (int j = 0; j <= p.nk; ++j) s.Padded(engine.couplings.S[i][j]);
    s.EndRow();
  }
  CloseResultFile(s);
}

}  // namespace orbek::output
