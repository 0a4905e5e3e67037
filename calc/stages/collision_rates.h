#pragma once
// The electron collision model as functions of the radius r [m]: neutral pressure and electron
// temperature profiles, the electron-neutral and electron-ion rates and their sum. Every rate is
// normalised to the wave angular frequency (nu/omega, omega = 2 pi fo). They read the engine
// state and hold none of their own.

#include "core/numerics/extended_complex.h"

namespace orbek::calc {

//! Relative density at r: 1 at every radius, the uniform profile of this engine.
long double DensityProfile(long double r);

//! Neutral pressure Pg(r) = Pga + (Pgc - Pga)(1 - (r/a)^sP)^tP [mTorr].
long double PressureProfile(long double r);
//! Electron temperature Te(r) = Tea + (Tec - Tea)(1 - (r/a)^sT)^tT [eV].
long double TemperatureProfile(long double r);

//! floor(10 Te(r)), the row of NeutralRateTable before physics::NeutralRateIndex bounds it to the table.
long double NeutralRateRow(long double r);

//! Electron-neutral rate over omega: G sqrt(Te) Pg 210000 / (2 pi fo), G from NeutralRateTable.
long double ElectronNeutralRate(long double r);
//! Electron-ion rate over omega: 4.63e-7 n / (Te^1.5 fo) times the Coulomb logarithm
//! 23 - ln(sqrt(n) Te^-1.5), n in cm^-3, Te in eV.
long double ElectronIonRate(long double r);
//! col times the sum of the two rates.
long double CollisionRate(long double r);
//! The electron frequency ratio with collisions: (w_wce, w_wce * CollisionRate(r)).
Complex w_wceC(long double r);

}  // namespace orbek::calc
