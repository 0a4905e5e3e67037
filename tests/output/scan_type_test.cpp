// Which variable heads the columns of the engine's scan files, from the run's parameters.

#include "calc/output/scan.h"

#include <gtest/gtest.h>

#include "calc/stages/engine_state.h"

namespace orbek::calc {
namespace {

struct ScanTypeCase {
  long double no0, dno, nox, Bo0, dBo, Box;
  int want;
};

TEST(ScanType, TellsWhichVariableHeadsTheColumns) {
  const ScanTypeCase cases[] = {
      {1e12L, 0, 1e12L, 200, 0, 100, 2},        // nothing scanned
      {1e12L, 0, 1e12L, 100, 10, 200, 2},       // Bo scanned
      {1e12L, 1e11L, 2e12L, 200, 0, 100, 1},    // no scanned
      {1e12L, 1e11L, 1e12L, 100, 10, 200, 2},   // no's range is one point: Bo heads
      {1e12L, 1e11L, 2e12L, 100, 10, 100, 1},   // Bo's range is one point: no heads
      {2e12L, 1e11L, 1e12L, 100, 10, 200, 2},   // no starts above its end
      {1e12L, 1e11L, 2e12L, 200, 10, 100, 1},   // Bo starts above its end
      {1e12L, 1e11L, 2e12L, 100, 10, 200, 0},   // both scanned
  };
  for (const ScanTypeCase& c : cases) {
    SCOPED_TRACE(c.want);
    calc::EngineParams& p = calc::engine.p;
    p = calc::EngineParams{};
    p.no0 = c.no0, p.dno = c.dno, p.nox = c.nox, p.Bo0 = c.Bo0, p.dBo = c.dBo, p.Box = c.Box;
    EXPECT_EQ(ScanType(), c.want);
  }
  calc::engine.p = calc::EngineParams{};
}

}  // namespace
}  // namespace orbek::calc
