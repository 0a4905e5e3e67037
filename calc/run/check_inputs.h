#pragma once
// The input checks of a run: every value that would make the engine divide by zero, index outside
// an array, loop without end or allocate without bound is refused here, before anything is derived
// or computed.

#include "core/run/run_limits.h"

namespace orbek::calc {

//! Smallest threshold of the scaled solutions.
constexpr long double EB_MIN = 20;

//! Logs "checking inputs..." and applies the tests in their order; the first that fails sets
//! errcode. \return 0 when every test passes, 1 otherwise.
int CheckInputs();

}  // namespace orbek::calc
