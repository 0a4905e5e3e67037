#include "platform/fp_check.h"

#include <cfenv>

namespace orbek::platform {

int FaultFlags() { return FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW; }

void ClearFpFaults() { std::feclearexcept(FaultFlags()); }

bool FpFaultRaised() { return std::fetestexcept(FaultFlags()) != 0; }

}  // namespace orbek::platform
