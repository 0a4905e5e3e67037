// The chart model's own rules: points kept in x order, the shown range, the label spacing as a
// minimum, and the number patterns of the axis labels.

#include "platform/chart_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orbek::platform {
namespace {

TEST(ChartSeries, KeepsPointsInAscendingXWithEqualXInOrderOfAddition) {
  ChartSeries s;
  for (const ChartPoint& p : {ChartPoint{3, 30}, ChartPoint{1, 10}, ChartPoint{2, 20}, ChartPoint{1, 11}})
    s.AddXY(p.x, p.y);
  const std::vector<ChartPoint> want = {{1, 10}, {1, 11}, {2, 20}, {3, 30}};
  EXPECT_EQ(s.points, want);
}

TEST(ChartRange, AutomaticShowsTheFiniteExtentOfActiveSeriesOnly) {
  ChartModel c;
  c.series[0].AddXY(-1, 5);
  c.series[0].AddXY(2, std::numeric_limits<double>::quiet_NaN());
  c.series[0].AddXY(std::numeric_limits<double>::infinity(), 100);
  c.series[1].AddXY(4, -3);
  c.series[2].AddXY(1000, 1000);
  c.series[2].active = false;
  // Minimum and maximum are kept, but an automatic axis ignores them.
  c.bottom.minimum = -50;
  c.bottom.maximum = 50;
  const AxisRange x = ShownRange(c, AxisKind::Bottom), y = ShownRange(c, AxisKind::Left);
  EXPECT_EQ(x.min, -1);
  EXPECT_EQ(x.max, 4);
  EXPECT_EQ(y.min, -3);
  EXPECT_EQ(y.max, 5);
  c.bottom.automatic = false;
  EXPECT_EQ(ShownRange(c, AxisKind::Bottom).min, -50);
  EXPECT_EQ(ShownRange(c, AxisKind::Bottom).max, 50);
}

TEST(ChartRange, OneValueIsWidenedAndNoPointGivesAUnitRange) {
  ChartModel c;
  EXPECT_EQ(ShownRange(c, AxisKind::Left).min, 0);
  EXPECT_EQ(ShownRange(c, AxisKind::Left).max, 1);
  c.series[0].AddXY(2, 0);
  c.series[0].AddXY(3, 0);
  EXPECT_LT(ShownRange(c, AxisKind::Left).min, 0);
  EXPECT_GT(ShownRange(c, AxisKind::Left).max, 0);
  const AxisRange x = ShownRange(c, AxisKind::Bottom);
  EXPECT_EQ(x.min, 2);
  EXPECT_EQ(x.max, 3);
}

TEST(ChartTicks, IncrementIsAMinimumSpacingGrownBy125Steps) {
  struct Case {
    AxisRange range;
    double increment;
    int maxLabels;
    double firstTick, spacing;
    std::size_t count;
  };
  const Case cases[] = {
      {{0, 1}, 0.1, 20, 0, 0.1, 11},         // the increment fits as it is
      {{0, 100}, 0.01, 10, 0, 10, 11},        // 0.01 grows to 10 without 10^4 labels
      {{0, 1000}, 0.01, 10, 0, 100, 11},      // the axis that a fixed 0.01 spacing could not draw
      {{-0.63, 0.63}, 0.1, 10, -0.6, 0.2, 7},  // 0.1 to 0.2
      {{0, 7}, 0, 10, 0, 1, 8},               // no increment: a 1-2-5 spacing
      {{0, 1e12}, 0.01, 8, 0, 2e11, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range.max);
    const std::vector<double> ticks = AxisTicks(c.range, c.increment, c.maxLabels);
    ASSERT_EQ(ticks.size(), c.count);
    EXPECT_NEAR(ticks.front(), c.firstTick, 1e-12 * c.range.max);
    EXPECT_NEAR(ticks[1] - ticks[0], c.spacing, 1e-9 * c.spacing);
    EXPECT_LE(static_cast<int>(ticks.size()), c.maxLabels + 1);
  }
  EXPECT_TRUE(AxisTicks({1, 1}, 0.1, 10).empty());
}

TEST(ChartLabels, PatternsFormatLikeTheChartsNumberFormats) {
  struct Case {
    const char* pattern;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"0.00", 0.126, "0.13"},   {"0.00", -0.001, "0.00"},  {"0.00", 12.5, "12.50"},    {"0", 135.4, "135"},
      {"0", 359.6, "360"},       {"0.00E+", 6e-5, "6.00E-5"}, {"0.00E+", -2e-5, "-2.00E-5"},
      {"0.00E+", 1250, "1.25E+3"}, {"0.00E+", 0, "0.00E+0"}, {"", 1.5e12, "1.5E12"}, {"", 9.8000000000000007, "9.8"},
      {"", 1e-6, "1E-6"},    {"", -0.0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(FormatAxisValue(c.pattern, c.value), c.text);
  }
}

}  // namespace
}  // namespace orbek::platform
