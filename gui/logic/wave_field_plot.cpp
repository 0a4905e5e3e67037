// One quantity of a field map along a line: along r at zp ("W(r,zp).csv") or along z at rp
// ("W(rp,z).csv"). Only the totals of the two waves are read. The built-in engine's W file holds
// per component the H pair, the TG pair and the total pair, then 27 magnitudes (82 fields); the
// calculation library's the total pairs and 9 magnitudes (28 fields). The totals of Bphi, Bz, Er,
// Jphi and Jz are stored rotated by -i, and their "real part" here is that of the stored value.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/physics/constants.h"
#include "gui/logic/plot_counts.h"
#include "gui/logic/plots.h"

namespace orbek::gui {

namespace {

using platform::ChartModel;

// Components in file order: Br, Bphi, Bz, Er, Ephi, Ez, Jr, Jphi, Jz.
constexpr int kComponents = 9;
constexpr std::size_t kUniformFields = 82, kLibraryFields = 28;

// One row as read: the coordinate and the real and imaginary part of each total, entry
// field * 6 + component * 2 + part (field 0 B, 1 E, 2 J; component 0 r, 1 phi, 2 z; part 0 real).
struct WaveFieldRow {
  long double coordinate;
  std::array<long double, 2 * kComponents> totals;
};

long double PairMagnitude(long double x, long double y) { return std::sqrt(x * x + y * y); }

// The title row tells the layouts apart: a file of the other engine would be read shifted.
void CheckTitleRow(ResultFile& file, bool uniform, bool alongZ) {
  const std::size_t titles = file.FieldCount(0);
  const std::size_t wanted = uniform ? kUniformFields : kLibraryFields;
  if (titles != wanted) {
    const bool other = titles == (uniform ? kLibraryFields : kUniformFields);
    throw ResultFileProblem("Its title line holds " + std::to_string(titles) + " entries where the " +
                            (uniform ? "built-in engine (\"Uniform Density\")" : "calculation library") +
                            " writes " + std::to_string(wanted) + "." +
                            (other ? " It was written by the " +
                                         std::string(uniform ? "calculation library" : "built-in engine") +
                                         ": choose the density profile of that run."
                                   : ""));
  }
  if (file.Field(0, 0) != (alongZ ? "z" : "r"))
    throw ResultFileProblem(std::string("Its title line does not start with \"") + (alongZ ? "z" : "r") + "\".");
}

std::vector<WaveFieldRow> ReadWaveFieldRows(ResultFile& file, int count, bool uniform) {
  std::vector<WaveFieldRow> rows;
  for (int i = 0; i < count; ++i) {
    const std::size_t row = 1 + static_cast<std::size_t>(i);
    WaveFieldRow r;
    r.coordinate = file.Value(row, 0);
    for (int n = 0; n < kComponents; ++n) {
      // The built-in engine's four part fields (H, then TG) come before each total pair.
      const std::size_t at = uniform ? 1 + 6 * static_cast<std::size_t>(n) + 4 : 1 + 2 * static_cast<std::size_t>(n);
      r.totals[2 * n] = file.Value(row, at);
      r.totals[2 * n + 1] = file.Value(row, at + 1);
    }
    rows.push_back(r);
  }
  return rows;
}

std::string LeftTitle(const PlotWindow& w) {
  static const char* const kFields[] = {"B", "E", "J"};
  static const char* const kUnits[] = {" (Tesla)", " (Volt/m)", " (A/m^2)"};
  static const char* const kComponentNames[] = {"r", "phi", "z"};
  static const char* const kParts[] = {" real part", " imaginary part", " magnitude", " phase"};
  const int field = w.fieldIndex();
  if (w.totalMagnitude()) {
    const int f = field == 1 || field == 2 ? field : 0;
    return std::string("|") + kFields[f] + "|" + kUnits[f];
  }
  const int type = w.typeIndex();
  return std::string(kFields[field]) + kComponentNames[w.componentIndex()] + kParts[type] +
         (type == 3 ? " (degrees)" : kUnits[field]);
}

// The phase of the point in degrees, in [0, 360): atan of the quotient rounded to a double, times
// the extended 1/pi; a zero real part of either sign gives 90 or 270 by the sign of the imaginary
// part, and (0, 0), which has no phase, gives NaN (the chart leaves it out).
long double PhaseOf(long double re, long double im) {
  if (re == 0) {
    if (im == 0) return std::nanl("");
    return im > 0 ? 90 : 270;
  }
  long double phase = std::atan(static_cast<double>(im / re)) * 180 * physics::INV_PI;
  if (re < 0) return phase + 180;
  if (phase < 0) phase += 360;
  return phase;
}

long double PercentOf(long double low, long double high) {
  return high == low ? 0 : std::fabs(low) / std::fabs(high - low) * 100;
}

}  // namespace

bool PlotWaveField(PlotContext& c) {
  PlotWindow& w = c.w;
  if (w.fieldIndex() < 0 || w.componentIndex() < 0 || w.typeIndex() < 0) {
    ShowWarning(w, "Invalid component selection. Please try again.\nHint: do not type it in. Instead, select it from "
                   "the list.",
                "Invalid parameters");
    w.selectFirstWaveFieldItems();
    return false;
  }
  const bool alongZ = w.selectedPlotFile() == PlotFile::BEJrpz;
  const bool uniform = w.uniformProfile();
  int count = alongZ ? AxialRowCount(w) : RadialRowCount(w);
  OpenResultFile(c, alongZ ? "W(rp,z).csv" : "W(r,zp).csv");
  CheckTitleRow(c.file, uniform, alongZ);
  // With "Bounded" the plot leaves out the last row of the z line, z = +zx.
  if (alongZ && w.bounded()) --count;
  const std::vector<WaveFieldRow> rows = ReadWaveFieldRows(c.file, count, uniform);

  ChartModel& chart = c.chart;
  chart.title.push_back(alongZ ? "W(rp,z)" : "W(r,zp)");
  chart.left.title = LeftTitle(w);
  chart.bottom.title = alongZ ? "z (m)" : "r (m)";
  chart.series[0].active = true;

  const int field = w.fieldIndex(), type = w.typeIndex();
  const std::size_t pair = 6 * static_cast<std::size_t>(field) + 2 * static_cast<std::size_t>(w.componentIndex());
  long double xmax = 0, xmin = 0;
  for (const WaveFieldRow& r : rows) {
    xmax = std::max(xmax, r.coordinate);
    xmin = std::min(xmin, r.coordinate);
  }
  const long double u = alongZ ? PlotAxialEnd(w) : xmax;
  const AxisLadder ladder = WaveFieldLadder(u);

  PreparePlotAxes(chart);
  if (!w.totalMagnitude() && type == 3) {
    chart.left.valuesFormat = "0";
    chart.left.automatic = true;
    chart.left.increment = 40;
    chart.left.positionPercent = static_cast<double>(PercentOf(xmin, xmax));
    chart.bottom.automatic = true;
    chart.bottom.increment = static_cast<double>(ladder.increment);
    chart.bottom.maximum = static_cast<double>(ladder.length);
    for (const WaveFieldRow& r : rows)
      chart.series[0].AddXY(static_cast<double>(r.coordinate),
                            static_cast<double>(PhaseOf(r.totals[pair], r.totals[pair + 1])));
    return true;
  }

  std::vector<long double> v;
  for (const WaveFieldRow& r : rows) {
    if (w.totalMagnitude()) {
      const std::size_t f = 6 * static_cast<std::size_t>(field == 1 || field == 2 ? field : 0);
      long double sum = 0;
      for (std::size_t comp = 0; comp < 3; ++comp) {
        const long double m = PairMagnitude(r.totals[f + 2 * comp], r.totals[f + 2 * comp + 1]);
        sum += m * m;
      }
      v.push_back(std::sqrt(sum));
    } else if (type == 2) {
      v.push_back(PairMagnitude(r.totals[pair], r.totals[pair + 1]));
    } else {
      v.push_back(r.totals[pair + static_cast<std::size_t>(type)]);
    }
  }
  chart.left.valuesFormat = "0.00E+";
  long double vmax = 0, vmin = 0;
  for (const long double x : v) {
    vmax = std::max(vmax, x);
    vmin = std::min(vmin, x);
  }
  chart.left.automatic = true;
  if (vmin >= 0) {
    chart.left.increment = static_cast<double>(0.1 * vmax);
    chart.left.labelsOnAxis = false;
  } else {
    chart.left.increment = static_cast<double>(0.1 * std::fabs(vmax - vmin));
  }
  chart.left.roundFirstLabel = true;
  // The horizontal axis crosses at value 0, the vertical one at coordinate 0.
  chart.bottom.positionPercent = static_cast<double>(PercentOf(vmin, vmax));
  chart.bottom.automatic = true;
  chart.left.positionPercent = static_cast<double>(PercentOf(xmin, xmax));
  chart.bottom.increment = static_cast<double>(ladder.increment);
  chart.bottom.maximum = static_cast<double>(std::fabs(ladder.length));
  for (std::size_t i = 0; i < rows.size(); ++i)
    chart.series[0].AddXY(static_cast<double>(rows[i].coordinate), static_cast<double>(v[i]));
  return true;
}

}  // namespace orbek::gui
