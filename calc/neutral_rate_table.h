#pragma once
// Electron-neutral collision coefficients of the gases of the ion table, tabulated over the electron
// temperature 0.0 .. 10.0 eV in steps of 0.1 eV (row n at Te = n/10 eV).

namespace orbek::calc {

constexpr int NEUTRAL_RATE_ROWS = 101;

//! [row][0] = Te [eV]; [row][ionCol] = coefficient of the gas, ionCol 1..5 = H2, He, Ne, Ar, N2.
//! Every entry is the double nearest to the tabulated decimal, held exactly.
extern const long double NeutralRateTable[NEUTRAL_RATE_ROWS][6];

}  // namespace orbek::calc
