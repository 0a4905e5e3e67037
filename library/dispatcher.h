#pragma once
// The library's output dispatcher: which calculations the requested outputs need, and the k range
// of the bounded cavity (Automatic), sized once for the whole run and set for each calculation.

namespace orbek::library {

//! "determining outputs requested" and the fileout debug line, then the requested calculations.
void ProduceOutputs();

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
