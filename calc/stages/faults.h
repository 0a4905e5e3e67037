#pragma once
// Floating-point faults of a calculation, detected by flag tests (traps are never enabled), and the
// record of a fault or exception that ends a step of the run.

#include <stdexcept>
#include <string>

namespace orbek::calc {

//! A floating-point fault (invalid operation, division by zero, overflow) raised while computing;
//! what() names the faults ("overflow", platform::FaultNames) and, when it is known, where they
//! were raised ("division by zero in the user antenna formula at k = 5"). A result that is no number
//! without a raised flag has faults 0, and what() is where alone.
class ComputeFault : public std::runtime_error {
 public:
  explicit ComputeFault(int faults, const std::string& where = {});
};

//! Throws ComputeFault when a fault flag was raised since the flags were last cleared.
void ThrowIfFault();

//! The checkpoint where a stage, a part of one or a step of the run ends: ThrowIfFault. Traps are
//! off, so a fault shows only in the sticky flags; tested here, it ends the calculation before the
//! next step writes its run-log line, and the run log stops at the step that raised it.
void TestFpFlagsAtStageEnd();

//! "<what> at no = <no>, Bo = <Bo>": a step at the current scan point, its values in the log's 10
//! digits.
std::string AtScanPoint(const char* what);

//! Inside the handler of a fault or exception that ended the step what: its failure line
//! "<what> failed: <reason>", the reason being the faults or the exception's message, and errflags
//! 0x40 with errcode 10.
void RecordComputeFault(const std::string& what);

}  // namespace orbek::calc
