#include "library/output/output_state.h"

namespace orbek::library {

OutputState out;

void ResetOutputState() { out = OutputState{}; }

}  // namespace orbek::library
