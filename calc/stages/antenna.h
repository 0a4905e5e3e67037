#pragma once
// Antenna current spectrum: the azimuthal antenna current Kphi(k) per unit antenna current, with the
// image in the cavity end plates in the bounded mode, and the antenna weight AI of every k point.
//
// Equations: ORBEK Equations, section 5 'Antenna current spectra'.
//
// Built-in types follow the AntennaType numbering 0..6; with KphiOn the user's formula replaces
// them. Reads ant, Nt, LA, m, KphiOn, KphiFormula, q1..q4, Automatic, ZA, Lc, ei and the k grid;
// writes K, KM, Ksq, KMsq, AI of the antenna record.

#include "core/numerics/extended_complex.h"

namespace orbek::calc {

//! Kphi of antenna type `ant` at wave number k [m^-1] for an antenna of length LA [m]; Nt is the
//! number of turns (type 6) or the gap angle in degrees (type 4), m the azimuthal mode number.
Complex AntennaKphi(int ant, long double k, long double LA, long double Nt, long double m);

//! Kphi of the t-turn helix: Nt turns over the length LA.
Complex HelixTurnSum(long double Nt, long double LA, long double k, long double m);

//! AntennaKphi, plus in the bounded mode the image of the antenna in the end plates:
//! K(k) = A(k) e^(-ik ZA) + ei A(-k) e^(ik (ZA - Lc)).
Complex CavityKphi(int ant, long double k, long double LA, long double Nt, long double m);

//! Part 4 of the total-fields stage: K, KM, Ksq, KMsq and AI over the current k grid.
void TotalFieldsPart4();
void AllocateTotalFieldsPart4();
void FreeTotalFieldsPart4();

}  // namespace orbek::calc
