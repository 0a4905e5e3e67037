#pragma once
// Arrays of the geometric stage, owned by the engine state: the vacuum fields between the plasma
// edge (r = a), the antenna (r = b) and the cavity wall (r = c), and the amplitudes with which the
// plasma solutions meet them. One entry per k point unless marked [i][j].

#include "calc/stages/stage_array.h"

namespace orbek::calc {

struct GeometricState {
  // ---- part 1 ----
  RealKArray T0;  //!< vacuum radial wave number sqrt(k^2 - k0^2) [m^-1]
  // ---- part 2: ratios of the two vacuum solutions that meet the wall, n = |trunc(m)| ----
  // psi(x) = K_n(x) I'_n(xc) - K'_n(xc) I_n(x) has psi'(xc) = 0, chi(x) = K_n(x) I_n(xc) - K_n(xc) I_n(x)
  // has chi(xc) = 0, with x = T0 r and xc = T0 c.
  RealKArray pk;   //!< psi'(xa)/psi(xa)
  RealKArray pK;   //!< psi'(xb) (b/a)/psi(xa)
  RealKArray q;    //!< chi'(xa)/chi(xa)
  RealKArray rho;  //!< chi(xb)/chi(xa)
  // ---- part 3: boundary combinations of solutions 1 and 2 at r = a ----
  KArray F1, F2;
  KArray G1, G2;
  // ---- part 4 ----
  KArray GAMMA1, GAMMA2;  //!< F#/G#
  KArray HR1, HR2;        //!< antenna-side ratios c5 + c7 GAMMA#
  KArray RDEN;            //!< GAMMA1 - GAMMA2
  // ---- part 5: [i][j] ----
  StageArray V1, V2;    //!< exp(i s T (a - r)) where the profiles are scaled, else 1
  StageArray AR1, AR2;  //!< amplitude ratios of solutions 1 and 2 at each radius
  // ---- part 6: solution 3 ----
  KArray F3;
  KArray H3;  //!< real antenna-side factor c5 (imaginary part 0)
  KArray A3;  //!< amplitude ratio H3/F3
};

}  // namespace orbek::calc
