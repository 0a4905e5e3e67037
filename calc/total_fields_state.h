#pragma once
// Arrays and results of the total fields stage, owned by the engine state.

#include "calc/stage_array.h"

namespace orbek::calc {

struct TotalFieldsState {
  // ---- totals (helicon + Trivelpiece-Gould part) of B, E and J, [radial point][k point] ----
  StageArray DBr, DBphi, DBz;
  StageArray DEr, DEphi, DEz;
  StageArray DJr, DJphi, DJz;
};

}  // namespace orbek::calc
