/*
 * Maps error codes to messages and records errors in the engine state's errflags and errcode.
 */
#include "calc/errors.h"

#include "calc/engine_state.h"

namespace orbek::calc {

const std::array<const char*, 11> ErrorMessages = {
    "File not written",
    "File not read",
    "Executed unreachable code",
    "Out of memory",
    "No output file requested",
    "Some inputs are zero and/or negative",
    "Blank output filename",
    "Invalid ion",
    "Input rp not in the proper range",
    "Improper z0 and/or zx range",
    "Error encountered while computing. May be caused by inappropriate input values",
};

const char* ErrorMessage(int code) {
  // A code outside the table falls back to the UNREACHABLE_CODE message.
  if (code < 0 || code >= static_cast<int>(ErrorMessages.size())) return ErrorMessages[UNREACHABLE_CODE];
  return ErrorMessages[code];
}

void RecordError(unsigned flag, ErrorCode code) {
  // Flags accumulate by OR; the code is overwritten, keeping only the last.
  engine.p.errflags |= flag;
  engine.p.errcode = code;
}

}  // namespace orbek::calc
