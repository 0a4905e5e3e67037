#pragma once
// Arrays and results of the couplings stage, owned by the engine state.

#include "calc/stage_array.h"

namespace orbek::calc {

struct CouplingsState {};

}  // namespace orbek::calc
