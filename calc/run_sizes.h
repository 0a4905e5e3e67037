#pragma once
// Sizes that a run derives from its inputs: the number of k intervals, of axial steps and the
// radial row of the z line. One function each, shared by the parameter intake, the automatic k range
// and the field lines, so that the arrays and the loops that fill them always agree.
// The caller bounds the inputs first (CheckInputs): every result fits an int.

namespace orbek::calc {

//! Number of k intervals nk of the range km0..kmx with step dk [m^-1]: the ceiling of the extended
//! quotient (kmx - km0)/dk, taken after a relative 1e-9 is subtracted, and never below 0. A range
//! that is a whole number of steps up to rounding (the bounded cavity's 2f - 1 steps, or 5..5.9 by
//! 0.3, whose quotient is 3.0000000000000000002) thus gains no last interval of a few ulp, whose end
//! point would count twice at full weight in the field sums.
int KIntervalCount(long double km0, long double dk, long double kmx);

//! Number of axial steps nz of the range z0..zx [m] with the 0.01 m step: the extended product
//! (zx - z0)*100 rounded to double, then floored (the rounding first: (0, 0.29) gives 29, not 28).
int AxialStepCount(long double z0, long double zx);

//! Radial row of the z line at rp [m]: floor((rp/a)(N + 1)), the quotient, then the product in
//! extended precision, rounded to double before the floor; the row whose radius is the smallest
//! grid radius strictly above rp ((0.05, 49, 0.02) gives 20, r = 0.021 m).
int RadialRowOf(long double rp, long double a, long double N);

//! Estimated helicon wave number [m^-1] of fo [Hz], no [cm^-3], Bo [G]: sqrt(fo*no/Bo) * 1.12e-7,
//! quotient and root in extended precision.
long double EstimatedHeliconK(long double fo, long double no, long double Bo);

}  // namespace orbek::calc
