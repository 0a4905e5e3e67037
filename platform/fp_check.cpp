/*
 * Thin wrappers over the sticky flags of <cfenv>, limited to the three fault flags, so callers
 * clear, test, raise again and name faults without touching inexact or underflow.
 */
#include "platform/fp_check.h"

#include <cfenv>
#include <utility>

namespace orbek::platform {

int FaultFlags() { return FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW; }

void ClearFpFaults() { std::feclearexcept(FaultFlags()); }

bool FpFaultRaised() { return RaisedFaults() != 0; }

int RaisedFaults() { return std::fetestexcept(FaultFlags()); }

void RaiseFaults(int flags) {
  if (flags & FaultFlags()) std::feraiseexcept(flags & FaultFlags());
}

std::string FaultNames(int flags) {
  std::string names;
  // Example: FE_INVALID | FE_OVERFLOW gives "invalid operation, overflow".
  for (const auto& [flag, name] : {std::pair{FE_INVALID, "invalid operation"}, std::pair{FE_DIVBYZERO, "division by zero"},
                                   std::pair{FE_OVERFLOW, "overflow"}})
    if (flags & flag) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

}  // namespace orbek::platform
