#include "calc/stages/stage_pipeline.h"

#include <new>

#include "calc/stages/basis.h"
#include "calc/stages/couplings.h"
#include "calc/stages/dielectric.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "calc/stages/faults.h"
#include "calc/stages/geometric.h"
#include "calc/stages/grids.h"
#include "calc/stages/plasma_constants.h"
#include "calc/stages/reporting.h"
#include "calc/stages/stage_array.h"
#include "calc/stages/total_fields.h"
#include "platform/fp_check.h"

namespace orbek::calc {

namespace {

// The wave stages join in this order after the grids: dielectric functions, basis functions,
// geometric functions, total fields (with the antenna current spectrum), antenna couplings.
constexpr PipelineStage kPipeline[] = {
    {"constants", ComputeConstantsStage, nullptr, nullptr},
    {"collision rates", ComputeCollisionRatesStage, nullptr, nullptr},
    {"discrete variables", ComputeDiscreteVariablesStage, AllocateDiscreteVariables, FreeDiscreteVariables},
    {"dielectric functions", ComputeDielectricStage, AllocateDielectric, FreeDielectric},
    {"basis functions", ComputeBasisStage, AllocateBasis, FreeBasis},
    {"geometric functions", ComputeGeometricStage, AllocateGeometric, FreeGeometric},
    {"total fields", ComputeTotalFieldsStage, AllocateTotalFields, FreeTotalFields},
    {"antenna couplings", ComputeCouplingStage, AllocateCoupling, FreeCoupling},
};

}  // namespace

std::span<const PipelineStage> PipelineStages() { return kPipeline; }

void ComputeStages() {
  platform::ClearFpFaults();
  std::size_t s = 0;
  try {
    Log("computing...");
    for (; s < std::size(kPipeline); ++s) {
      kPipeline[s].compute();
      if (engine.hooks.afterStage) engine.hooks.afterStage(s);
      TestFpFlagsAtStageEnd();
      if (CancelRequested()) return;
    }
  } catch (const std::bad_alloc&) {
    // An allocation of a stage's work (a Bessel table, a stage thread's share) as the arrays' own.
    OutOfMemoryExit();
  } catch (...) {
    RecordComputeFault(AtScanPoint(kPipeline[s].name));
    platform::ClearFpFaults();
  }
}

}  // namespace orbek::calc
