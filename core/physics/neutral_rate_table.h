#pragma once
// Electron-neutral collision coefficients of the gases of the ion table, tabulated over the electron
// temperature 0.0 .. 10.0 eV in steps of 0.1 eV (row n at Te = n/10 eV).

namespace orbek::physics {

constexpr int NEUTRAL_RATE_ROWS = 101;

//! [row][0] = Te [eV]; [row][ionCol] = coefficient of the gas, ionCol 1..5 = H2, He, Ne, Ar, N2.
//! Every entry is the double nearest to the tabulated decimal; the built-in engine widens it, the
//! calculation library reads it as it is.
extern const double NeutralRateTable[NEUTRAL_RATE_ROWS][6];

//! The table row of a row value floor(10 Te): the nearest row of 0..100, and row 0 for a NaN, so
//! that a temperature beyond the table (or none at all) never indexes outside it.
template <typename Real>
int NeutralRateIndex(Real row) {
  if (!(row >= 0)) return 0;
  if (row >= NEUTRAL_RATE_ROWS - 1) return NEUTRAL_RATE_ROWS - 1;
  return static_cast<int>(row);
}

}  // namespace orbek::physics
