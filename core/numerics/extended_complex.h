#pragma once
// The built-in engine's complex type: textbook complex arithmetic in x87 extended precision.

#include <limits>

#include "core/numerics/complex.h"

namespace orbek {

static_assert(std::numeric_limits<long double>::digits == 64, "the engine needs the x87 80-bit long double");

//! The engine's complex value, a pair of long doubles with the plain formulas of numerics.
using Complex = numerics::BasicComplex<long double>;

}  // namespace orbek
