/*
 * Defines results; ResetOutputState replaces it with a default OutputState.
 */
#include "library/output/output_state.h"

namespace orbek::library {

OutputState results;

void ResetOutputState() { results = OutputState{}; }

}  // namespace orbek::library
