#pragma once
// Phase in degrees of a complex value written in the field-map files.

namespace orbek::output {

//! The phase of x + iy in degrees, in [0, 360): q = y/x rounded to double, t = atan(q) (the extended
//! pi/4 for q = +-1, the extended pi/2 for an infinite q), times 57.29577951308238 (the double of
//! that decimal, slightly above 180/pi, so that (1, 1) gives 45.000000000000046206), plus 180 for
//! x < 0 or 360 for a negative angle.
//! A zero real part of either sign gives +-90 by the sign of y, and (0, 0) a quiet NaN; no
//! floating-point fault flag is raised for any input.
long double PhaseDeg(const long double& x, const long double& y);

}  // namespace orbek::output
