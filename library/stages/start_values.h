#pragma once
// Axis start values of the radial wave equations. Near the axis the plasma is taken as uniform,
// with its dielectric elements at the first grid radius r0 = a/(N + 1): the start values are the
// fields of that uniform cold plasma that are regular on the axis, written with J_n, where the
// order n is m truncated toward zero and every other factor takes m itself.
//
// The exact equations have two such solutions, one per root p of the local dispersion relation
// S p^4 - B p^2 + P A = 0; the asymptotic equation one, with the root q. Fields go as
// exp(i(m phi + k z - omega t)), and the vectors are those the solvers integrate:
// Y = (E_phi/c, E_z/c, b_phi, b_z) and V = (b_z, E_phi/c), with b = i B, so that b_z = J_n(p r).
// The start vectors are stored as all real parts, then all imaginary parts. Nothing is guarded: a
// vanishing denominator gives non-finite start values, which the solvers receive as they are.

#include <array>

#include "library/stages/dielectric.h"
#include "library/stages/library_state.h"

namespace orbek::library {

//! A(k) = (k^2 - k0^2 L)(k^2 - k0^2 R), the elements at r0.
Complex DispersionA(double k);
//! B(k) = k0^2 (R L + P S) - k^2 (S + P), the elements at r0.
Complex DispersionB(double k);

//! The perpendicular wave numbers [m^-1] of the two exact solutions at k [m^-1], in this order:
//! t = ((4 S) P) A/(B B); u = 1 - sqrt(1 - t) for p1, 1 + sqrt(1 - t) for p2; w = (B/2)/S;
//! p = PositiveRealPart(sqrt(w u)).
Complex ExactRoot1(double k);
Complex ExactRoot2(double k);

//! q = PositiveRealPart(sqrt((k0^2 R - k^2)(k^2 - k0^2 L)/(k^2 - k0^2 S))) [m^-1], the elements
//! at r, or the elements given.
Complex AsymptoticRoot(double k, double r);
Complex AsymptoticRoot(double k, const DielectricElements& e);

//! Exact solution s (1 or 2) of the plasma uniform with the elements at r0, at the radius r [m]:
//! b_z = J_n(p_s r), E_z = g_s b_z with the polarisation g_s, and E_phi, b_phi from the radial
//! slopes. At r = r0 the start vector of solution s.
std::array<Complex, 4> UniformExactSolution(int s, double k, double r);
//! The asymptotic solution of the same plasma at r: b_z = J_n(q r), E_phi/c from its slope.
std::array<Complex, 2> UniformAsymptoticSolution(double k, double r);

//! The start vectors at r0: 8 reals for solutions 1 and 2, 4 for solution 3.
void ExactStartValues1(double* y, double k);
void ExactStartValues2(double* y, double k);
void AsymptoticStartValues(double* y, double k);

}  // namespace orbek::library
