#pragma once
// The floating-point environment of the program's threads.

namespace orbek::platform {

//! Rounding to nearest, 64-bit x87 mantissa (long double keeps its 80-bit precision), every
//! exception masked and the sticky flags cleared. Traps stay off: on Linux a trapped fault is a
//! SIGFPE, which neither Qt nor libm survives; faults are found by testing the flags instead.
void SetUpFloatingPoint();

}  // namespace orbek::platform
