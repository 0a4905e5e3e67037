#pragma once
// The library's scan result files, in the layouts of the shared writers
// (core/writers/scan_tables.h): "S-Pk.csv", "Pr.csv" and "Pz.csv" from the shared spectrum,
// radial-power and axial-power scan (field outer, density inner), "RnB.csv" from a scan of its own
// (density outer, field inner), and the S-Pk and S files of the single calculation.
//
// Every writer logs its line and then does nothing while errflags is not 0, whatever set it; the
// calculations of the run go on. A file that does not open, or whose contents do not all reach the
// disk, is recorded as errflags 0x01, errcode 0. A cancelled scan writes nothing: its files are
// dropped and the previous files of those names stay as they were.

#include "core/writers/column_table.h"
#include "core/writers/result_stream.h"

namespace orbek::library {

using writers::ResultStream;
using ColumnTable = writers::ColumnTable<double>;

//! Opens fileout + name, or records the file error and returns false.
bool OpenResultFile(ResultStream& s, const char* name);
//! Completes the file of a writer that ran to its end (recording the file error when something did
//! not reach the disk), or drops it when a cancel stopped the writer.
void FinishResultFile(ResultStream& s, bool complete);

// ---- the shared S-Pk/Pr/Pz scan ----

//! "RPk, RPr or RPz file?": opens the requested Pr and Pz files and runs the scan.
void DoRPkRPrRPzFile();
//! The scan loop; false when a cancel stopped it.
bool RunRPkRPrRPzScan(ResultStream& pr, ResultStream& pz);

void OpenPrFile(ResultStream& s);
void OpenPzFile(ResultStream& s);
//! At the first point: the title columns of the requested tables.
void WriteRPkRPrTitle(ColumnTable& RPrTable, ColumnTable& RPzTable);
void WriteRPkTitle();
//! The S-Pk column of the current point: head, R, Pk[0..K], 0 above the point's own nk.
void AddRPkRow();
void WriteRPrTitle(ColumnTable& RPrTable);
//! The Pr column of the current point; without a scan the file is written at once.
void AddRPrRow(ResultStream& pr, ColumnTable& RPrTable);
void WriteRPzTitle(ColumnTable& RPzTable);
//! The Pz column of the current point after its PzCalculation; without a scan written at once.
void AddRPzRow(ResultStream& pz, ColumnTable& RPzTable);

// ---- the single calculation's files ----

//! "S-Pk.csv" from the table the scan gathered (and, without a scan, Sk of this calculation).
void WriteSkFile();
//! "S.prn": S[i][j] of this calculation.
void DoSFile();

// ---- the RnB scan ----

//! "RnB.csv": the antenna-side resistance over density (rows) and field (columns).
void DoRnBFile();

}  // namespace orbek::library
