#include "library/stages/stage_pipeline.h"

#include <cmath>

#include "library/stages/couplings.h"
#include "library/stages/dielectric.h"
#include "library/stages/errors.h"
#include "library/stages/geometric.h"
#include "library/stages/library_state.h"
#include "library/stages/plasma_model.h"
#include "library/stages/preparation.h"
#include "library/stages/reporting.h"
#include "library/stages/solving.h"
#include "library/stages/total_fields.h"

namespace orbek::library {

namespace {

constexpr PipelineStage kPipeline[] = {
    {ConstantsStage, nullptr, nullptr},
    {DensityProfileStage, nullptr, nullptr},
    {CollisionRatesStage, nullptr, nullptr},
    {DielectricStage, nullptr, nullptr},
    {PrepareDifferentialEquations, AllocatePreparation, FreePreparation},
    {SolveDifferentialEquations, AllocateSolutions, FreeSolutions},
    {GeometricStage, AllocateGeometric, FreeGeometric},
    {ComputeTotalFieldsStage, AllocateTotalFields, FreeTotalFields},
    {ComputeCouplingStage, AllocateCoupling, FreeCoupling},
};

bool Finite(const Complex& z) { return std::isfinite(z.re) && std::isfinite(z.im); }

// The results that leave a calculation: R, Rant, Pk, Pr and the total fields. The library computes
// with IEEE values propagating; a result that is not finite is a fault of the calculation, not a
// result to write. What the first such result is, or nullptr when all are finite.
const char* NotFiniteResult() {
  const LibraryParams& p = lib.p;
  const CouplingsState& c = lib.couplings;
  if (!std::isfinite(c.R)) return "R is not finite";
  if (!std::isfinite(c.Rant)) return "Rant is not finite";
  for (int j = 0; j <= p.nk; ++j)
    if (!std::isfinite(c.Pk[j])) return "the spectrum Pk is not finite";
  const TotalFieldsState& t = lib.fields;
  for (int i = 0; i <= p.N; ++i) {
    if (!std::isfinite(c.Pr[i])) return "the radial power Pr is not finite";
    for (int j = 0; j <= p.nk; ++j)
      for (const Table<Complex>* f : {&t.DBr, &t.DBphi, &t.DBz, &t.DEr, &t.DEphi, &t.DEz, &t.DJr, &t.DJphi, &t.DJz})
        if (!Finite((*f)[i][j])) return "the total fields are not finite";
  }
  return nullptr;
}

}  // namespace

std::span<const PipelineStage> PipelineStages() { return kPipeline; }

void ComputeStages() {
  Flow("computation");
  LibraryParams& p = lib.p;
  // A k point whose solve failed keeps zero rows, and the matching of its fields then gives 0/0:
  // results that are not numbers because of the solver failure, which the banner must name, not a
  // fault of their own. An earlier calculation's failure is set aside to tell this one's apart.
  const unsigned earlierSolverFailure = p.errflags & run::ERR_SOLVER;
  p.errflags &= ~run::ERR_SOLVER;
  constexpr int last = static_cast<int>(std::size(kPipeline)) - 1;
  bool cancelled = false;
  for (int s = 0; s <= last && !cancelled; ++s) {
    kPipeline[s].compute();
    if (lib.hooks.afterStage) lib.hooks.afterStage(s);
    cancelled = s < last && CancelRequested();
  }
  const bool solverFailed = (p.errflags & run::ERR_SOLVER) != 0;
  p.errflags |= earlierSolverFailure;
  if (solverFailed || CancelRequested()) return;
  if (const char* reason = NotFiniteResult()) RecordComputeFault("the calculation", reason);
}

}  // namespace orbek::library
