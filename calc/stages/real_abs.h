#pragma once
// The absolute value of an extended-precision real as the stages take it.

namespace orbek::calc {

//! -x when x < 0, else x: unlike fabs, it keeps the sign of -0.
constexpr long double Abs(long double x) { return x < 0 ? -x : x; }

}  // namespace orbek::calc
