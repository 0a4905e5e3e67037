#pragma once
// Tables of the antenna-couplings stage, owned by the run state: the antenna spectrum and the
// absorbed power of one calculation. One entry per k point j = 0..nk (nkAlloc with Automatic).

#include "library/tables.h"

namespace orbek::library {

struct CouplingsState {
  Row<Complex> K;   //!< antenna spectrum at +k_j
  Row<Complex> KM;  //!< antenna spectrum at -k_j
  Row<double> AI;   //!< antenna weight (|K|^2 + |KM|^2)/(|ei| + 1)
};

}  // namespace orbek::library
