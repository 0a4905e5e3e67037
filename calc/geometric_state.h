#pragma once
// Arrays and results of the geometric stage, owned by the engine state.

#include "calc/stage_array.h"

namespace orbek::calc {

struct GeometricState {};

}  // namespace orbek::calc
