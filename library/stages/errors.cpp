/*
 * Records errors in the run state: flags accumulate in errflags while errcode holds only the
 * latest code, and a compute fault also logs its scan point.
 */
#include "library/stages/errors.h"

#include "core/run/log_texts.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"

namespace orbek::library {

void RecordError(unsigned flag, run::ErrorCode code) {
  lib.p.errflags |= flag;
  lib.p.errcode = code;
}

void RecordComputeFault(const char* what, const std::string& reason) {
  LogFailure(run::FailureLine(run::AtScanPoint(what, lib.p.no, lib.p.Bo), reason));
  RecordError(run::ERR_COMPUTE, run::COMPUTE_ERROR);
}

}  // namespace orbek::library
