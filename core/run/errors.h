#pragma once
// The error record both engines return and report: the bits of the error-flags word and the error
// codes with their messages, which the end banner of a run shows. Recording an error belongs to
// each engine's own state (calc::RecordError for the built-in engine).

#include <array>

namespace orbek::run {

//! Bits of errflags; they accumulate over a run, 0 means success.
enum ErrorFlag : unsigned {
  ERR_FILE = 0x01,       //!< a result file did not open
  ERR_MEMORY = 0x08,     //!< out of memory (the library only, just before the process ends)
  ERR_NO_OUTPUT = 0x10,  //!< no output requested (the built-in engine only)
  ERR_INPUT = 0x20,      //!< an input failed the checks, or the ion is unknown
  ERR_COMPUTE = 0x40,    //!< a fault or exception while computing
  ERR_SOLVER = 0x80,     //!< the ODE solver failed to start or to step (the library only)
};

//! Codes of errcode: the index into ErrorMessages of the last error recorded.
enum ErrorCode : int {
  NO_ERROR = -1,
  FILE_NOT_WRITTEN = 0,
  FILE_NOT_READ = 1,
  UNREACHABLE_CODE = 2,
  OUT_OF_MEMORY = 3,
  NO_OUTPUT_REQUESTED = 4,
  BAD_INPUT = 5,
  BLANK_FILENAME = 6,
  INVALID_ION = 7,
  RP_OUT_OF_RANGE = 8,
  Z_RANGE = 9,
  COMPUTE_ERROR = 10,
  SOLVER_ERROR = 11,  //!< the library's ODE solver failed (with ERR_SOLVER)
};

//! The messages of the error codes, the same texts in both engines.
inline constexpr std::array<const char*, 12> ErrorMessages = {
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
    "Error encountered while solving the wave equations. May be caused by inappropriate input values",
};

//! The start of the run-log line of a cancelled run that left requested files unwritten, before its
//! end banner; the names of those files follow (writers::UnwrittenFilesLine).
inline constexpr const char* CANCELLED_PREFIX = "calculation cancelled, these files were not written: ";
//! The same line of a run that failed: the files that a failure dropped or that could not be written.
inline constexpr const char* NOT_WRITTEN_PREFIX = "these files were not written: ";

//! The message of a code; a code outside the table gives the message of UNREACHABLE_CODE.
constexpr const char* ErrorMessage(int code) {
  if (code < 0 || code >= static_cast<int>(ErrorMessages.size())) return ErrorMessages[UNREACHABLE_CODE];
  return ErrorMessages[code];
}

}  // namespace orbek::run
