#pragma once
// The axial power of the current calculation (PzCalculation): the absorbed power per unit length
// Pz along an axial grid of its own, z0 + 0.01 j, j = 0..nz, the radial integral of the local
// absorbed power density from the total E field (the E line sums at every grid radius) and the
// absorbing part of the full dielectric tensor; Rz, twice its axial integral, and
// ErrZ = (Rant - Rz)/Rant, which compare the axial route to the loading resistance with the
// antenna's. Writes results.Pz, Rz, ErrZ and nz; Pz stays until its caller releases it.

namespace orbek::library {

//! "RPz calculation" (no progress step), then its seven logged steps.
void PzCalculation();

}  // namespace orbek::library
