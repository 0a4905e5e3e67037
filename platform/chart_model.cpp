#include "platform/chart_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/number_text.h"

namespace orbek::platform {

void ChartSeries::AddXY(double x, double y) {
  // upper_bound keeps points of equal x in the order of addition; a NaN x goes last, where the
  // renderer leaves it out with the other non-finite points.
  const auto at = std::upper_bound(points.begin(), points.end(), x,
                                   [](double v, const ChartPoint& p) { return v < p.x; });
  points.insert(at, ChartPoint{x, y});
}

AxisRange ShownRange(const ChartModel& chart, AxisKind kind) {
  const ChartAxis& axis = kind == AxisKind::Left ? chart.left : chart.bottom;
  if (!axis.automatic && axis.maximum > axis.minimum) return {axis.minimum, axis.maximum};
  bool any = false;
  double lo = 0, hi = 0;
  for (const ChartSeries& s : chart.series) {
    if (!s.active) continue;
    for (const ChartPoint& p : s.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      const double v = kind == AxisKind::Left ? p.y : p.x;
      lo = any ? std::min(lo, v) : v;
      hi = any ? std::max(hi, v) : v;
      any = true;
    }
  }
  if (!any) return {0, 1};
  if (lo == hi) {
    // One value: an axis needs a width to map onto; put the value in the middle.
    const double half = lo == 0 ? 1 : std::fabs(lo) * 0.1;
    return {lo - half, hi + half};
  }
  return {lo, hi};
}

namespace {

// More labels than any axis has room for: the search starts at spacings that give at most these.
constexpr double kMostLabels = 200;

// The labels at the multiples of the spacing inside the range.
AxisLabels LabelsAt(AxisRange range, double spacing, const std::string& pattern) {
  AxisLabels labels;
  const double first = std::ceil(range.min / spacing - 1e-9);
  const double last = std::floor(range.max / spacing + 1e-9);
  for (double n = first; n <= last; ++n) {
    const double v = n * spacing;
    labels.ticks.push_back(std::fabs(v) < spacing * 1e-9 ? 0.0 : v);
    labels.texts.push_back(FormatAxisValue(pattern, labels.ticks.back()));
  }
  return labels;
}

// Every text reads back as its own value, to a millionth of the spacing.
bool ShowTheirValues(const AxisLabels& labels, double spacing) {
  for (std::size_t i = 0; i < labels.ticks.size(); ++i)
    if (!(std::fabs(std::strtod(labels.texts[i].c_str(), nullptr) - labels.ticks[i]) <= spacing * 1e-6)) return false;
  return true;
}

}  // namespace

AxisLabels AxisTicks(AxisRange range, double increment, const std::string& pattern, const LabelsFit& fits) {
  const double span = range.max - range.min;
  if (!(span > 0) || !std::isfinite(span)) return {};
  const double base = increment > 0 && std::isfinite(increment) ? increment : 0;
  const double lowest = std::max(base, span / kMostLabels);
  // The round spacings from the decade of the lowest one up, until one spans the whole range (one
  // or two labels): computed from the decade, not by stepping up from the increment, which may lie
  // many decades below the span.
  double decade = std::pow(10.0, std::floor(std::log10(lowest)));
  AxisLabels widest;
  for (int decades = 0; decades < 20; ++decades, decade *= 10) {
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
      const double spacing = mantissa * decade;
      if (spacing < lowest * (1 - 1e-12)) continue;
      AxisLabels labels = LabelsAt(range, spacing, pattern);
      if (!ShowTheirValues(labels, spacing)) continue;
      if (fits(labels)) return labels;
      widest = std::move(labels);
      if (spacing > span) return widest;
    }
  }
  return widest;
}

AxisLabels AxisTicks(AxisRange range, double increment, const std::string& pattern, int maxLabels) {
  return AxisTicks(range, increment, pattern,
                   [maxLabels](const AxisLabels& l) { return static_cast<int>(l.ticks.size()) <= maxLabels; });
}

std::string FormatAxisValue(const std::string& pattern, double value) {
  const std::size_t point = pattern.find('.');
  const std::size_t exponent = pattern.find("E+");
  int decimals = 0;
  if (point != std::string::npos)
    for (std::size_t i = point + 1; i < pattern.size() && pattern[i] == '0'; ++i) ++decimals;
  const bool plain = pattern.find_first_not_of("0.") == std::string::npos && !pattern.empty();
  char buffer[64];
  if (exponent == std::string::npos && !plain) {
    // Six significant digits, large and small values with a bare exponent: "9.8", "1.5E12", "1E-6".
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    std::string text = buffer;
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text == "-0" ? "0" : text;
    const int power = std::atoi(text.c_str() + e + 1);
    return text.substr(0, e) + "E" + std::to_string(power);
  }
  if (exponent == std::string::npos) {
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // A value that rounds to zero is written without its sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
  }
  std::snprintf(buffer, sizeof buffer, "%.*E", decimals, value);
  std::string text = buffer;
  const std::size_t e = text.find('E');
  const int power = std::atoi(text.c_str() + e + 1);
  text.erase(e);
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text + (power < 0 ? "E-" : "E+") + std::to_string(std::abs(power));
}

}  // namespace orbek::platform
