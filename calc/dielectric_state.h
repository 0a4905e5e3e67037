#pragma once
// Arrays and results of the dielectric stage, owned by the engine state.

#include "calc/stage_array.h"

namespace orbek::calc {

struct DielectricState {};

}  // namespace orbek::calc
