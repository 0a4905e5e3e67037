#pragma once
// "total fields": the radial solutions combined with the boundary-matching coefficients into the
// wave fields per unit antenna current, B, E and the plasma current J = sigma E, at every radial grid
// point and k point. k points up to split take the exact solutions 1 and 2 with c1 = A1/G1 and
// c2 = (-A2)/G2; those above take the asymptotic solution 3 with c3 = A3/G3 and its correction 4
// with W = ((-A4)/G4) PSI.
//
// Equations: ORBEK Equations, section 4 'Boundary matching' (the total field, the sum of the matched
// solutions) and section 3 'Wave fields in the plasma' (the plasma current J).

namespace orbek::library {

//! The nine parts, testing the cancel flag after each of parts 1 to 8 and at every grid point.
//! Reads A1..A4 and G1..G4 (geometric stage), the field components b#, e# of solutions 1 to 4 and
//! PSI (solving stage), split, nk, N, eps0, omega and the dielectric elements; writes DBr, DBphi,
//! DBz, DEr, DEphi, DEz, DJr, DJphi, DJz (library/stages/total_fields_state.h).
void ComputeTotalFieldsStage();
//! ".for total fields": the nine tables of (N + 1) x (nk + 1) complex values.
void AllocateTotalFields();
void FreeTotalFields();

}  // namespace orbek::library
