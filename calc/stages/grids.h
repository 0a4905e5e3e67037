#pragma once
// ".discrete variables": the radial grid r_v and the wave-number grid k_v of a calculation.
//
// Equations: none of its own; ORBEK Equations has no section for the grids (sections 6 and 7 sum
// over the k grid made here).

namespace orbek::calc {

//! The stage driver: dr = a/(N + 1), r0 = dr, r_v[i] = i*dr + r0 for i = 0 .. trunc(N) (from dr to
//! a, no point on the axis), and k_v[j] = j*dk + km0 with the last point set to the end of the k
//! range. With Automatic and RPk the k grid spans the largest range of the run (nkAlloc, kmxAlloc),
//! so that the spectra of all scan points share it. Reads a, N, km0, dk, kmx, nk [m, m^-1].
void ComputeDiscreteVariablesStage();

//! Allocates r_v with trunc(N) + 1 and k_v with nk + 1 entries.
void AllocateDiscreteVariables();
//! Frees r_v, then k_v.
void FreeDiscreteVariables();

}  // namespace orbek::calc
