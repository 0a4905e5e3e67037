#pragma once
// The grids and the split of one calculation, owned by the run state.

#include "library/stages/stage_tables.h"

namespace orbek::library {

struct PreparationState {
  Row<double> r_v;        //!< radial grid r_v[i] = (i + 1) a/(N + 1), i = 0..N, r_v[N] = a [m]
  Row<double> k_v;        //!< wave-number grid, k points 0..nk (0..nkAlloc on the shared RPk grid) [m^-1]
  Complex IndexIntegral;  //!< C = r0 sum over the grid radii of the asymptotic index g(r) [m]
  int split = 0;          //!< last k index of the exact equations; -1 none, nk all
};

}  // namespace orbek::library
