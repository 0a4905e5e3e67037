#pragma once
// The pair of exact solutions kept independent while they are integrated outwards.
//
// The two regular solutions of the exact equations grow apart across the radius: the
// Trivelpiece-Gould one (solution 2) like exp(k times the integral of sqrt(-P/S)), up to e^23 at the
// window's EB and far beyond when EB is raised. Every step's error of solution 1 has a part along
// solution 2 that grows with it; once that part outgrows solution 1 itself, the solver's error
// control, relative to the whole vector, no longer resolves solution 1, and the matching at the plasma
// edge divides the difference of two nearly equal ratios. The results depend only on the span of the
// pair (any two independent combinations give the same fields), so whenever the pair has lost
// independence beyond a bound, solution 1 is replaced by its part orthogonal to solution 2 (a basis
// of the same span) and its solver goes on from there. At
// the end every row is carried into the basis of the last radius, so that all rows of a k point are
// one pair of solutions of the equations.
//
// A pair is two complex 4-vectors in the real layout of the solvers (four real parts, then four
// imaginary parts).

#include "core/numerics/complex.h"

namespace orbek::library {

using Complex = numerics::BasicComplex<double>;

//! A change of basis of the pair: the new solutions are y1' = t11 y1 + t21 y2 and
//! y2' = t12 y1 + t22 y2 (the columns of T are the new solutions in the old ones).
struct BasisChange {
  Complex t11 = 1, t12 = 0, t21 = 0, t22 = 1;
};

//! How far the pair has lost its independence: 1/sin of the angle between the two solutions (1 for
//! orthogonal ones, infinite for parallel ones, not a number when a value is not).
double Dependence(const double* y1, const double* y2);

//! The larger of the two solutions' norms.
double LargerNorm(const double* y1, const double* y2);

//! Makes y1 orthogonal to y2 and of unit norm in place, y2 unchanged: a basis of the same span, in
//! which only the solve of y1 starts afresh. Returns the change of basis.
BasisChange Orthogonalise(double* y1, const double* y2);

//! Scales both solutions to unit norm in place; returns the change of basis.
BasisChange Normalise(double* y1, double* y2);

//! Applies the change of basis T to the pair in place.
void ChangeBasis(double* y1, double* y2, const BasisChange& T);

//! The change of basis made on the way to one radius of a k point, if any.
struct RowBasisChange {
  BasisChange T;
  bool changed = false;
};

//! The change T then U (first T, then U applied to T's result): the matrix product T U.
BasisChange Then(const BasisChange& T, const BasisChange& U);

}  // namespace orbek::library
