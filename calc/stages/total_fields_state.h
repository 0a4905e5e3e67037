#pragma once
// Arrays of the total-fields stage: the wave fields per unit antenna current over (radius, k).
//
// Every array is [radial point i][k point j]. The suffix H is the helicon part (solution 1 of the
// basis stage), TG the Trivelpiece-Gould part (solution 2); the name without suffix is H + TG.
// The stored components carry the phase convention of the basis profiles (fields ~
// exp(i(m phi + k z - omega t))): DEr = i E_r, DEphi = E_phi, DEz = E_z; DBr = B_r, DBphi = i B_phi,
// DBz = i B_z; DJr = J_r, DJphi = i J_phi, DJz = i J_z.

#include "calc/stages/stage_array.h"

namespace orbek::calc {

struct TotalFieldsState {
  // ---- part 1: wave magnetic field [T per A of antenna current] ----
  StageArray DBrH, DBrTG, DBr;
  StageArray DBphiH, DBphiTG, DBphi;
  StageArray DBzH, DBzTG, DBz;
  // ---- part 2: wave electric field [V/m per A] ----
  StageArray DErH, DErTG, DEr;
  StageArray DEphiH, DEphiTG, DEphi;
  StageArray DEzH, DEzTG, DEz;
  // ---- part 3: plasma current density (sigma . E) [A/m^2 per A] ----
  StageArray DJrH, DJrTG, DJr;
  StageArray DJphiH, DJphiTG, DJphi;
  StageArray DJzH, DJzTG, DJz;
  // ---- part 9: axial fields of the high-field helicon solution ----
  StageArray DB3z;  //!< A3 * b3
  StageArray DE3z;  //!< A3 * e3z, zero because e3z is
};

}  // namespace orbek::calc
