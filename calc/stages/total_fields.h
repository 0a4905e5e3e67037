#pragma once
// Total fields: the unit-amplitude basis profiles times the amplitudes that the boundary conditions
// fix, giving the wave fields per unit antenna current over the (radius, k) grid.
//
// Equations: ORBEK Equations, section 4 'Boundary matching' (the total field, the sum of the matched
// solutions) and section 3 'Wave fields in the plasma' (the plasma current J).
//
// Reads b1, b1phi, b1r, b2, b2phi, b2r, b3, e1z, e1phi, e1r, e2z, e2phi, e2r, e3z (basis stage),
// AR1, AR2, A3 (geometric stage), S, D, P at r = dr, omega, eps0; writes DB*, DE*, DJ* (helicon
// part H, Trivelpiece-Gould part TG, total), DB3z and DE3z, and through part 4 the antenna
// spectrum K, KM, AI (calc/stages/antenna.h).

namespace orbek::calc {

//! The stage driver: parts 1, 2, 3, 4 (antenna spectrum) and 9, with a fault-flag and a cancel test
//! after 1 to 4.
void ComputeTotalFieldsStage();
void AllocateTotalFields();
void FreeTotalFields();

//! DB = b1 AR1 - b2 AR2 per component.
void TotalFieldsPart1();
//! DE = e1 AR1 - e2 AR2 per component.
void TotalFieldsPart2();
//! DJ = -i omega eps0 (epsilon - 1) . E in the stored phase convention, per wave part.
void TotalFieldsPart3();
//! DB3z, DE3z of the high-field helicon solution.
void TotalFieldsPart9();

void AllocateTotalFieldsPart1();
void AllocateTotalFieldsPart2();
void AllocateTotalFieldsPart3();
void AllocateTotalFieldsPart9();
void FreeTotalFieldsPart1();
void FreeTotalFieldsPart2();
void FreeTotalFieldsPart3();
void FreeTotalFieldsPart9();

}  // namespace orbek::calc
