#pragma once
// The built-in engine's constants: its forms of pi and its physical constants, each a double value
// held in extended precision (no L suffix: the engine's digits depend on the widened doubles). The
// shared numerics name the constants both engines use (core/run/run_sizes.h,
// core/writers/number_format.h).

#include <numbers>

namespace orbek::calc {

// ---- pi ----
//! pi of every formula that names no other: the double of the 15-digit decimal 3.14159265358979.
constexpr long double PI = 3.14159265358979;
//! 2 pi as the double of its own 15-digit decimal (omega = 2 pi fo, the electron-neutral rate); it
//! equals 2 PI exactly.
constexpr long double TWO_PI = 6.28318530717958;
//! 1/pi, the extended quotient by PI (the antenna spectrum, the wave-field plot's phase).
constexpr long double INV_PI = 1 / PI;
//! 1/(2 pi), the extended quotient by 2 PI (the field sums mu0 dk/(2 pi)).
constexpr long double INV_TWO_PI = 1 / (2 * PI);
//! 2/pi, the double quotient 2/3.14159265358979 (Hankel's expansion).
constexpr long double TWO_OVER_PI = 2.0 / 3.14159265358979;
//! pi/4, the double quotient 3.14159265358979/4 (Hankel's expansion).
constexpr long double QUARTER_PI = 3.14159265358979 / 4;
//! The double nearest to pi, 3.141592653589793 (16 digits): the automatic k range of the bounded
//! cavity and its input checks, and the window's bounded ranges, which must match it.
constexpr long double DOUBLE_PI = 3.141592653589793;
//! The long double nearest to pi, the value of atan2l(0, -1): the phase (-1)^p of the Bessel
//! functions of negative order.
constexpr long double EXTENDED_PI = std::numbers::pi_v<long double>;

static_assert(TWO_PI == 2 * PI);

// ---- physical constants, as the engine takes them ----
//! Speed of light [m/s]: 3e8, the exact 299792458 rounded.
constexpr long double C_LIGHT = 300000000.0;
//! Vacuum permeability [H/m]: 4 pi 1e-7 with PI, the nearest double (the SI value before 2019).
constexpr long double MU0 = 1.256637061435916e-06;
//! Vacuum permittivity [F/m]: 1/(MU0 C_LIGHT^2), the nearest double (0.14 % below the physical value,
//! because C_LIGHT is rounded).
constexpr long double EPS0 = 8.841941282883083e-12;
//! Electron plasma wave number per root density [m^-1 cm^1.5]: omega_pe/c = 0.000188 sqrt(no), no in
//! cm^-3 (e/(c sqrt(eps0 me)) 1e3 = 1.8799e-4, CODATA 2018).
constexpr long double KPE_PER_ROOT_DENSITY = 0.000188;
//! Electron cyclotron frequency per gauss [Hz/G]: e/(2 pi me) 1e-4 = 2.799e6 (CODATA 2018), rounded.
constexpr long double FCE_PER_GAUSS = 2800000.0;
//! Ion to electron mass ratio per ion mass number: the proton to electron ratio 1836.15 (CODATA
//! 2018), rounded.
constexpr long double MASS_RATIO_PER_A = 1836;
//! Electron-neutral rate factor: nu_en = G sqrt(Te) Pg 210000 [s^-1] with G from the neutral rate
//! table, Te [eV] and Pg [mTorr] (the engine's collision model).
constexpr long double NEUTRAL_RATE_FACTOR = 210000;
//! Electron-ion rate over 2 pi: nu_ei = 2.91e-6 n lnL Te^-1.5 [s^-1] (n [cm^-3], Te [eV], NRL
//! Plasma Formulary), divided by 2 pi, so that the engine divides by fo, not omega.
constexpr long double ELECTRON_ION_RATE_FACTOR = 4.63e-7;
//! Constant of the Coulomb logarithm lnL = 23 - ln(sqrt(n) Te^-1.5), n [cm^-3], Te [eV] (NRL Plasma
//! Formulary, electron-ion collisions for Te below 10 eV).
constexpr long double COULOMB_LOG_CONSTANT = 23;
//! Step of the axial grids [m]: the double nearest to 0.01, 0.01000000000000000020816681711721685...
constexpr long double Z_STEP = 0.01;

}  // namespace orbek::calc
