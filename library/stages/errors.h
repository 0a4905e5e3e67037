#pragma once
// The calculation library's error record: the shared bits, codes and messages (core/run/errors.h)
// and the recording of an error in the run state.

#include <string>

#include "core/run/errors.h"

namespace orbek::library {

//! Sets the flag in errflags and makes code the last error of the run.
void RecordError(unsigned flag, run::ErrorCode code);

//! A fault of the step what at the current scan point, recorded as the built-in engine records one:
//! the failure line "<what> at no = <no>, Bo = <Bo> failed: <reason>", errflags 0x40 and errcode 10.
void RecordComputeFault(const char* what, const std::string& reason);

}  // namespace orbek::library
