/*
 * Resets no and Bo to no0 and Bo0, then runs one full calculation.
 */
#include "output/dispatcher.h"

#include "calc/engine_state.h"
#include "calc/stage_pipeline.h"

namespace orbek::output {

void ProduceOutputs() {
  calc::EngineParams& p = calc::engine.p;
  p.no = p.no0;
  p.Bo = p.Bo0;
  calc::ComputeStages();
}

}  // namespace orbek::output
