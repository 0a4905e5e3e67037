#pragma once
// The antenna current spectrum for one axial wave number k [m^-1]: the built-in antenna types, the
// t-turn helix, the user's formula through the main program's Ant_User, and the bounded cavity's
// image of the antenna in the end plate. The types `ant` are those of run::AntennaType
// (core/run/antennas_and_profiles.h).

#include "library/stages/library_state.h"

namespace orbek::library {

//! The spectrum of the t-turn helix with h = k LA/2 and x = h/Nt - m pi: 2 (Re U + sin h/(m pi))
//! + 2i Im U, U = (sin x/x) sum over t = 1..(int)Nt of exp(i (Nt + 1 - 2t) h/Nt).
Complex HelixTurnSum(double Nt, double LA, double k, double m);

//! The spectrum of the antenna type at k; with KphiOn the user's formula (Ant_User with k, q1..q4,
//! m, LA), recorded as one line of "KP_KM.csv".
Complex AntennaKphi(int type, double k, double LA, double Nt, double m);

//! The spectrum the plasma sees: AntennaKphi, or with Automatic the antenna at the midplane offset
//! ZA and its image in the end plate, AntennaKphi(k) e^(-ikZA) + ei e^(-ikLc) e^(ikZA) AntennaKphi(-k).
Complex CavityKphi(int type, double k, double LA, double Nt, double m);

//! Opens "KP_KM.csv" (no result prefix) and writes its header, once per run: the first calculation
//! with the user formula empties the file, every later one adds its lines. A file that does not
//! open drops the lines silently; the spectrum is not affected.
void OpenKpKmFile();

}  // namespace orbek::library
