#pragma once
// The built-in engine's elementary real functions: the double-precision library routines of the
// shared numerics in their long double instance. The engine keeps its quantities in extended
// precision, but every call of sqrt, log, exp, sin, cos, sinh, cosh, fabs and atan2 rounds its
// argument to double and widens the double result; these names make each rounding point visible
// at the call.

#include "core/numerics/double_elementary.h"

namespace orbek::calc {

using numerics::DAtan2;
using numerics::DCos;
using numerics::DCosh;
using numerics::DExp;
using numerics::DFabs;
using numerics::DLog;
using numerics::DSin;
using numerics::DSinh;
using numerics::DSqrt;

}  // namespace orbek::calc
