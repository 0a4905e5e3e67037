#pragma once
// The antenna-couplings stage: the fields per unit current weighted with the antenna spectrum, and
// the absorbed power integrated from the plasma side (R) and from the antenna side (Rant).
//
// Equations: ORBEK Equations, section 5 'Antenna current spectra' and section 6 'Absorbed power and
// loading resistance'.

namespace orbek::library {

//! "antenna couplings" and its parts, testing the cancel flag after each of parts 1 to 8. Reads the
//! total fields, k_v, r_v, T0, pK, rho (geometric stage), ant, Nt, LA, m, ei, ZA, Lc, Automatic,
//! KphiOn, q1..q4, a [m], dr, dk, nk, N, mu0, eps0, omega, k0, c_light and the dielectric elements;
//! writes K, KM, AI, SC, S, SCk, Sk, Pk, Pr, Z, R, Pantk, Rant and Err
//! (library/stages/couplings_state.h), and the lines of "KP_KM.csv" with the user formula.
void ComputeCouplingStage();
//! ".for antenna couplings": the stage's tables, sized by nk.
void AllocateCoupling();
void FreeCoupling();

//! ".part 1/9( K, KM, AI )": with the user formula "KP_KM.csv" first; then per k point while the
//! cancel flag is down K = CavityKphi(+k), KM = CavityKphi(-k), AI = (|K|^2 + |KM|^2)/(|ei| + 1).
void AntennaSpectra();

}  // namespace orbek::library
