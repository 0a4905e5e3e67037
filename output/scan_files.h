#pragma once
// The scan result files: "S-Pk.csv" (wave-number spectra), "Pr.csv" (absorbed power over r),
// "Pz.csv" (absorbed power along z), "RnB.csv" (loading resistance over the (no, Bo) plane) and
// "S.prn" (the absorbed power density S over r and k), each named fileout + its fixed name.
//
// The S-Pk, Pr and Pz files are column tables filled point by point during the scan passes (a title
// column, then one column per point) and written transposed. Error gate: once errflags is not 0
// (a file that did not open, a faulted calculation) the table builders add nothing more and the
// S-Pk file is created empty; the RnB and S writers do not look at it. A file that does not open, or
// whose contents do not all reach the disk, is recorded as errflags 0x01, errcode 0.

#include "output/output_state.h"
#include "output/result_stream.h"

namespace orbek::output {

//! Opens fileout + name, or records the file error (errflags 0x01, errcode 0) and returns false.
bool OpenResultFile(ResultStream& s, const char* name);
//! Closes the file and records the file error when something written did not reach it.
void CloseResultFile(ResultStream& s);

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
//! The Pz title column: head, Tea, z_0..z_nz (sets dz).
void WriteRPzTitle(ResultStream& pz, ColumnTable& RPzTable);
//! The Pz column of the current point after its axial power: head, Rz, Pz[0..nz].
void AddRPzRow(ResultStream& pz, ColumnTable& RPzTable);
//! Writes entry r of every column on row r, for as many rows as the first column holds, and
//! empties the table. A column with fewer entries adds nothing to the later rows.
void WriteTransposed(ResultStream& s, ColumnTable& table);

//! "S-Pk.csv" from the table of the RPk/RPr pass, after the single calculation.
void DoSkFile();
void WriteSkFile();
//! "S.prn" from the single calculation.
void DoSFile();
//! "RnB.csv": a scan of its own over no (rows) and Bo (columns), one calculation per point.
void DoRnBFile();

}  // namespace orbek::output
