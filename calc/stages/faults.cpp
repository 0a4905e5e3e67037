/*
 * Turns raised floating-point flags into ComputeFault exceptions, then logs and records a fault
 * that ends a step.
 */
#include "calc/stages/faults.h"

#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "calc/stages/reporting.h"
#include "core/run/log_texts.h"
#include "platform/fp_check.h"

namespace orbek::calc {

// With faults 0 the message is where alone; otherwise it is the fault names, with " in where" only
// when where is nonempty.
ComputeFault::ComputeFault(int faults, const std::string& where)
    : std::runtime_error(faults == 0 ? where : platform::FaultNames(faults) + (where.empty() ? "" : " in " + where)) {}

void ThrowIfFault() {
  if (const int raised = platform::RaisedFaults()) throw ComputeFault(raised);
}

void TestFpFlagsAtStageEnd() { ThrowIfFault(); }

std::string AtScanPoint(const char* what) { return run::AtScanPoint(what, engine.p.no, engine.p.Bo); }

void RecordComputeFault(const std::string& what) {
  LogFailure(run::FailureLine(what, run::HandledExceptionMessage()));
  RecordError(ERR_COMPUTE, COMPUTE_ERROR);
}

}  // namespace orbek::calc
