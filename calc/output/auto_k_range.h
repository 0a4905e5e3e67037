#pragma once
// The automatic k range of the bounded cavity (Automatic): the k maximum of each scan point is an
// even multiple of pi/Lc near the estimated helicon wave number, and the stage arrays are sized
// once for the largest of them.

namespace orbek::calc {

//! run::AutoKMaxOf with the run's fo and Lc and the engine's pi of the automatic range.
long double AutoKMax(long double no, long double Bo);

//! The largest AutoKMax over every point of the run's scan (0 before the first).
long double ScanMaxKMax();

//! With Automatic: nk = nkAlloc = the k intervals of the largest automatic range, kmxAlloc = its
//! maximum. Runs before the stage arrays are sized; nothing without Automatic.
void SizeKGrid();

//! With Automatic: kmx and nk of the current no and Bo. Nothing without Automatic.
void AutoKRange();

}  // namespace orbek::calc
