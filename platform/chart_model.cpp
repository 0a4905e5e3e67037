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

std::vector<double> AxisTicks(AxisRange range, double increment, int maxLabels) {
  const double span = range.max - range.min;
  std::vector<double> ticks;
  if (!(span > 0) || !std::isfinite(span) || maxLabels < 1) return ticks;
  // The smallest 1-2-5 multiple of the base that gives at most maxLabels intervals; computed from
  // the decade, not by stepping up from the base, which may be many decades below the span.
  const double base = increment > 0 && std::isfinite(increment) ? increment : 0;
  const double wanted = span / maxLabels;
  double spacing;
  if (base >= wanted) {
    spacing = base;
  } else {
    const double unit = base > 0 ? base : 1;
    const double ratio = wanted / unit;
    const double decade = std::pow(10.0, std::floor(std::log10(ratio)));
    spacing = unit * decade;
    for (const double f : {1.0, 2.0, 5.0, 10.0}) {
      spacing = unit * decade * f;
      if (spacing >= wanted * (1 - 1e-12)) break;
    }
  }
  const double first = std::ceil(range.min / spacing - 1e-9);
  const double last = std::floor(range.max / spacing + 1e-9);
  if (!(last - first < 4.0 * maxLabels)) return ticks;  // a spacing below the resolution of the range
  for (double n = first; n <= last; ++n) {
    const double v = n * spacing;
    ticks.push_back(std::fabs(v) < spacing * 1e-9 ? 0.0 : v);
  }
  return ticks;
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
