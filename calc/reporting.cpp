#include "calc/reporting.h"

#include "calc/faults.h"
#include "platform/exports.h"

namespace orbek::calc {

void Log(const char* line) {
  ThrowIfFault();
  programflow(line);
  countup();
}

}  // namespace orbek::calc
