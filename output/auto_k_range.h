#pragma once
// The automatic k range of the bounded cavity (Automatic): the k maximum of each scan point is an
// even multiple of pi/Lc near the estimated helicon wave number, and the stage arrays are sized
// once for the largest of them.

#include <cmath>

#include "calc/run_sizes.h"

namespace orbek::output {

//! k maximum [m^-1] of the point (no [cm^-3], Bo [G]) in a cavity of length Lc [m] at the
//! frequency fo [Hz]: with u = pi/Lc and r = kh/u, kh the estimated helicon wave number, 2u ceil(r)
//! when r < 1, else 2u floor(r); at least 2 pi/Lc. Free of engine state, so that the plot page
//! counts the k rows of a point as the engine sized them.
inline long double AutoKMaxOf(long double fo, long double Lc, long double no, long double Bo) {
  const long double kh = calc::EstimatedHeliconK(fo, no, Bo);
  // The cavity's axial modes are k = n pi/Lc; this range keeps an even number of them.
  const long double u = 3.141592653589793 / Lc;
  const long double r = kh / u;
  // floor and ceil take the ratio rounded to double, as the engine's elementary functions do.
  return r < 1 ? (u * 2) * std::ceil(static_cast<double>(r)) : (u * 2) * std::floor(static_cast<double>(r));
}

//! AutoKMaxOf with the run's fo and Lc.
long double AutoKMax(long double no, long double Bo);

//! The largest AutoKMax over every point of the run's scan (0 before the first).
long double ScanMaxKMax();

//! With Automatic: nk = nkAlloc = the k intervals of the largest automatic range, kmxAlloc = its
//! maximum. Runs before the stage arrays are sized; nothing without Automatic.
void SizeKGrid();

//! With Automatic: kmx and nk of the current no and Bo. Nothing without Automatic.
void AutoKRange();

}  // namespace orbek::output
