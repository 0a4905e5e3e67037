// The chart model's own rules: points kept in x order, the shown range, the label spacing as a
// minimum, and the number patterns of the axis labels.

#include "platform/chart_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace orbek::platform {
namespace {

// Points added out of order come back sorted by x, and the two points at x = 1 keep the order they
// were added in, {1, 10} before {1, 11}.
TEST(ChartSeries, KeepsPointsInAscendingXWithEqualXInOrderOfAddition) {
  ChartSeries s;
  for (const ChartPoint& p : {ChartPoint{3, 30}, ChartPoint{1, 10}, ChartPoint{2, 20}, ChartPoint{1, 11}})
    s.AddXY(p.x, p.y);
  const std::vector<ChartPoint> want = {{1, 10}, {1, 11}, {2, 20}, {3, 30}};
  EXPECT_EQ(s.points, want);
}

// Series 0 holds a NaN y and an infinite x, series 1 a plain point, and series 2 is switched off.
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
  // The point at x = inf is left out of both ranges, so the top of y is 5 and not its 100; the
  // inactive (1000, 1000) widens neither axis.
  const AxisRange x = ShownRange(c, AxisKind::Bottom), y = ShownRange(c, AxisKind::Left);
  EXPECT_EQ(x.min, -1);
  EXPECT_EQ(x.max, 4);
  EXPECT_EQ(y.min, -3);
  EXPECT_EQ(y.max, 5);
  // Once the axis is no longer automatic, the stored minimum and maximum become the shown range as
  // they are.
  c.bottom.automatic = false;
  EXPECT_EQ(ShownRange(c, AxisKind::Bottom).min, -50);
  EXPECT_EQ(ShownRange(c, AxisKind::Bottom).max, 50);
}

// With no points at all, an axis shows 0 to 1.
TEST(ChartRange, OneValueIsWidenedAndNoPointGivesAUnitRange) {
  ChartModel c;
  EXPECT_EQ(ShownRange(c, AxisKind::Left).min, 0);
  EXPECT_EQ(ShownRange(c, AxisKind::Left).max, 1);
  // Both y values are 0, a single value, so the left range is widened to take in 0 from both
  // sides; x holds two values, 2 and 3, and stays exactly that.
  c.series[0].AddXY(2, 0);
  c.series[0].AddXY(3, 0);
  EXPECT_LT(ShownRange(c, AxisKind::Left).min, 0);
  EXPECT_GT(ShownRange(c, AxisKind::Left).max, 0);
  const AxisRange x = ShownRange(c, AxisKind::Bottom);
  EXPECT_EQ(x.min, 2);
  EXPECT_EQ(x.max, 3);
}

// The spacing is the increment made round and made larger until the labels fit, as the cases show.
// For 0 to 49 with 4.9 the step becomes 5, giving ten labels within 20. With room for five it
// becomes 10, giving 0 to 40.
TEST(ChartTicks, LabelsStandAtRoundMultiplesOfAtLeastTheIncrement) {
  struct Case {
    const char* name;
    AxisRange range;
    double increment;
    const char* pattern;
    int maxLabels;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"the increment fits as it is", {0, 1}, 0.1, "", 20,
       {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
      // The spectrum's 0.1 of its largest k, 4.9: round values, not 4.9, 9.8, 14.7, ...
      {"a spectrum of k to 49", {0, 49}, 4.9, "", 20, {"0", "5", "10", "15", "20", "25", "30", "35", "40", "45"}},
      {"the same with room for five labels", {0, 49}, 4.9, "", 5, {"0", "10", "20", "30", "40"}},
      {"0.01 grows without 10^4 labels", {0, 100}, 0.01, "0.00", 6,
       {"0.00", "20.00", "40.00", "60.00", "80.00", "100.00"}},
      {"the axis a fixed 0.01 spacing could not draw", {0, 1000}, 0.01, "0.00", 3, {"0.00", "500.00", "1000.00"}},
      {"0.1 to 0.2 across zero", {-0.63, 0.63}, 0.1, "", 8, {"-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6"}},
      {"the Pz ladder's quarter", {0, 2.25}, 0.25, "", 20,
       {"0", "0.25", "0.5", "0.75", "1", "1.25", "1.5", "1.75", "2", "2.25"}},
      // Two decimals cannot show 0.025, 0.075: the spacing goes on to 0.05.
      {"a pattern that cannot show a quarter", {0, 0.2}, 0.02, "0.00", 8, {"0.00", "0.05", "0.10", "0.15", "0.20"}},
      {"the phase's 40 degrees", {0, 360}, 40, "0", 10, {"0", "50", "100", "150", "200", "250", "300", "350"}},
      {"no increment", {0, 7}, 0, "", 10, {"0", "1", "2", "3", "4", "5", "6", "7"}},
      {"densities", {0, 1e12}, 0.01, "", 6, {"0", "2E11", "4E11", "6E11", "8E11", "1E12"}},
      {"a wave field's real part", {-2e-5, 6e-5}, 8e-6, "0.00E+", 10,
       {"-2.00E-5", "-1.00E-5", "0.00E+0", "1.00E-5", "2.00E-5", "3.00E-5", "4.00E-5", "5.00E-5", "6.00E-5"}},
  };
  // Each tick's position must equal its own text read back as a number, within 1e-12 of the
  // range's width, so a label never stands away from its value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AxisLabels labels = AxisTicks(c.range, c.increment, c.pattern, c.maxLabels);
    EXPECT_EQ(labels.texts, c.texts);
    ASSERT_EQ(labels.ticks.size(), labels.texts.size());
    for (std::size_t i = 0; i < labels.ticks.size(); ++i)
      EXPECT_NEAR(labels.ticks[i], std::strtod(c.texts[i].c_str(), nullptr), 1e-12 * (c.range.max - c.range.min));
  }
  // No room at all: the widest spacing tried, at most two labels.
  EXPECT_LE(AxisTicks({0, 49}, 4.9, "", [](const AxisLabels&) { return false; }).ticks.size(), 2u);
  // A range whose ends are equal gets no tick at all.
  EXPECT_TRUE(AxisTicks({1, 1}, 0.1, "", 10).ticks.empty());
}

// "0.00" and "0" round to a fixed count of decimals, and -0.001 drops its minus sign. "0.00E+"
// writes the exponent without leading zeros, with a plus sign only above zero. An empty pattern
// writes the shortest text, so 9.8000000000000007 gives "9.8" and -0.0 gives "0".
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
