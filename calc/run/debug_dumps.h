#pragma once
// Debug files of the programmer's debug mode (never set by the window): the total field arrays as
// text matrices in the current directory, without the fileout prefix.

#include "calc/stages/stage_array.h"

namespace orbek::calc {

//! Creates the empty "dbg.txt" and dumps the nine total arrays DBr .. DJz as the last ComputeStages
//! left them ("dbg DBr.txt" .. "dbg DJz.txt"), trunc(N) + 1 rows by nk + 1 columns, 30 digits. A
//! dump that does not open is reported on stderr and the others are still written.
void WriteDebugDumps();

//! Writes rows x columns of the array to the file: per row the real parts, then the imaginary parts,
//! each right-aligned in 40 characters with `precision` significant digits (general notation), no
//! separators, CR LF line ends. \return 0, or 1 when the file does not open ("ERROR in opening file
//! for writing" on stderr).
int DumpComplexMatrix(const char* name, const StageArray& array, int rows, int columns, int precision);

}  // namespace orbek::calc
