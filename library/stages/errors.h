#pragma once
// The calculation library's error record: the shared bits, codes and messages (core/run/errors.h)
// and the recording of an error in the run state.

#include "core/run/errors.h"

namespace orbek::library {

//! Sets the flag in errflags and makes code the last error of the run.
void RecordError(unsigned flag, run::ErrorCode code);

}  // namespace orbek::library
