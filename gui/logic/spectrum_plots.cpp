// The absorbed power per wave number (S-Pk), along r (Pr) and along z (Pz). With a scan the chosen
// line is scan column w (field w + 1 of every row, field 0 being the title column); without one the
// file's single column is plotted.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/run/spectrum_file.h"
#include "gui/logic/plot_counts.h"
#include "gui/logic/plots.h"
#include "gui/logic/scan_file_check.h"
#include "platform/number_text.h"

namespace orbek::gui {

namespace {

using platform::ChartModel;

// Rows 0 and 1 of a scan file hold the scan values and the loading resistances.
constexpr std::size_t kFirstScanDataRow = 2;

struct Line {
  std::vector<long double> x, y;
};

long double LargestOfZeroAnd(const std::vector<long double>& v) {
  long double m = 0;
  for (const long double x : v) m = std::max(m, x);
  return m;
}

void AddPoints(platform::ChartSeries& s, const Line& line) {
  for (std::size_t i = 0; i < line.x.size(); ++i)
    s.AddXY(static_cast<double>(line.x[i]), static_cast<double>(line.y[i]));
}

// A profile line (Pr, Pz) of `rows` points and its loading resistance from row 1: without a scan
// the two values of each row, with one field 0 and scan column w.
Line ReadProfileLine(PlotContext& c, int rows, long double& R) {
  Line line;
  const bool scan = !NoScan(c.w);
  const std::size_t field = scan ? static_cast<std::size_t>(c.w.whichLineIndex()) + 1 : 1;
  R = c.file.Value(1, field);
  for (int i = 0; i < rows; ++i) {
    const std::size_t row = kFirstScanDataRow + static_cast<std::size_t>(i);
    line.x.push_back(c.file.Value(row, 0));
    line.y.push_back(c.file.Value(row, field));
  }
  return line;
}

bool PlotSpectrumLooped(PlotContext& c) {
  OpenResultFile(c, "S-Pk.csv");
  CheckScanFileHeads(c.w, c.file, ScanHeads::Spectrum, run::SINGLE_POINT_SPECTRUM_COLUMNS);
  const int count = ChosenScanPoint(c.w);
  const std::size_t field = static_cast<std::size_t>(c.w.whichLineIndex()) + 1;
  const long double R = c.file.Value(1, field);
  Line line;
  for (int j = 0; j <= count; ++j) {
    const std::size_t row = kFirstScanDataRow + static_cast<std::size_t>(j);
    line.x.push_back(c.file.Value(row, 0));
    line.y.push_back(c.file.Value(row, field));
  }
  ChartModel& chart = c.chart;
  // A scan file holds no Rant: the title names the line's R as the R it is, as the Pr title does.
  chart.title.push_back("S-Pk, R = " + TitleNumber(R) + " (Ohm)");
  chart.left.valuesFormat = "0.00";
  chart.series[0].active = true;
  chart.series[0].title = "Pk";
  chart.left.automatic = true;
  chart.left.minimum = 0;
  chart.bottom.increment = static_cast<double>(0.1 * LargestOfZeroAnd(line.x));
  AddPoints(chart.series[0], line);
  chart.bottom.title = "k";
  chart.left.title = "Pk (Ohm-m)";
  chart.legendVisible = true;
  return true;
}

// The single-point file: row 0 holds the point's four scalars (Rant last), each further row k, Sk,
// Pk, Pantk. The built-in engine's Pk curve starts at the origin.
bool PlotSpectrumSingle(PlotContext& c, bool uniform) {
  OpenResultFile(c, "S-Pk.csv");
  CheckScanFileHeads(c.w, c.file, ScanHeads::Spectrum, run::SINGLE_POINT_SPECTRUM_COLUMNS);
  CheckSpectrumStart(c.w, c.file);
  const int count = PlotKCount(c.w, EditNumber(c.w, "no0"), EditNumber(c.w, "Bo0"));
  const long double Rant = c.file.Value(0, 3);
  Line pk, pantk;
  for (int j = 0; j <= count; ++j) {
    const std::size_t row = 1 + static_cast<std::size_t>(j);
    const long double k = c.file.Value(row, 0);
    pk.x.push_back(k);
    pk.y.push_back(c.file.Value(row, 2));
    pantk.x.push_back(k);
    pantk.y.push_back(c.file.Value(row, 3));
  }
  ChartModel& chart = c.chart;
  chart.title.push_back("S-Pk, Rant = " + TitleNumber(Rant) + " (Ohm)");
  chart.left.valuesFormat = "0.00";
  chart.series[0].active = chart.series[1].active = true;
  chart.series[0].title = "Pk";
  chart.series[1].title = "Pantk";
  if (uniform) chart.series[0].AddXY(0, 0);
  chart.left.automatic = chart.bottom.automatic = true;
  chart.bottom.increment = static_cast<double>(0.1 * LargestOfZeroAnd(pk.x));
  AddPoints(chart.series[0], pk);
  AddPoints(chart.series[1], pantk);
  chart.bottom.title = "k";
  chart.left.title = "Pk (Ohm-m)";
  chart.legendVisible = true;
  return true;
}

}  // namespace

bool PlotSpectrum(PlotContext& c) {
  if (CheckWhichLine(c.w)) return false;
  PreparePlotAxes(c.chart);
  if (NoScan(c.w)) return PlotSpectrumSingle(c, c.w.uniformProfile());
  return PlotSpectrumLooped(c);
}

bool PlotRadialPower(PlotContext& c) {
  if (CheckWhichLine(c.w)) return false;
  PreparePlotAxes(c.chart);
  OpenResultFile(c, "Pr.csv");
  CheckScanFileHeads(c.w, c.file, ScanHeads::Profile, run::SINGLE_POINT_PROFILE_COLUMNS);
  long double R = 0;
  const Line line = ReadProfileLine(c, RadialRowCount(c.w), R);
  ChartModel& chart = c.chart;
  chart.title.push_back("Pr, R = " + TitleNumber(R) + " (Ohm)");
  chart.left.valuesFormat = "0.00";
  chart.series[0].active = true;
  chart.left.automatic = true;
  AddPoints(chart.series[0], line);
  chart.bottom.title = "r (m)";
  chart.left.title = "Pr (Ohm/m)";
  return true;
}

bool PlotAxialPower(PlotContext& c) {
  if (CheckWhichLine(c.w)) return false;
  PreparePlotAxes(c.chart);
  OpenResultFile(c, "Pz.csv");
  CheckScanFileHeads(c.w, c.file, ScanHeads::Profile, run::SINGLE_POINT_PROFILE_COLUMNS);
  const double zx = static_cast<double>(PlotAxialEnd(c.w));
  const double z0 = -zx;
  long double Rz = 0;
  const Line line = ReadProfileLine(c, AxialRowCount(c.w), Rz);
  ChartModel& chart = c.chart;
  chart.title.push_back("Pz, Rz = " + TitleNumber(Rz) + " (Ohm)");
  chart.left.valuesFormat = "0.00";
  chart.series[0].active = true;
  long double zmax = 0, zmin = 0;
  for (const long double z : line.x) {
    zmax = std::max(zmax, z);
    zmin = std::min(zmin, z);
  }
  chart.left.automatic = true;
  const AxisLadder ladder = AxialPowerLadder(z0 >= 0 ? zx : zx - z0);
  chart.bottom.increment = static_cast<double>(ladder.increment);
  chart.bottom.maximum = static_cast<double>(ladder.length);
  // The vertical axis stands at z = 0.
  chart.left.positionPercent =
      zmax == zmin ? 0 : static_cast<double>(std::fabs(zmin) / std::fabs(zmax - zmin) * 100);
  AddPoints(chart.series[0], line);
  chart.bottom.title = "z (m)";
  chart.left.title = "Pz (Ohm/m)";
  return true;
}

}  // namespace orbek::gui
