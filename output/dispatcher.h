#pragma once
// The output dispatcher of the built-in engine: runs the calculations that the requested outputs
// need and hands their results to the writers.

namespace orbek::output {

//! Produces the outputs of a run whose inputs passed the checks and whose arrays are allocated.
void ProduceOutputs();

}  // namespace orbek::output
