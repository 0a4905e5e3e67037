#pragma once
// Field maps along a line: the fields B, E and J in real space from the total fields per unit
// antenna current of the last calculation, along z at the radial row that rp selects (the (rp,z)
// line) or along r at z = zp (the (r,zp) line), in the nine line arrays of results. The sums
// are the shared ones (core/writers/line_sums.h) with the library's factor
// mu0 dk 0.1591549430918955; each point is summed on its own, the phase weights formed once per
// axial position.

#include "core/writers/line_sums.h"
#include "library/output/output_state.h"
#include "library/stages/library_state.h"

namespace orbek::library {

using AxialWeights = writers::AxialWeights<double>;

//! The antenna-current weights of the k points 0..nk at the axial position z [m].
void FillWeightsAt(AxialWeights& w, double z);
//! The total field component at radius r_v[row] and the position of the weights.
Complex LineSum(writers::Field field, writers::Component component, int row, const AxialWeights& w);

//! ".setting up BErpz": nz, rpRow and the z grid of the (rp,z) line. rpRow is held at N, the row
//! of r = a, which rp = a (admitted by the checks) or an rp an ulp below would pass.
void SetUpBEJrpzGrid();
//! ".finishing BErpz": releases the z grid.
void FreeBEJrpzGrid();
//! One field's three line arrays along the (rp,z) line; a cancel stops after the first sum of a
//! point, leaving the rest 0.
void ComputeSBrpz();
void ComputeSErpz();
void ComputeSJrpz();
//! One field's three line arrays along the (r,zp) line; a cancel stops after a whole point.
void ComputeSBrzp();
void ComputeSErzp();
void ComputeSJrzp();
//! Release one field's three line arrays.
void ReleaseSB();
void ReleaseSE();
void ReleaseSJ();

}  // namespace orbek::library
