#pragma once
// The constants both engines and the window compute with, each written once with its meaning, unit
// and source. They are the doubles that enter the results, not the exact values: the calculation
// library takes them as they are, the built-in engine widens them to extended precision in its
// arithmetic (no L suffix: its digits depend on the widened doubles), and its own forms of pi in
// extended precision are in calc/stages/constants.h.

namespace orbek::physics {

// ---- pi ----
//! pi of every formula that names no other: the double of the 15-digit decimal 3.14159265358979.
constexpr double PI = 3.14159265358979;
//! 2 pi as the double of its own 15-digit decimal (omega = 2 pi fo, the electron-neutral rate); it
//! equals 2 PI exactly.
constexpr double TWO_PI = 6.28318530717958;
//! The double nearest to pi, 3.141592653589793 (16 digits): the built-in engine's automatic k range
//! of the bounded cavity and its input checks, and the window's bounded ranges, which must match it.
constexpr double DOUBLE_PI = 3.141592653589793;
//! 1/pi, the extended quotient by PI: the built-in engine's antenna spectrum and the wave-field
//! plot's phase.
constexpr long double INV_PI = 1 / static_cast<long double>(PI);

static_assert(TWO_PI == 2 * PI);

// ---- vacuum ----
//! Speed of light [m/s]: 3e8, the exact 299792458 rounded.
constexpr double C_LIGHT = 300000000.0;
//! Vacuum permeability [H/m]: 4 pi 1e-7 with PI, the nearest double (the SI value before 2019).
constexpr double MU0 = 1.256637061435916e-06;
//! Vacuum permittivity [F/m]: 1/(MU0 C_LIGHT^2), the nearest double (0.14 % below the physical value,
//! because C_LIGHT is rounded).
constexpr double EPS0 = 8.841941282883083e-12;

// ---- plasma scales ----
//! Electron plasma wave number per root density [m^-1 cm^1.5]: omega_pe/c = 0.000188 sqrt(no), no in
//! cm^-3 (e/(c sqrt(eps0 me)) 1e3 = 1.8799e-4, CODATA 2018).
constexpr double KPE_PER_ROOT_DENSITY = 0.000188;
//! Electron cyclotron frequency per gauss [Hz/G]: e/(2 pi me) 1e-4 = 2.799e6 (CODATA 2018), rounded.
constexpr double FCE_PER_GAUSS = 2800000.0;
//! Ion to electron mass ratio per ion mass number: the proton to electron ratio 1836.15 (CODATA
//! 2018), rounded.
constexpr double MASS_RATIO_PER_A = 1836;
//! Estimated helicon wave number per root of fo no/Bo [m^-1 (Hz cm^-3/G)^-1/2]: kh = 1.12e-7
//! sqrt(fo no/Bo), the start of the bounded cavity's automatic k range.
constexpr double HELICON_K_PER_ROOT = 1.12e-7;

// ---- collision model (Te in eV, Pg in mTorr, n in cm^-3) ----
//! Electron-neutral rate factor: nu_en = G sqrt(Te) Pg 210000 [s^-1] with G from the neutral rate
//! table (both engines' collision model).
constexpr double NEUTRAL_RATE_FACTOR = 210000;
//! Electron-ion rate over 2 pi: nu_ei = 2.91e-6 n lnL Te^-1.5 [s^-1] (NRL Plasma Formulary), divided
//! by 2 pi, so that the engines divide by fo, not omega.
constexpr double ELECTRON_ION_RATE_FACTOR = 4.63e-7;
//! Constant of the Coulomb logarithm lnL = 23 - ln(sqrt(n) Te^-1.5) (NRL Plasma Formulary,
//! electron-ion collisions for Te below 10 eV).
constexpr double COULOMB_LOG_CONSTANT = 23;

// ---- field maps ----
//! Step of the axial grids [m]: the double nearest to 0.01, 0.01000000000000000020816681711721685...
constexpr double Z_STEP = 0.01;

}  // namespace orbek::physics
