/*
 * Fills the ion data and derives the run's vacuum and plasma constants in engine.p; Mratio takes
 * ionA, so ReadIon must run before ComputeConstantsStage.
 */
#include "calc/stages/plasma_constants.h"

#include <cmath>

#include "calc/stages/constants.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "calc/stages/reporting.h"
#include "core/physics/constants.h"
#include "core/physics/ion_table.h"

namespace orbek::calc {

void ReadIon() {
  Log(".ion");
  EngineParams& p = engine.p;
  if (const physics::IonEntry* entry = physics::FindIon(p.ion)) {
    p.ionA = entry->ionA;
    p.ionCol = entry->ionCol;
  } else {
    p.ionA = 0;
    p.ionCol = 0;
    // Mratio then becomes 0 in the constants stage.
    RecordError(ERR_INPUT, INVALID_ION);
  }
}

void ComputeConstantsStage() {
  Log(".constants");
  EngineParams& p = engine.p;
  p.c_light = physics::C_LIGHT;
  p.mu0 = physics::MU0;
  p.eps0 = physics::EPS0;
  p.omega = TWO_PI * p.fo;
  p.k0 = p.omega / p.c_light;
  // kpe = omega_pe/c = sqrt(no e^2/(eps0 me))/c with no in cm^-3; the root of no rounded to double.
  p.kpe = std::sqrt(static_cast<long double>(static_cast<double>(p.no))) * physics::KPE_PER_ROOT_DENSITY;
  // w_wce = fo/fce with fce = Bo * FCE_PER_GAUSS; Bo = 0 divides by zero and raises the
  // divide-by-zero flag.
  p.w_wce = p.fo / (p.Bo * physics::FCE_PER_GAUSS);
  // The root of w_wce is rounded to double, as the root of no is for kpe.
  p.kwh = std::sqrt(static_cast<long double>(static_cast<double>(p.w_wce))) * p.kpe;
  p.Mratio = p.ionA * physics::MASS_RATIO_PER_A;
}

void ComputeCollisionRatesStage() {
  Log(".collision rates");
  EngineParams& p = engine.p;
  p.nui = 0;
  // With nui = 0 the imaginary part is always 0.
  p.w_wceI = Complex(p.w_wce, p.w_wce * p.nui);
}

}  // namespace orbek::calc
