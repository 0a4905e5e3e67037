#pragma once
// Arrays and results of the antenna stage, owned by the engine state.

#include "calc/stage_array.h"

namespace orbek::calc {

struct AntennaState {};

}  // namespace orbek::calc
