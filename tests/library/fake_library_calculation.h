#pragma once
// A fake calculation for the tests of the library's dispatcher, scans and writers, in place of
// ComputeStages through lib.hooks.computeStages: it records the point it is asked for, runs the
// plasma stages (the axial power and the field lines read their constants) and fills the results
// that the writers read with values whose text is exact, numbered by the call (point p = 0, 1, ...):
// R = 1000p + 0.5, Rant = R + 0.25, Pk[j] = 100p + j, Pantk[j] = -Pk[j], Sk[j] = 10j + 0.125,
// Pr[i] = p + i/4, S[i][j] = i + j/8, r_v[i] = (i + 1)/4, k_v[j] = 5 + 2j up to the last point, which
// is the range's end. The antenna spectrum and the fields stay zero unless fieldValue is set; then
// K = KM = antennaValue and every total field at row i, point j is fieldValue (1 + i + 0.5j i).
// It can record a solver failure as the solving stage does, or press "&Cancel" during a chosen call.

#include <gtest/gtest.h>

#include <vector>

#include "core/run/errors.h"
#include "core/run/outflags.h"
#include "library/run/run_control.h"
#include "library/stages/dielectric.h"
#include "library/stages/errors.h"
#include "library/stages/library_state.h"
#include "library/stages/plasma_model.h"

namespace orbek::testing {

struct LibraryPoint {
  double no, Bo, kmx;
  int nk;
  bool operator==(const LibraryPoint&) const = default;
};

struct FakeLibraryCalculation {
  std::vector<LibraryPoint> calls;
  int failAt = -1;
  int cancelAt = -1;
  library::Complex fieldValue;       // the scale of the total fields when not 0
  library::Complex antennaValue{1};  // K and KM of every k point when fieldValue is set

  static FakeLibraryCalculation& Instance() {
    static FakeLibraryCalculation fake;
    return fake;
  }
  void Reset() { *this = FakeLibraryCalculation{}; }
  static void Run() { Instance().Compute(); }

  void Compute() {
    using library::lib;
    library::LibraryParams& p = lib.p;
    const int point = static_cast<int>(calls.size());
    calls.push_back({p.no, p.Bo, p.kmx, p.nk});
    library::ConstantsStage();
    library::DensityProfileStage();
    library::CollisionRatesStage();
    library::DielectricStage();
    EXPECT_LE(static_cast<std::size_t>(p.nk) + 1, lib.couplings.Pk.size());
    const bool sharedGrid = p.Automatic != 0 && (p.outflags & run::RPk);
    const int K = sharedGrid ? p.nkAlloc : p.nk;
    for (int i = 0; i <= p.N; ++i) lib.grids.r_v[i] = (i + 1) / 4.0;
    for (int j = 0; j <= K; ++j) lib.grids.k_v[j] = 5 + 2 * j;
    if (!sharedGrid) lib.grids.k_v[K] = p.kmx;
    library::CouplingsState& c = lib.couplings;
    c.R = 1000 * point + 0.5;
    c.Rant = c.R + 0.25;
    for (int j = 0; j <= p.nk; ++j) {
      c.Pk[j] = 100 * point + j;
      c.Pantk[j] = -c.Pk[j];
      c.Sk[j] = 10 * j + 0.125;
    }
    for (int i = 0; i <= p.N; ++i) {
      c.Pr[i] = point + i / 4.0;
      for (int j = 0; j <= p.nk; ++j) c.S[i][j] = i + j / 8.0;
    }
    if (!(fieldValue == library::Complex{})) {
      library::TotalFieldsState& t = lib.fields;
      for (int j = 0; j <= p.nk; ++j) c.K[j] = c.KM[j] = antennaValue;
      for (library::Table<library::Complex>* F :
           {&t.DBr, &t.DBphi, &t.DBz, &t.DEr, &t.DEphi, &t.DEz, &t.DJr, &t.DJphi, &t.DJz})
        for (int i = 0; i <= p.N; ++i)
          for (int j = 0; j <= p.nk; ++j) (*F)[i][j] = fieldValue * library::Complex(1 + i, 0.5 * j);
    }
    if (point == failAt) library::RecordError(run::ERR_SOLVER, run::SOLVER_ERROR);
    if (point == cancelAt) *p.cancelflag = 1;
  }
};

}  // namespace orbek::testing
