#pragma once
// The built-in engine's error record: the shared bits, codes and messages (calc/numerics/errors.h)
// and the recording of an error in the engine state.

#include "calc/numerics/errors.h"

namespace orbek::calc {

using enum numerics::ErrorFlag;
using enum numerics::ErrorCode;
using numerics::ErrorCode;
using numerics::ErrorMessage;

//! Sets the flag in errflags and makes code the last error of the run.
void RecordError(unsigned flag, ErrorCode code);

}  // namespace orbek::calc
