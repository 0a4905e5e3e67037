#pragma once
// "geometric functions": for every k point the vacuum coefficients of the geometry (modified Bessel
// functions of T0 r between a, b and c) and their matching with the plasma solutions at r = a, which
// gives the amplitudes A1, A2 (exact) or A3, A4 (asymptotic) and the denominators G1 to G4 of the
// total fields.
//
// Equations: ORBEK Equations, section 4 'Boundary matching'.

namespace orbek::library {

//! Parts 1 to 8, testing the cancel flag before part 1, after parts 1 to 7 and inside every part
//! at least once per k point; a set flag ends the stage at once. Reads k_v, split, nk, a, b, c [m],
//! m, k0, c_light and the radial and axial field components at r = a (b#r, b#phi, b#z, e#z of
//! solutions 1 to 4); writes T0, pk, pK, q, rho, F1..F4, G1..G4, GAMMA1..GAMMA4, HE1, HE2, HA3, HA4,
//! DENE, DENA and A1..A4 (library/stages/geometric_state.h).
void GeometricStage();
//! ".for geometric functions": the 27 tables of nk + 1 entries.
void AllocateGeometric();
void FreeGeometric();

//! I_n(x), K_n(x) and their derivatives, n >= 0: the polynomial fits for orders 0 and 1, the
//! recurrences above; I'_n = I_(n+1) + (n/x) I_n, K'_n = (n/x) K_n - K_(n+1).
double BesselI(int n, double x);
double BesselK(int n, double x);
double BesselIPrime(int n, double x);
double BesselKPrime(int n, double x);

}  // namespace orbek::library
