#pragma once
// Basis functions: the radial profiles of the helicon, Trivelpiece-Gould and high-field helicon
// solutions of a uniform column, for unit amplitude, at every (r_i, k_j).
//
// Equations: ORBEK Equations, section 3 'Wave fields in the plasma'.
//
// The Bessel order is M = trunc(m); the factors m/r use the real m (the input checks admit only
// whole m, so the two agree). S, D, P, R, L are the dielectric elements at r = dr, with
// F = k^2 - k0^2 S, G = k0^2 D and Q = RLTerm = (k^2 - k0^2 R)(k^2 - k0^2 L).

#include <cstddef>

#include "calc/stages/dielectric.h"
#include "core/numerics/extended_complex.h"

namespace orbek::calc {

//! E_z/(i B_z) [m/s] of a wave of radial wave number T [m^-1] at axial wave number k [m^-1], in the
//! form of solution 1: c k k0 D/(T^2 S + P F). The elements e are those at r = dr.
Complex BasisC1(const DielectricElements& e, long double k, const Complex& T);
//! The same ratio in the form of solution 2: c (S (k^2 + T^2) - k0^2 R L)/(k k0 P D). The two forms
//! agree wherever T solves the dispersion relation S T^4 - BTerm T^2 + P RLTerm = 0.
Complex BasisC2(const DielectricElements& e, long double k, const Complex& T);

//! Stage driver: ".basis functions" and parts 1 to 4, testing the fault flags and ConstThCancel
//! between the parts.
//! Reads a, m, N, nk, r_v, k_v, k0, omega, c_light, T1, T2, T3, RLTerm and the dielectric
//! elements at dr; writes the 19 basis arrays for rows 0..N and k points 0..nk.
void ComputeBasisStage();
//! Part 1: b1, b1P, b2, b2P (scaled by exp(i s r T) where |Im(a T)| >= EB) and b3.
void BasisPart1();
//! Part 2: e#z = C# b#, e#zP = C# b#P, with C1 and C2 the two algebraic forms of E_z/(i B_z); e3z = 0.
void BasisPart2();
//! Part 3: e#phi and e#r of solutions 1 and 2 from Ampere's and Faraday's laws in the plasma.
void BasisPart3();
//! Part 4: b#phi and b#r of solutions 1 and 2 (pass 1) and b3r of solution 3 (pass 2).
void BasisPart4();

//! Rows that one round of the stage threads computes at once on a grid of `rows` radial rows by
//! `columns` k points, each held aside in the five arrays of a part until the round is fault-free:
//! up to 64, no more than the grid has, and no more than fit 16 MB; at least one.
std::size_t BasisRoundRows(std::size_t rows, std::size_t columns);

//! Creates the 19 arrays, trunc(N + 1) rows of nk + 1 zero entries each, and the rows held aside for
//! a round; once per run.
void AllocateBasis();
//! Releases the 19 arrays; once per run.
void FreeBasis();

}  // namespace orbek::calc
