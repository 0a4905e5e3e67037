#pragma once
// The axial range of the field maps and the axial power: from the cavity length with "Bounded",
// else the typed Zmax; symmetric about the antenna midplane.

namespace orbek::gui {

//! With "Bounded": the half cavity length rounded half-up to a multiple of 0.005 m,
//! floor(100 Lc + 0.5) * 0.005, in extended precision (Lc = 0.145 gives 0.075; in double 0.07).
//! Throws FloatingPointError when the arithmetic faults.
long double BoundedAxialEnd(long double Lc);

//! pi/dk in double precision (pi = 3.141592653589793): the half period of the fields in z for the
//! wave-number step dk. Throws FloatingPointError when the arithmetic faults (dk = 0).
double HalfPeriod(long double dk);

}  // namespace orbek::gui
