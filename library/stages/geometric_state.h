#pragma once
// Tables of the geometric stage, owned by the run state: the vacuum between the plasma edge (r = a),
// the antenna sheet (r = b) and the wall (r = c), and the coefficients with which the plasma
// solutions of each k point meet it. One entry per k point j = 0..nk.

#include "library/stages/stage_tables.h"

namespace orbek::library {

struct GeometricState {
  // ---- parts 1 and 2: the vacuum, n = |trunc(m)|, x = T0 r ----
  Row<double> T0;   //!< vacuum radial wave number sqrt(k^2 - k0^2) [m^-1]
  Row<double> pk;   //!< psi'(xa)/psi(xa) of psi(x) = K_n(x) I'_n(xc) - I_n(x) K'_n(xc), psi'(xc) = 0
  Row<double> pK;   //!< (b/a) psi'(xb)/psi(xa): the antenna's share of the same solution
  Row<double> q;    //!< chi'(xa)/chi(xa) of chi(x) = K_n(x) I_n(xc) - I_n(x) K_n(xc), chi(xc) = 0
  Row<double> rho;  //!< chi(xb)/chi(xa)
  // ---- parts 3 to 5: the exact solutions 1 and 2, j = 0..split ----
  Row<Complex> F1, F2, G1, G2, GAMMA1, GAMMA2, HE1, HE2, DENE, A1, A2;
  // ---- parts 6 to 8: the asymptotic solutions 3 and 4, j = split + 1..nk ----
  Row<Complex> F3, F4, G3, G4, GAMMA3, GAMMA4, HA3, HA4, DENA, A3, A4;
};

}  // namespace orbek::library
