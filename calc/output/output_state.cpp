#include "calc/output/output_state.h"

namespace orbek::calc {

OutputState out;

void ResetOutputState() { out = OutputState{}; }

}  // namespace orbek::calc
