#pragma once
// Arrays and results of the total fields stage, owned by the engine state.

#include "calc/stage_array.h"

namespace orbek::calc {

struct TotalFieldsState {};

}  // namespace orbek::calc
