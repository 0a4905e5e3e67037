#pragma once
// Radial and wave-number grids, owned by the engine state.

#include "calc/stages/stage_array.h"

namespace orbek::calc {

struct GridsState {
  RealKArray r_v;  //!< radial grid r_v[i] = i*dr + r0, i = 0..trunc(N) [m]
  RealKArray k_v;  //!< wave-number grid, k points 0..nk [m^-1]
};

}  // namespace orbek::calc
