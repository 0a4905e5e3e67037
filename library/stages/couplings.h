#pragma once
// The antenna-couplings stage: the fields per unit current weighted with the antenna spectrum, and
// the absorbed power integrated from the plasma side (R) and from the antenna side (Rant).

namespace orbek::library {

//! "antenna couplings" and its parts, testing the cancel flag after each of parts 1 to 8.
void AntennaCouplingsStage();
//! ".for antenna couplings": the stage's tables, sized by nk.
void AllocateCouplings();
void FreeCouplings();

//! ".part 1/9( K, KM, AI )": with the user formula "KP_KM.csv" first; then per k point while the
//! cancel flag is down K = CavityKphi(+k), KM = CavityKphi(-k), AI = (|K|^2 + |KM|^2)/(|ei| + 1).
void CouplingsPart1();

}  // namespace orbek::library
