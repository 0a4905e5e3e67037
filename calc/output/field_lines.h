#pragma once
// Field lines: the wave fields B, E and J in real space along the z line (axial grid z_v at the
// radial row rpRow chosen by rp) and along the r line (every radial row at z = zp), from the
// spectral fields of the last calculation. Each line point holds, per field and component, the H
// part, the TG part and their total (calc/output/output_state.h).
//
// Every routine logs its line to the run log and steps the progress bar before its work.

namespace orbek::calc {

//! nz and rpRow of the z line; allocates and fills z_v.
void SetUpBEJrpzLine();
//! The nine B, E or J line arrays along the z line.
void CalculateSBnvRpz();
void CalculateSEnvRpz();
void CalculateSJnvRpz();
//! The nine B, E or J line arrays along the r line; each stops at a cancel, leaving the remaining
//! points zero.
void CalculateSBnvRzp();
void CalculateSEnvRzp();
void CalculateSJnvRzp();
//! Frees the nine line arrays of B, E or J.
void FreeSBnv();
void FreeSEnv();
void FreeSJnv();
//! Frees z_v.
void FinishBEJrpzLine();

//! The axial grid z_v[i] = i dz + z0 for i = 0..nz, the product first [m].
void FillAxialGrid();

}  // namespace orbek::calc
