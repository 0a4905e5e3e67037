#pragma once
// The error record of a run: the error-flags word returned by the entry and the code of the last
// error, which indexes the table of messages that the end banner shows.

#include <array>

namespace orbek::calc {

// ---- bits of errflags; they accumulate over a run, 0 means success ----
constexpr unsigned ERR_FILE = 0x01;       //!< a result file did not open
constexpr unsigned ERR_MEMORY = 0x08;     //!< out of memory (the library only, just before the process ends)
constexpr unsigned ERR_NO_OUTPUT = 0x10;  //!< no output requested
constexpr unsigned ERR_INPUT = 0x20;      //!< an input failed the checks, or the ion is unknown
constexpr unsigned ERR_COMPUTE = 0x40;    //!< a fault or exception while computing
constexpr unsigned ERR_SOLVER = 0x80;     //!< the ODE solver failed (the library only)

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
};

//! The messages of the error codes, the same texts in both engines.
extern const std::array<const char*, 11> ErrorMessages;

//! The message of a code; a code outside the table gives the message of UNREACHABLE_CODE.
const char* ErrorMessage(int code);

//! Sets the flag in errflags and makes code the last error of the run.
void RecordError(unsigned flag, ErrorCode code);

}  // namespace orbek::calc
