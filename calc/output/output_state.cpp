/*
 * Defines the one shared results object and its wholesale reset to defaults.
 */
#include "calc/output/output_state.h"

namespace orbek::calc {

OutputState results;

void ResetOutputState() { results = OutputState{}; }

}  // namespace orbek::calc
