#pragma once
// "solving differential equations..": for every k point, the radial wave equations integrated
// with CVODE from the first grid radius r0 to the plasma radius a, the solution kept at every grid
// radius; then the field components of the four wave solutions (library/stages/field_components.h).
// k points 0..split take the exact equations, twice (solutions 1 and 2, two independent regular
// solutions); the others the asymptotic equation (solution 3). Each k has solvers of its own,
// created and freed with it, and is solved on its own (library/stages/k_solve.h), on the stage threads
// with the other k points.
//
// Equations: ORBEK Equations, section 8 'Non-uniform profiles' (the radial wave equations integrated
// from the axis to the edge) and section 3 'Wave fields in the plasma' (the field components); the
// document does not write the radial equations out.
//
// A solver that refuses, at its set-up or at a radius, ends the integration of that k only:
// errcode 11 and bit 0x80, one run-log line naming the refusing call, the rows written so far kept
// (the radius of the failing row already advanced), and the next k is solved.

#include <array>
#include <span>

#include "library/stages/library_state.h"

namespace orbek::library {

//! The stage: "solving differential equations..", then (unless cancelled) SolveAllK, then the
//! eleven field-component parts, testing the cancel flag before each. Reads r_v, k_v, split, dr, a
//! [m], N, m, k0, omega, c_light, reltol, abstol, readSolutions, useRungeKutta and the dielectric
//! elements; writes the solution tables V12 and V3, the field components b#, e# of solutions 1 to 4,
//! rho1, kappa1 and PSI (library/stages/solutions_state.h), and errflags 0x80 and errcode 11 for a k
//! point the solver failed.
void SolveDifferentialEquations();
//! ".for differential equations": the solution tables, (nk + 1)(N + 1) rows each, the 25 field
//! tables of N + 1 rows of nk + 1 values, rho1 and kappa1; all zero.
void AllocateSolutions();
void FreeSolutions();

//! ".solving": the solutions of every k point (library/stages/solve_rounds.h), or those read from "W.prn"
//! and "V3.prn".
void SolveAllK();

//! The first row of k point j in a solution table; its N + 1 rows follow one another.
double* FirstSolutionRow(Table<double>& table, int j);

//! Absolute tolerances of one solve: the run's abstol, raised to a floor of
//! TOLERANCE_FLOOR reltol times the largest magnitude of the start vector.
//! With abstol = 0 an exactly zero start component (as in a collisionless plasma, whose real
//! coefficients keep zero parts zero) would get an infinite error weight, which CVODE refuses.
void AbsoluteTolerances(std::span<const double> y0, double reltol, double abstol, std::span<double> tolerances);
constexpr double TOLERANCE_FLOOR = 1e-6;

//! AbsoluteTolerances with the run's reltol and abstol, for a start vector of n reals.
template <std::size_t n>
std::array<double, n> RunTolerances(const double* y0) {
  std::array<double, n> tolerances;
  AbsoluteTolerances({y0, n}, lib.p.reltol, lib.p.abstol, tolerances);
  return tolerances;
}

}  // namespace orbek::library
