#pragma once
// Arrays and results of the antenna-couplings stage: absorbed power and loading resistance.

#include "calc/stages/stage_array.h"

namespace orbek::calc {

struct CouplingsState {
  StageArray SC;        //!< complex absorbed-power density [i][j]; Re SC = S
  RealStageArray S;     //!< absorbed power density [i][j]
  KArray SCk;           //!< radial integral of r SC per k point
  RealKArray Sk;        //!< Re SCk
  RealKArray Pk;        //!< Sk * AI: absorbed power spectrum
  RealKArray Pr;        //!< absorbed power per radial point, integrated over k
  RealKArray Pantk;     //!< loading-resistance density per k point from the edge fields
  RealKArray Pant3k;    //!< as Pantk, from the high-field solution's fields
  Complex Z;            //!< plasma impedance [ohm]
  long double R = 0;    //!< Re Z: loading resistance from the absorbed power [ohm]
  long double Rant = 0; //!< loading resistance from the edge fields [ohm]
  long double Err = 0;  //!< |(R - Rant)/R|
  long double Rant3 = 0;//!< as Rant, from the high-field solution [ohm]
  long double Err3 = 0; //!< |(Rant - Rant3)/Rant|
};

}  // namespace orbek::calc
