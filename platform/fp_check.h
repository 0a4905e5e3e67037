#pragma once
// Floating-point fault detection without traps.
//
// Traps are never enabled (a trapped fault is a SIGFPE on Linux, and neither Qt nor libm is safe
// under traps). Where a computation must notice an invalid operation, a division by zero or an
// overflow, the code clears the sticky flags, computes, and then tests them.

#include <string>

namespace orbek::platform {

// The flags that count as a fault: FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW.
int FaultFlags();

// Clears the fault flags.
void ClearFpFaults();

// True when a fault flag was raised since the last clear.
bool FpFaultRaised();

// The fault flags raised since the last clear, 0 for none.
int RaisedFaults();

// Raises the fault flags among flags again (traps are off: it only sets them).
void RaiseFaults(int flags);

// The faults among flags in words, "invalid operation", "division by zero" and "overflow" in this
// order, joined by ", "; empty for none.
std::string FaultNames(int flags);

// Scope that clears the fault flags on entry; Raised() tells whether the computation since faulted.
class FpFaultScope {
 public:
  FpFaultScope() { ClearFpFaults(); }
  bool Raised() const { return FpFaultRaised(); }
};

}  // namespace orbek::platform
