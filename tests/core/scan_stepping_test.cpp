// The points of the density and field scans: linear and logarithmic stepping, ends that the step
// does not hit, and the agreement of the engine's long double lists with the double lists of the
// library and the plot page.

#include "core/run/scan_stepping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>


namespace orbek::run {
namespace {

struct ScanCase {
  const char* name;
  ScanRange<long double> range;
  std::vector<long double> want;  // every point; empty: checked by count below
  std::size_t count;
};

TEST(ScanStepping, PointsOfLinearAndLogarithmicScans) {
  const ScanCase cases[] = {
      {"linear, end on a step", {1, 1, 3, 0}, {1, 2, 3}, 3},
      {"linear, end between steps is clamped", {1, 1, 2.5L, 0}, {1, 2, 2.5L}, 3},
      {"linear densities", {1e12L, 2e12L, 4e12L, 0}, {1e12L, 3e12L, 4e12L}, 3},
      {"step 0: the start alone", {200, 0, 100, 0}, {200}, 1},
      {"start above the end: the start alone", {300, 10, 100, 0}, {300}, 1},
      {"start at the end", {100, 10, 100, 0}, {100}, 1},
      {"end one step short of a whole step", {1, 1, 3.5L, 0}, {1, 2, 3, 3.5L}, 4},
      // 0.1 does not add up to 1 exactly; the last sum counts as the end.
      {"tenths", {0, 0.1L, 1, 0}, {}, 11},
      // 100 * 10^0.5 * 10^0.5 lies a little below 1000 in extended precision: it is the end.
      {"log 2 per decade", {100, 2, 1000, 1}, {100, 316.22776601683793318L, 1000}, 3},
      {"log 3 per decade", {1e11L, 3, 1e12L, 1}, {}, 4},
      {"log 10 per decade", {1e11L, 10, 1e12L, 1}, {}, 11},
      {"log 4 per decade", {1, 4, 10, 1}, {}, 5},
      {"log, end between factors is clamped", {100, 1, 500, 1}, {100, 500}, 2},
      {"log 1 per decade over three decades", {1, 1, 1000, 1}, {1, 10, 100, 1000}, 4},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<long double> got = ScanPoints(c.range);
    ASSERT_EQ(got.size(), c.count);
    if (!c.want.empty()) {
      for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-19L * c.want[i]) << i;
    }
    // The end is always the last point of a scan that reaches it, exactly.
    if (c.range.step != 0 && c.range.start < c.range.end) {
      EXPECT_EQ(got.back(), c.range.end);
    }
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_LT(got[i - 1], got[i]);
  }
}

TEST(ScanStepping, ContinueScanClampsOnlyWithinOneStep) {
  const ScanRange<long double> s{1, 1, 2.5L, 0};
  long double v = 2;
  EXPECT_TRUE(ContinueScan(v, s));
  EXPECT_EQ(v, 2);
  v = 3;  // overshoots by less than a step
  EXPECT_TRUE(ContinueScan(v, s));
  EXPECT_EQ(v, 2.5L);
  v = 3.5L;  // the step after the end
  EXPECT_FALSE(ContinueScan(v, s));
  EXPECT_EQ(NextScanValue(2.5L, s), 3.5L);
  const ScanRange<long double> logarithmic{100, 2, 1000, 1};
  EXPECT_EQ(NextScanValue(100.0L, logarithmic), 100 * std::pow(10.0L, 0.5L));
}

// A number as the user typed it, read by the engine's parser (long double) and by the plot's
// (double).
struct Typed {
  std::string text;
  long double engine() const { return std::strtold(text.c_str(), nullptr); }
  double plot() const { return std::strtod(text.c_str(), nullptr); }
};

Typed Rounded(double x, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, x);
  return {buffer};
}

TEST(ScanStepping, DoubleListsNameTheEnginesPoints) {
  std::mt19937 random(20261216);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int trial = 0; trial < 2000; ++trial) {
    const int mode = trial % 2;
    const Typed start = Rounded(std::pow(10, -1 + 14 * unit(random)), 3);
    const Typed end = Rounded(start.plot() * std::pow(10, 3 * unit(random)), 3);
    const Typed step = mode == 0 ? Rounded((end.plot() - start.plot()) / (1 + 199 * unit(random)), 3)
                                 : Rounded(1 + std::floor(20 * unit(random)) / (trial % 3 == 0 ? 2 : 1), 3);
    if (step.plot() <= 0) continue;
    SCOPED_TRACE(start.text + " to " + end.text + " by " + step.text + (mode ? " per decade" : ""));
    const auto engine = ScanPoints(ScanRange<long double>{start.engine(), step.engine(), end.engine(), mode});
    const auto plot = ScanPoints(ScanRange<double>{start.plot(), step.plot(), end.plot(), mode});
    ASSERT_EQ(engine.size(), plot.size());
    for (std::size_t i = 0; i < plot.size(); ++i) EXPECT_NEAR(plot[i], engine[i], 1e-12 * engine[i]) << i;
  }
}

}  // namespace
}  // namespace orbek::run
