// The radial and wave-number grids, checked as invariants over a table of inputs.

#include "calc/stages/grids.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/stages/engine_state.h"
#include "core/run/run_sizes.h"
#include "platform/fp_check.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::calc {
namespace {

using testing::Recorder;

// One row of the grid table: the radius a, the radial count N, and the wave-number start km0, step
// dk and end kmx.
struct GridCase {
  const char* name;
  long double a, N, km0, dk, kmx;
};

// Sets the inputs, allocates and computes the grids as a run does.
void MakeGrids(const GridCase& c) {
  platform::ClearFpFaults();
  // Resetting the whole parameter block keeps values from an earlier case or test out of the
  // grids.
  engine.p = EngineParams{};
  engine.p.a = c.a;
  engine.p.N = c.N;
  engine.p.km0 = c.km0;
  engine.p.dk = c.dk;
  engine.p.kmx = c.kmx;
  // The interval count comes from the run sizes as a run would set it; the defaults 5, 2, 50 give
  // 23.
  engine.p.nk = run::KIntervalCount(c.km0, c.dk, c.kmx);
  AllocateDiscreteVariables();
  ComputeDiscreteVariablesStage();
}

TEST(DiscreteVariables, GridsSpanTheirRanges) {
  const GridCase cases[] = {
      {"window defaults", 0.05L, 49, 5, 2, 50},
      {"kmx = km0", 0.05L, 49, 5, 2, 5},
      {"non-integer N", 0.05L, 49.5L, 5, 2, 50},
      {"5 .. 5.9 by 0.3", 0.05L, 9, 5, 0.3L, 5.9L},
      {"one radial step", 0.1L, 1, 1, 1, 3},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeGrids(c);
    const EngineParams& p = engine.p;
    const RealKArray& r = engine.grids.r_v;
    const RealKArray& k = engine.grids.k_v;

    // The radial grid holds trunc(N) + 1 points, so N = 49.5 gives 50 of them.
    ASSERT_EQ(r.size(), static_cast<std::size_t>(std::trunc(c.N)) + 1);
    EXPECT_EQ(p.dr, c.a / (c.N + 1));
    EXPECT_EQ(r[0], p.dr);  // no point on the axis
    for (std::size_t i = 1; i < r.size(); ++i) EXPECT_GT(r[i], r[i - 1]);
    // With r[i] = (i + 1) dr, the last point is (trunc(N) + 1) a/(N + 1), which is a only for
    // whole N.
    if (std::trunc(c.N) == c.N) {
      // The last radius is a, up to one ulp of the rounded quotient.
      EXPECT_LE(std::fabs(r[r.size() - 1] - c.a), std::nextafter(c.a, 1.0L) - c.a);
    } else {
      EXPECT_LT(r[r.size() - 1], c.a);  // the grid stops short of a
    }

    ASSERT_EQ(k.size(), static_cast<std::size_t>(p.nk) + 1);
    // With nk = 0 the single wave-number point is kmx.
    EXPECT_EQ(k[0], p.nk == 0 ? c.kmx : c.km0);
    EXPECT_EQ(k[p.nk], c.kmx);
    // Inner steps are dk; only the last may be shorter, as 48 to 50 is at the defaults.
    for (int j = 1; j < p.nk; ++j) EXPECT_NEAR(k[j] - k[j - 1], c.dk, 1e-15 * c.kmx);
    if (p.nk > 0) {
      const long double last = k[p.nk] - k[p.nk - 1];
      EXPECT_GT(last, 0);
      EXPECT_LE(last, c.dk * (1 + 1e-9));
    }
    FreeDiscreteVariables();
  }
}

TEST(DiscreteVariables, WindowDefaultsGiveTheDocumentedPoints) {
  MakeGrids({"defaults", 0.05L, 49, 5, 2, 50});
  EXPECT_EQ(engine.p.nk, 23);
  for (int j = 0; j < 23; ++j) EXPECT_EQ(engine.grids.k_v[j], 5 + 2 * j);
  // 5 + 2 * 22 = 49 is the last regular point, so the end 50 follows after 1.
  EXPECT_EQ(engine.grids.k_v[23], 50);  // a last interval of 1
  EXPECT_NEAR(engine.p.dr, 0.001, 1e-18);
  FreeDiscreteVariables();
}

// Allocation is sized once from nkAlloc and kmxAlloc; outflags 0x01 fills that full grid 3 to 18,
// 0x02 the point's own range ending at 9.
TEST(DiscreteVariables, AutomaticSpectraShareTheLargestGridOfTheRun) {
  platform::ClearFpFaults();
  engine.p = EngineParams{};
  engine.p.a = 0.05L;
  engine.p.N = 9;
  engine.p.km0 = engine.p.dk = 3;
  engine.p.Automatic = true;
  engine.p.nkAlloc = 5;
  engine.p.kmxAlloc = 18;
  engine.p.nk = 5;
  AllocateDiscreteVariables();
  engine.p.nk = 2;  // this point's own range
  engine.p.kmx = 9;
  for (unsigned outflags : {0x01u, 0x02u}) {
    SCOPED_TRACE(outflags);
    engine.p.outflags = outflags;
    ComputeDiscreteVariablesStage();
    if (outflags == 0x01u) {
      for (int j = 0; j < 5; ++j) EXPECT_EQ(engine.grids.k_v[j], 3 + 3 * j);
      EXPECT_EQ(engine.grids.k_v[5], 18);
    } else {
      EXPECT_EQ(engine.grids.k_v[2], 9);
    }
  }
  FreeDiscreteVariables();
}

TEST(DiscreteVariables, DriversLogTheirLinesWithOneStepEach) {
  Recorder::Instance().Clear();
  MakeGrids({"defaults", 0.05L, 49, 5, 2, 50});
  FreeDiscreteVariables();
  // The allocate driver, the compute stage and the free driver each log one line and one step.
  EXPECT_EQ(Recorder::Instance().RunLog(),
            (std::vector<std::string>{".for discrete variables", ".discrete variables", ".for discrete variables"}));
  EXPECT_EQ(Recorder::Instance().CountUps(), 3);
  EXPECT_FALSE(engine.grids.r_v.allocated());
  EXPECT_FALSE(engine.grids.k_v.allocated());
}

}  // namespace
}  // namespace orbek::calc
