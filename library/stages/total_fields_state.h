#pragma once
// The total fields per unit antenna current, owned by the run state: [radial point i][k point j],
// i = 0..N, j = 0..nk. The exact solutions give the k points up to split, the asymptotic ones the
// points above it; the stage writes both ranges straight into these totals, the only fields that
// later stages read.

#include "library/stages/stage_tables.h"

namespace orbek::library {

struct TotalFieldsState {
  Table<Complex> DBr, DBphi, DBz;  //!< magnetic field [T per A]
  Table<Complex> DEr, DEphi, DEz;  //!< electric field [V/m per A]
  Table<Complex> DJr, DJphi, DJz;  //!< plasma current density [A/m^2 per A]
};

}  // namespace orbek::library
