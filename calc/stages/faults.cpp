#include "calc/stages/faults.h"

#include <exception>

#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "calc/stages/reporting.h"
#include "core/run/log_texts.h"
#include "platform/fp_check.h"

namespace orbek::calc {

ComputeFault::ComputeFault(int faults, const std::string& where)
    : std::runtime_error(platform::FaultNames(faults) + (where.empty() ? "" : " in " + where)) {}

void ThrowIfFault() {
  if (const int raised = platform::RaisedFaults()) throw ComputeFault(raised);
}

std::string AtScanPoint(const char* what) {
  const EngineParams& p = engine.p;
  return std::string(what) + " at no = " + run::LogNumber(p.no) + ", Bo = " + run::LogNumber(p.Bo);
}

void RecordComputeFault(const std::string& what) {
  std::string reason;
  try {
    throw;
  } catch (const std::exception& e) {
    reason = e.what();
  } catch (...) {
    reason = "an exception of unknown kind";
  }
  LogFailure(run::FailureLine(what, reason));
  RecordError(ERR_COMPUTE, COMPUTE_ERROR);
}

}  // namespace orbek::calc
