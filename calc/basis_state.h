#pragma once
// Arrays and results of the basis stage, owned by the engine state.

#include "calc/stage_array.h"

namespace orbek::calc {

struct BasisState {};

}  // namespace orbek::calc
