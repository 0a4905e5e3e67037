#pragma once
// Arrays of the dielectric stage, owned by the engine state: one complex entry per k point.

#include "calc/stages/stage_array.h"

namespace orbek::calc {

struct DielectricState {
  KArray RLTerm;  //!< (k^2 - k0^2 R)(k^2 - k0^2 L) [m^-4]; the basis stage reads it as its Q
  KArray BTerm;   //!< k0^2 (R L + S P) - k^2 (P + S) [m^-2]
  KArray T1;      //!< radial wave number of the helicon (H) wave [m^-1], Re >= 0
  KArray T2;      //!< radial wave number of the Trivelpiece-Gould (TG) wave [m^-1], Re >= 0
  KArray T3;      //!< radial wave number of the helicon wave in the high-field limit [m^-1], Re >= 0
};

}  // namespace orbek::calc
