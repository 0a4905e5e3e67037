#pragma once
// The calculation library's constants: its forms of pi and the physical constants with the values it
// computes with. These doubles, not the exact values, enter the library's results, so no other file
// of the library writes them as literals.

namespace orbek::library {

// ---- pi, as the library takes it: 3.14159265358979 (15 digits), not the double nearest to pi ----
constexpr double PI = 3.14159265358979;
constexpr double TWO_PI = 6.28318530717958;            //!< 2 pi
constexpr double ONE_OVER_TWO_PI = 0.1591549430918955;  //!< 1/(2 pi), the factor of the field sums

// ---- vacuum ----
constexpr double C_LIGHT = 3e8;                        //!< speed of light [m/s], rounded
constexpr double ONE_OVER_C_LIGHT = 3.3333333333333334e-09;  //!< 1/C_LIGHT [s/m], as the k0 factor
constexpr double MU0 = 1.256637061435916e-06;          //!< 4 pi 1e-7 [H/m] with the library's pi
constexpr double EPS0 = 8.841941282883083e-12;         //!< 1/(MU0 C_LIGHT^2) [F/m], not CODATA's value

// ---- plasma scales ----
constexpr double KPE_FACTOR = 0.000188;  //!< electron plasma wave number per sqrt(no) [m^-1 per cm^-1.5]
constexpr double FCE_PER_GAUSS = 2.8e6;  //!< electron cyclotron frequency per gauss [Hz/G]
constexpr double ELECTRON_MASSES_PER_ION_MASS_NUMBER = 1836;  //!< proton over electron mass, rounded

// ---- collision model (rates over omega; Te in eV, Pg in mTorr, n in cm^-3) ----
constexpr double NEUTRAL_RATE_FACTOR = 210000;  //!< electron-neutral rate per (coefficient sqrt(Te) Pg) [1/s]
constexpr double ION_RATE_FACTOR = 4.63e-7;     //!< 2.91e-6/(2 pi): electron-ion rate over fo per n/Te^1.5
constexpr double COULOMB_LOG_BASE = 23;         //!< Coulomb logarithm 23 - ln(sqrt(n) Te^-1.5)

// ---- bounded cavity, antennas and field maps ----
constexpr double HELICON_K_FACTOR = 1.12e-7;  //!< estimated helicon k = factor sqrt(fo no/Bo) [m^-1]
constexpr double DEGREE_OVER_HALF_PI = 0.005555555555555556;  //!< 1/180: the Boswell gap angle in half turns
constexpr double Z_STEP = 0.01;               //!< step of the axial grids [m]
constexpr double PER_Z_STEP = 100;            //!< 1/Z_STEP [1/m], for the axial step counts

}  // namespace orbek::library
