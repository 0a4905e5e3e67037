#pragma once
// The library's plasma: the constants of the current calculation, the ion, the radial profiles of
// density, neutral pressure and electron temperature, and the electron collision rate at any radius.
// The rates are normalised to the wave angular frequency and computed on demand, radius by radius.
//
// Equations: ORBEK Equations, section 1 'Cold-plasma dielectric tensor' (kpe, w/wce, M, the collision
// rates) and section 8 'Non-uniform profiles' (the density, pressure and temperature profiles).

namespace orbek::library {

//! "constants": the plasma constants of the current no and Bo. Reads fo [Hz], no [cm^-3], Bo [G],
//! ion, a [m], N; writes c_light [m/s], mu0 [H/m], eps0 [F/m], omega [rad/s], k0 [m^-1], kpe
//! [m^-1], ionA, ionCol, w_wce, Mratio and dr [m].
void ConstantsStage();
//! ".ion": ionA and ionCol from the first two characters of ion. The checks refuse an ion outside
//! the table, so the failure branch records the same error as they do.
void ReadIon();
//! "density profile": reads profile, a [m], s, tt, fa; writes aPrime [m] of the s-t-fa profile.
void DensityProfileStage();
//! "collision rates": the ions are collisionless; writes IonCollisionRate = 0. The electron rates
//! are formed radius by radius from the profiles (CollisionRate).
void CollisionRatesStage();

//! omega = 2 pi fo [rad/s] with the library's 2 pi.
double AngularFrequency(double fo);
//! k0 = omega / c [m^-1], as the product with the literal 1/c.
double VacuumWaveNumber(double omega);

//! Relative density n(r)/no at r [m], r clamped into [0, a]: 1 (uniform), the s-t-fa forms or the
//! polynomial 1 + a1 r + ... + a6 r^6 in metres.
double DensityProfile(double r);
//! Neutral pressure Pga + (Pgc - Pga)(1 - (r/a)^sP)^tP [mTorr], r clamped into [0, a].
double PressureProfile(double r);
//! Electron temperature Tea + (Tec - Tea)(1 - (r/a)^sT)^tT [eV], r clamped into [0, a].
double TemperatureProfile(double r);
//! floor(10 Te(r)), the row of the neutral rate table before it is held within the table.
double NeutralRateRow(double r);
//! Electron-neutral rate over omega: Pg G sqrt(Te) 210000/(2 pi fo), G from the neutral rate table.
double ElectronNeutralRate(double r);
//! Electron-ion rate over omega: n(r) no 4.63e-7/(Te^1.5 fo) (23 + ln(Te^1.5/sqrt(no))); the
//! logarithm takes the density no of the calculation and the divisor is fo, as the model has them.
double ElectronIonRate(double r);
//! (ElectronNeutralRate + ElectronIonRate) col.
double CollisionRate(double r);

}  // namespace orbek::library
