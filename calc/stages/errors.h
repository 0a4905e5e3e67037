#pragma once
// The built-in engine's error record: the shared bits, codes and messages (core/run/errors.h)
// and the recording of an error in the engine state.

#include "core/run/errors.h"

namespace orbek::calc {

using enum run::ErrorFlag;
using enum run::ErrorCode;
using run::ErrorCode;
using run::ErrorMessage;

//! Sets the flag in errflags and makes code the last error of the run.
void RecordError(unsigned flag, ErrorCode code);

}  // namespace orbek::calc
