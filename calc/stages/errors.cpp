/*
 * Records a run error in the engine parameters.
 */
#include "calc/stages/errors.h"

#include "calc/stages/engine_state.h"

namespace orbek::calc {

void RecordError(unsigned flag, ErrorCode code) {
  // Flags accumulate by OR, while errcode keeps only the latest code.
  engine.p.errflags |= flag;
  engine.p.errcode = code;
}

}  // namespace orbek::calc
