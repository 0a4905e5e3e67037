#pragma once
// The wave-number and axial ranges of a bounded cavity, as the launch hands them to the engines.

namespace orbek::gui {

struct BoundedRanges {
  long double km0, dk, kmx;  //!< wave numbers [m^-1]
  long double z0, zx;        //!< axial range [m]
};

//! The cavity modes: dk = km0 = pi/Lc (pi = 3.141592653589793), kmx = 2 dk floor(kh/dk) with the
//! helicon wave number kh = 1.12e-7 sqrt(fo no0 / Bo0) (fo no0 rounded to double before the division,
//! the rest extended); zx = Lc/2 rounded half-up to 0.005 m, z0 = -zx. Units: fo [Hz], no0 [cm^-3],
//! Bo0 [G], Lc [m]. Throws InputRefusal, "Lc = 0 refused: Lc must be above 0", for the first of
//! no0, Bo0, fo and Lc that is not a finite number above 0, and FloatingPointError when the
//! arithmetic faults for others (fo no0 beyond the double range).
BoundedRanges BoundedKRange(long double fo, long double no0, long double Bo0, long double Lc);

}  // namespace orbek::gui
