#pragma once
// Arrays of the antenna current spectrum (part 4 of the total-fields stage), one entry per k point.

#include "calc/stages/stage_array.h"

namespace orbek::calc {

struct AntennaState {
  KArray K;         //!< antenna Kphi at +k_j, per unit antenna current
  KArray KM;        //!< antenna Kphi at -k_j
  RealKArray Ksq;   //!< |K[j]|^2
  RealKArray KMsq;  //!< |KM[j]|^2
  RealKArray AI;    //!< antenna weight (|K|^2 + |KM|^2)/d of each k point
};

}  // namespace orbek::calc
