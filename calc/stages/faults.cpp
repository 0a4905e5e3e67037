#include "calc/stages/faults.h"

#include "platform/fp_check.h"

namespace orbek::calc {

void ThrowIfFault() {
  if (platform::FpFaultRaised()) throw ComputeFault();
}

}  // namespace orbek::calc
