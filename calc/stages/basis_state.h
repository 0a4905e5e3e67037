#pragma once
// Arrays of the basis stage, owned by the engine state: the radial profiles of the three wave
// solutions for unit amplitude, each [radial point i][k point j].
//
// Solution 1 is the helicon wave (T1), solution 2 the Trivelpiece-Gould wave (T2), solution 3 the
// high-field helicon wave (T3, E_z = 0). Fields go as exp(i(m phi + k z - omega t)); the arrays hold
// the components with the phases that make every relation between them real: b# = i B_z,
// b#phi = i B_phi, b#r = B_r, e#z = E_z, e#phi = E_phi, e#r = i E_r. Where the exponential scaling of
// the Bessel functions applies to a k column of solutions 1 and 2, the whole column carries the
// factor exp(i s r T) (the geometric stage's V undoes it).

#include "calc/stages/stage_array.h"

namespace orbek::calc {

struct BasisState {
  // ---- part 1: axial magnetic fields ----
  StageArray b1, b1P;  //!< solution 1: J_M(r T1) and T1 J'_M(r T1)
  StageArray b2, b2P;  //!< solution 2: J_M(r T2) and T2 J'_M(r T2)
  StageArray b3;       //!< solution 3: J_M(r T3), never scaled
  // ---- part 2: axial electric fields ----
  StageArray e1z, e1zP;  //!< C1 b1, C1 b1P
  StageArray e2z, e2zP;  //!< C2 b2, C2 b2P
  StageArray e3z;        //!< solution 3 has no axial electric field: always 0
  // ---- part 3: azimuthal and radial electric fields ----
  StageArray e1phi, e2phi;
  StageArray e1r, e2r;
  // ---- part 4: azimuthal and radial magnetic fields ----
  StageArray b1phi, b2phi;
  StageArray b1r, b2r;
  StageArray b3r;
  // ---- working rows of the stage threads ----
  StageArray heldRows;  //!< old values of the rows that one round computes, until it is fault-free
};

}  // namespace orbek::calc
