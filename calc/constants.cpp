#include "calc/constants.h"

#include <cmath>

#include "calc/engine_state.h"
#include "calc/errors.h"
#include "calc/numerics/ion_table.h"
#include "calc/reporting.h"

namespace orbek::calc {

void ReadIon() {
  Log(".ion");
  EngineParams& p = engine.p;
  if (const numerics::IonEntry* entry = numerics::FindIon(p.ion)) {
    p.ionA = entry->ionA;
    p.ionCol = entry->ionCol;
  } else {
    p.ionA = 0;
    p.ionCol = 0;
    RecordError(ERR_INPUT, INVALID_ION);
  }
}

void ComputeConstantsStage() {
  Log(".constants");
  EngineParams& p = engine.p;
  p.c_light = 300000000.0;
  // 4 pi 1e-7 with pi = 3.14159265358979, and 1/(mu0 c_light^2), each the nearest double.
  p.mu0 = 1.256637061435916e-06;
  p.eps0 = 8.841941282883083e-12;
  p.omega = 6.28318530717958 * p.fo;
  p.k0 = p.omega / p.c_light;
  // kpe = omega_pe/c = sqrt(no e^2/(eps0 me))/c with no in cm^-3; the root of no rounded to double.
  p.kpe = std::sqrt(static_cast<long double>(static_cast<double>(p.no))) * 0.000188;
  // f_ce = 2.8e6 Hz per gauss.
  p.w_wce = p.fo / (p.Bo * 2800000.0);
  p.kwh = std::sqrt(static_cast<long double>(static_cast<double>(p.w_wce))) * p.kpe;
  p.Mratio = p.ionA * 1836;
}

void ComputeCollisionRatesStage() {
  Log(".collision rates");
  EngineParams& p = engine.p;
  p.nui = 0;
  p.w_wceI = Complex(p.w_wce, p.w_wce * p.nui);
}

}  // namespace orbek::calc
