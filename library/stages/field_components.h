#pragma once
// The field components of the four wave solutions at every grid radius r_v[i] and k point k_v[j],
// from the radial solutions (library/stages/solutions_state.h for the tables and their phases):
// - solutions 1 and 2 (j = 0..split): the integrated exact solutions, the radial components from
//   Maxwell's equations;
// - solution 3 (j = split + 1..nk): the integrated asymptotic solution, E_z = 0;
// - solution 4 (j = split + 1..nk): the short-wavelength solution with fixed polarisation, b_z = 1
//   times the amplitude PSI, formed from the radial integrals rho1 (of g) and kappa1 (the phase
//   correction).
// The dielectric elements are taken at r_v[i]. Every part logs its line with one progress step,
// runs over the radii (outer) and its k points (inner), and returns at once on a cancel.

#include "library/stages/library_state.h"

namespace orbek::library {

//! Parts 1 to 11 in order, testing the cancel flag before each.
void ComputeFieldComponents();

//! ".part 1/11( e12phi, e12z, b12phi, b12z )": e#phi = c Y0, e#z = c Y1, b#phi = Y2, b#z = Y3.
void ExactAzimuthalAndAxial();
//! ".part 2/11( e1r, e2r )": e#r = (-D e#phi + (c k/k0) b#phi - (m c/(k0 r)) b#z)/S.
void ExactRadialE();
//! ".part 3/11( b1r, b2r)": b#r = ((m/r) e#z - k e#phi)/omega.
void ExactRadialB();
//! ".part 4/11( b3z, e3phi, b3r )": b3z = V0, e3phi = c V1, b3r = -(k/k0) V1.
void AsymptoticFromSolution();
//! ".part 5/11( b3phi, e3r )": b3phi = (k/(k^2 - k0^2 S))((k0/c) D e3phi + (m/r) b3z),
//! e3r = (omega/k) b3phi.
void AsymptoticAzimuthalBAndRadialE();
//! ".part 6/11( e3z )": e3z = 0.
void AsymptoticAxialE();
//! ".part 7/11( rho1 )": rho1 = the trapezoid rule for the integral of g from r to a; one progress
//! step per radius.
void IndexIntegrals();
//! ".part 8/11( kappa1 )": kappa1 = Phi(r); one progress step per radius.
void PhaseCorrections();
//! ".part 9/11( b4r, b4phi, b4z )": b4z = 1, b4r = 0, b4phi = ((i P)/g)/D.
void ShortWavelengthB();
//! ".part 10/11( e4r, e4phi, e4z )": e4r = (-i g)(c k/k0)/D, e4phi = -(m c/(k0 r))/D,
//! e4z = -(c k/k0)/D.
void ShortWavelengthE();
//! ".part 11/11( PSI )": PSI = (AmplitudeFactor(r)/AmplitudeFactor(a))
//! exp(-k PositiveRealPart(i rho1) + PositiveRealPart(i kappa1)/k).
void ShortWavelengthAmplitude();

//! D(x)/exp(ln(x^2 ((-P) S))/4): D over a fourth root of x^2 (-P S), principal branch.
Complex AmplitudeFactor(double x);

}  // namespace orbek::library
