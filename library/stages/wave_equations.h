#pragma once
// The radial wave equations of the cold, radially non-uniform plasma, for fields going as
// exp(i(m phi + k z - omega t)), with the dielectric elements S, D, P at the radius:
// - exact: Y' = M(r, k) Y for Y = (E_phi/c, E_z/c, b_phi, b_z), b = i B, from Maxwell's equations
//   with the radial components eliminated;
// - asymptotic (short wavelengths, E_z neglected): V' = M3(r, k) V for V = (b_z, E_phi/c).
// The solvers integrate the real form [[Re M, -Im M], [Im M, Re M]] on the real layout (all real
// parts, then all imaginary parts).

#include <array>

#include "library/stages/k_point.h"
#include "library/stages/library_state.h"

namespace orbek::library {

using ExactMatrix = std::array<std::array<Complex, 4>, 4>;
using AsymptoticMatrix = std::array<std::array<Complex, 2>, 2>;

//! M(r, k) [m^-1] with u = m k/(k0 r): rows
//! (-(1 + m D/S)/r, 0, u/S, k0 (1 - m^2/(k0^2 r^2 S))),
//! (-k D/S, 0, -k0 (1 - k^2/(k0^2 S)), -u/S),
//! (u, k0 (P - m^2/(k0^2 r^2)), -1/r, 0),
//! (k0 (k^2/k0^2 + D^2/S - S), -u, -k D/S, m D/(S r)).
ExactMatrix ExactCoefficients(double k, double r);

//! M3(r, k) [m^-1] with Delta = k^2 - k0^2 S and q = AsymptoticRoot(k, r): rows
//! (-(m/r) k0^2 D/Delta, -q^2/k0), (k0 (1 + m^2/(r^2 Delta)), (m k0^2 D/Delta - 1)/r).
AsymptoticMatrix AsymptoticCoefficients(double k, double r);

//! ydot = real form of M(r, k) times y (8 reals), each row summed over the columns in order, for
//! the k point point (a const KPoint*); then the test hook afterRhs.
void ExactRhs(const void* point, double r, const double* y, double* ydot);
//! The same with M3 (4 reals).
void AsymptoticRhs(const void* point, double r, const double* y, double* ydot);

}  // namespace orbek::library
