/*
 * Turns raised floating-point fault flags into a FloatingPointError, clearing the flags before it
 * throws.
 */
#include "platform/errors.h"

#include <cfenv>

#include "platform/fp_check.h"

namespace orbek::platform {

void ThrowOnFpFault() {
  const int raised = std::fetestexcept(FaultFlags());
  if (raised == 0) return;
  ClearFpFaults();
  // With several flags raised, division by zero wins over overflow; invalid operation is what
  // remains.
  if (raised & FE_DIVBYZERO) throw FloatingPointError("Floating point division by zero");
  if (raised & FE_OVERFLOW) throw FloatingPointError("Floating point overflow");
  throw FloatingPointError("Invalid floating point operation");
}

}  // namespace orbek::platform
