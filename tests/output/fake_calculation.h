#pragma once
// A fake calculation for the tests of the passes and the writers: it records the point it is asked
// for and fills the results that the writers read with values whose text is exact, numbered by the
// call (point p = 0, 1, ...): R = 1000p + 0.5, Rant = R + 0.25, Rant3 = R + 0.75, Pk[j] = 100p + j,
// Pantk[j] = -Pk[j], Sk[j] = 10j + 0.125, Pr[i] = p + i/4, S[i][j] = i + j/8, r_v[i] = (i + 1)/4,
// k_v[j] = 5 + 2j up to the last point, which is the range's end; the plasma constants of the
// stages. The antenna spectrum stays zero unless fieldValue is set.
// It can record a fault as ComputeStages does, or press "&Cancel" during a chosen call.

#include <gtest/gtest.h>

#include <vector>

#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "calc/stages/plasma_constants.h"
#include "core/run/outflags.h"
#include "calc/output/dispatcher.h"
#include "tests/output/output_fixture.h"

namespace orbek::testing {

struct FakePoint {
  long double no, Bo, kmx;
  int nk;
  bool operator==(const FakePoint&) const = default;
};

struct FakeCalculation {
  std::vector<FakePoint> calls;
  int faultAt = -1;
  int cancelAt = -1;
  long double fieldValue = 0;    // written into every entry of every field array when not 0
  long double antennaValue = 1;  // K and KM of every k point when fieldValue is set

  static FakeCalculation& Instance() {
    static FakeCalculation fake;
    return fake;
  }
  void Reset() { *this = FakeCalculation{}; }

  static void Run() { Instance().Compute(); }

  void Compute() {
    calc::EngineParams& p = calc::engine.p;
    const int point = static_cast<int>(calls.size());
    calls.push_back({p.no, p.Bo, p.kmx, p.nk});
    // The plasma constants are real: the axial power flow reads them.
    calc::ComputeConstantsStage();
    calc::ComputeCollisionRatesStage();
    // The arrays are sized for the run's largest k range.
    EXPECT_LE(static_cast<std::size_t>(p.nk) + 1, calc::engine.couplings.Pk.size());
    const bool sharedGrid = p.Automatic && (p.outflags & run::RPk);
    const int K = sharedGrid ? p.nkAlloc : p.nk;
    calc::GridsState& g = calc::engine.grids;
    for (int i = 0; i <= p.N; ++i) g.r_v[i] = (i + 1) / 4.0L;
    for (int j = 0; j < K; ++j) g.k_v[j] = 5 + 2 * j;
    g.k_v[K] = sharedGrid ? p.kmxAlloc : p.kmx;
    calc::CouplingsState& c = calc::engine.couplings;
    c.R = 1000 * point + 0.5L;
    c.Rant = c.R + 0.25L;
    c.Rant3 = c.R + 0.75L;
    for (int j = 0; j <= p.nk; ++j) {
      c.Pk[j] = 100 * point + j;
      c.Pantk[j] = -c.Pk[j];
      c.Sk[j] = 10 * j + 0.125L;
    }
    for (int i = 0; i <= p.N; ++i) {
      c.Pr[i] = point + i / 4.0L;
      for (int j = 0; j <= p.nk; ++j) c.S[i][j] = i + j / 8.0L;
    }
    if (fieldValue != 0) {
      calc::TotalFieldsState& f = calc::engine.fields;
      calc::AntennaState& a = calc::engine.antenna;
      for (int j = 0; j <= p.nk; ++j) a.K[j] = a.KM[j] = antennaValue;
      for (calc::StageArray* F : {&f.DBrH, &f.DBrTG, &f.DBr, &f.DBphiH, &f.DBphiTG, &f.DBphi, &f.DBzH, &f.DBzTG,
                                  &f.DBz, &f.DErH, &f.DErTG, &f.DEr, &f.DEphiH, &f.DEphiTG, &f.DEphi, &f.DEzH,
                                  &f.DEzTG, &f.DEz, &f.DJrH, &f.DJrTG, &f.DJr, &f.DJphiH, &f.DJphiTG, &f.DJphi,
                                  &f.DJzH, &f.DJzTG, &f.DJz})
        for (int i = 0; i <= p.N; ++i)
          for (int j = 0; j <= p.nk; ++j) (*F)[i][j] = fieldValue;
    }
    if (point == faultAt) calc::RecordError(calc::ERR_COMPUTE, calc::COMPUTE_ERROR);
    if (point == cancelAt) ConstThCancel = 1;
  }
};

//! A small run whose every calculation is the fake one: three radial rows, k = 5, 7, 9, 11
//! (nk = 3), z = 0, 0.01, 0.02 (nz = 2), the window's other defaults.
class FakeRunTest : public OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    FakeCalculation::Instance().Reset();
    calc::outputHooks.computeStages = FakeCalculation::Run;
    args.N = 2;
    args.kmx = 11;
    args.z0 = 0;
    args.zx = 0.02L;
  }
  FakeCalculation& fake() { return FakeCalculation::Instance(); }
  const std::vector<FakePoint>& Calls() { return FakeCalculation::Instance().calls; }

  UniformRunArgs args;
};

}  // namespace orbek::testing
