#pragma once
// The built-in engine's scan result files: "S-Pk.csv" (wave-number spectra), "Pr.csv" (absorbed
// power over r), "Pz.csv" (absorbed power along z), "RnB.csv" (loading resistance over the (no, Bo)
// plane) and "S.prn" (the absorbed power density S over r and k), each named fileout + its fixed
// name, in the layouts of the shared writers (core/writers/scan_tables.h).
//
// Error gate: once errflags is not 0 (a file that did not open, a faulted calculation) the table
// builders add nothing more and the S-Pk, Pr and Pz files are dropped (the files of an earlier run
// stay); the RnB and S writers do not look at it. A file that does not open, or whose contents do not all reach the disk, is recorded as
// errflags 0x01, errcode 0.

#include "core/writers/result_stream.h"
#include "calc/output/output_state.h"

namespace orbek::calc {

using writers::ResultStream;

//! Opens fileout + name, or records the file error (errflags 0x01, errcode 0) and returns false.
bool OpenResultFile(ResultStream& s, const char* name);
//! Completes the file and records the file error when something written did not reach it.
void CloseResultFile(ResultStream& s);
//! Completes the file of a pass that ran to its end, or drops it (the previous file stays) when the
//! pass was cancelled or, for the tables, when a failure of the run closed their error gate: what
//! the file then holds (nothing, or the columns before the failure) is no result.
void FinishResultFile(ResultStream& s, bool complete);

//! Opens fileout + "Pr.csv" / "Pz.csv" into the pass's stream, or records the file error.
void OpenPrFile(ResultStream& s);
void OpenPzFile(ResultStream& s);

//! At the first point of the RPk/RPr pass: the S-Pk title column (RPk) and the Pr title column (RPr).
void WriteRPkRPrTitle(ResultStream& pr, ColumnTable& RPrTable);
void WriteRPkTitle();
//! The S-Pk column of the current point: head, R, Pk[0..K], 0 above the point's own nk.
void AddRPkRow();
void WriteRPrTitle(ResultStream& pr, ColumnTable& RPrTable);
//! The Pr column of the current point: head, R, Pr[0..N]; without a scan the file is written at once.
void AddRPrRow(ResultStream& pr, ColumnTable& RPrTable);
//! The Pz title column: head, Tea, z_0..z_nz.
void WriteRPzTitle(ResultStream& pz, ColumnTable& RPzTable);
//! The Pz column of the current point after its axial power: head, Rz, Pz[0..nz].
void AddRPzRow(ResultStream& pz, ColumnTable& RPzTable);

//! "S-Pk.csv" from the table of the RPk/RPr pass, after the single calculation.
void DoSkFile();
void WriteSkFile();
//! "S.prn" from the single calculation.
void DoSFile();
//! "RnB.csv": a scan of its own over no (rows) and Bo (columns), one calculation per point.
void DoRnBFile();

}  // namespace orbek::calc
