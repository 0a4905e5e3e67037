#pragma once
// The automatic k range of the bounded cavity (Automatic): the k maximum of each scan point is an
// even multiple of pi/Lc near the estimated helicon wave number, and the solution tables are sized
// once for the largest of them.

namespace orbek::library {

//! The automatic k maximum [m^-1] of one point: with kh = 1.12e-7 sqrt(fo no/Bo), u = pi/Lc and
//! q = kh/u, 2u ceil(q) when q <= 1, else 2u floor(q).
double AutoKMax(double no, double Bo);
//! The largest AutoKMax over every point of the spectrum scan, in its order (field outer).
double ScanMaxKMax();
//! With Automatic: nk = nkAlloc = the k intervals of ScanMaxKMax; nothing otherwise.
void SizeKGrid();
//! With Automatic: kmx and nk of the current no and Bo; nothing otherwise.
void AutoKRange();

}  // namespace orbek::library
