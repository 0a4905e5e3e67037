#pragma once
// Tables of the antenna-couplings stage, owned by the run state: the antenna spectrum and the
// absorbed power of one calculation. One entry per k point j = 0..nk (nkAlloc with Automatic) or
// per radius i = 0..N.

#include "library/stages/stage_tables.h"

namespace orbek::library {

struct CouplingsState {
  Row<Complex> K;      //!< antenna spectrum at +k_j
  Row<Complex> KM;     //!< antenna spectrum at -k_j
  Row<double> AI;      //!< antenna weight (|K|^2 + |KM|^2)/(|ei| + 1)
  Table<Complex> SC;   //!< [i][j] complex power density integrand [W/m^3 per (A^2 m^-1)]
  Table<double> S;     //!< [i][j] its real part, the absorbed power density ("S.prn")
  Row<Complex> SCk;    //!< SC integrated over the cross-section (trapezoid in r, weight r)
  Row<double> Sk;      //!< real part of SCk
  Row<double> Pk;      //!< absorbed power per k point, AI Sk
  Row<double> Pr;      //!< absorbed power per radius, integrated over k
  Row<double> Pantk;   //!< power the antenna current delivers at the plasma edge, per k point
  Complex Z;           //!< plasma-side impedance [ohm]; its real part is R
  double R = 0;        //!< loading resistance from the absorbed power [ohm]
  double Rant = 0;     //!< loading resistance from the antenna side [ohm]
  double Err = 0;      //!< |(R - Rant)/Rant|, logged
};

}  // namespace orbek::library
