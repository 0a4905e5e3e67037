#pragma once
// Axial power flow of one scan point: the absorbed power per unit length Pz along the axial grid,
// the radial integral of the local absorbed power density from the total E field of the last
// calculation and the anti-Hermitian (absorbing) part of the dielectric tensor at each grid radius;
// Rz, twice its axial integral, and ErrZ = (Rant - Rz)/Rant, a check of the two routes to the
// loading resistance.
//
// Reads the stage arrays of the last ComputeStages at the same point; writes results.Pz, results.Rz,
// results.ErrZ and nz. Pz stays valid until the next call or the end of the run's outputs.

namespace orbek::calc {

//! The whole calculation of the current point (eight run-log lines, seven progress steps).
void ComputeAxialPower();

}  // namespace orbek::calc
