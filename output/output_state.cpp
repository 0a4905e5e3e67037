/*
 * Holds the one shared output state; ResetOutputState restores its defaults.
 */
#include "output/output_state.h"

namespace orbek::output {

OutputState out;

void ResetOutputState() { out = OutputState{}; }

}  // namespace orbek::output
