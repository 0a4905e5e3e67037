#pragma once
// The plot page's chart without Qt: what the plot code sets (series, axes, titles, legend) and what
// the renderer derives from it (the shown range, the label spacing and texts). The plot code fills
// it and the tests read it; platform/chart_view.h draws it with Qt Charts.
//
// Semantics the plots rely on:
// - a series keeps its points in ascending x order whatever the order of addition (stable for equal
//   x), as the chart's series are set up;
// - a series is drawn as a line through its finite points, and a series of one finite point as a
//   marker at that point;
// - an axis under `automatic` shows the extent of the active series' finite points, whatever its
//   `minimum` and `maximum` hold; those are used only when `automatic` is false;
// - `increment` is the smallest spacing of the labels, not the spacing itself: the labels stand at
//   multiples of a round spacing (1, 2, 2.5 or 5 times a power of ten) not below it, the smallest
//   whose labels show their values and fit;
// - `positionPercent` places the axis line across the plot area: the left axis at that percentage of
//   the width from the left, the bottom axis at that percentage of the height from the bottom;
// - `valuesFormat` is a number pattern ("0.00", "0.00E+", "0"), not a printf format.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orbek::platform {

struct ChartPoint {
  double x, y;
  bool operator==(const ChartPoint&) const = default;
};

struct ChartSeries {
  std::string title;
  bool active = true;
  std::uint32_t colour = 0;  //!< 0xRRGGBB
  std::vector<ChartPoint> points;

  void Clear() { points.clear(); }
  //! Adds the point behind every point of smaller or equal x.
  void AddXY(double x, double y);
};

struct ChartAxis {
  bool automatic = true;
  double minimum = 0, maximum = 0;
  double increment = 0;
  double positionPercent = 0;
  std::string valuesFormat;  //!< the chart's general format until a plot sets a pattern
  bool labelsOnAxis = true;
  bool roundFirstLabel = false;
  std::string title;
};

struct ChartModel {
  std::vector<std::string> title;  //!< the title's lines
  bool legendVisible = false;
  ChartAxis left, bottom;
  std::array<ChartSeries, 3> series;
};

//! The range an axis shows.
struct AxisRange {
  double min, max;
};

enum class AxisKind { Left, Bottom };

//! The fixed range when the axis is not automatic (and the range is not empty), else the extent of
//! the finite coordinates of the active series' points along the axis. A range of one value is
//! widened around it; no point at all gives 0 to 1.
AxisRange ShownRange(const ChartModel& chart, AxisKind kind);

//! The labels of an axis: their values and their texts.
struct AxisLabels {
  std::vector<double> ticks;
  std::vector<std::string> texts;
};

//! Whether the renderer has room for the labels.
using LabelsFit = std::function<bool(const AxisLabels&)>;

//! The labels of a range under a number pattern: the multiples inside the range of the smallest
//! round spacing (1, 2, 2.5 or 5 times a power of ten) that is not below `increment` (any when it
//! is not positive), whose texts tell every label's value to within a millionth of the spacing
//! (so "0.00" takes no spacing of 0.025, whose labels would read 0.03) and that `fits` accepts.
//! When no spacing fits, the widest one tried: at most two labels.
AxisLabels AxisTicks(AxisRange range, double increment, const std::string& pattern, const LabelsFit& fits);

//! AxisTicks with room for at most maxLabels labels.
AxisLabels AxisTicks(AxisRange range, double increment, const std::string& pattern, int maxLabels);

//! The text of a value under a number pattern: "0.00" two decimals, "0" none, "0.00E+" a mantissa
//! with two decimals and the exponent with its sign and no leading zeros ("6.00E-5", "1.25E+3").
//! Any other pattern (the bottom axis's own, "") gives six significant digits, with a bare exponent
//! for large and small values ("9.8", "1.5E12", "1E-6").
std::string FormatAxisValue(const std::string& pattern, double value);

}  // namespace orbek::platform
