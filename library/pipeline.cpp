/*
 * Lists the computation stages in run order, each with its compute step and optional table
 * allocation and release, and drives them. AllocateAll sizes the k grid, then allocates each
 * stage's tables in list order. DeallocateAll releases them in the same order. ComputeStages runs
 * each stage, calls the afterStage hook with its index, and stops between stages on a cancel.
 */
#include "library/pipeline.h"

#include "library/callbacks.h"
#include "library/couplings.h"
#include "library/dielectric.h"
#include "library/dispatcher.h"
#include "library/library_state.h"
#include "library/plasma_model.h"
#include "library/preparation.h"
#include "library/solving.h"

namespace orbek::library {

namespace {

// A null allocate or free means the stage has no tables of its own, and the loops skip it.
constexpr PipelineStage kPipeline[] = {
    {ConstantsStage, nullptr, nullptr},
    {DensityProfileStage, nullptr, nullptr},
    {CollisionRatesStage, nullptr, nullptr},
    {DielectricStage, nullptr, nullptr},
    {PrepareDifferentialEquations, AllocatePreparation, FreePreparation},
    {SolveDifferentialEquations, AllocateSolutions, FreeSolutions},
    {AntennaCouplingsStage, AllocateCouplings, FreeCouplings},
};

}  // namespace

std::span<const PipelineStage> PipelineStages() { return kPipeline; }

void AllocateAll() {
  // With Automatic every table is sized once for the largest k range of the run's scan.
  SizeKGrid();
  Log("allocating memory");
  for (const PipelineStage& stage : kPipeline)
    if (stage.allocate) stage.allocate();
}

void DeallocateAll() {
  Log("deallocating memory");
  for (const PipelineStage& stage : kPipeline)
    if (stage.free) stage.free();
}

void ComputeStages() {
  Flow("computation");
  constexpr int last = static_cast<int>(std::size(kPipeline)) - 1;
  for (int s = 0; s <= last; ++s) {
    kPipeline[s].compute();
    if (lib.hooks.afterStage) lib.hooks.afterStage(s);
    // The cancel is checked only between stages; after the last stage there is nothing left to
    // skip.
    if (s < last && CancelRequested()) return;
  }
}

}  // namespace orbek::library
