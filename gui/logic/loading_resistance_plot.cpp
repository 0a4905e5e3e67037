// One cut through the loading-resistance table "RnB.csv": row 0 is "0," and the field values, each
// further row a density and its resistance at every field value. "R(B) for given n" draws a row,
// "R(n) for given B" a column.

#include <algorithm>
#include <vector>

#include "gui/logic/plots.h"
#include "gui/logic/scan_file_check.h"

namespace orbek::gui {

namespace {

// Field 0 of row 0 is the corner "0", of every further row the density.
constexpr std::size_t kFirstValueField = 1;

std::vector<long double> RowValues(ResultFile& file, std::size_t row) {
  const std::size_t fields = file.FieldCount(row);
  std::vector<long double> values;
  for (std::size_t f = kFirstValueField; f < fields; ++f) values.push_back(file.Value(row, f));
  return values;
}

}  // namespace

bool PlotLoadingResistance(PlotContext& c) {
  PlotWindow& w = c.w;
  const int domain = w.rnbDomain();
  if (domain != 0 && domain != 1) {
    ShowWarning(w, "Please select the domain of the plot.", "Input required");
    w.focusDomainGroup();
    return false;
  }
  // The common axes, so that the resistance is not read against an earlier plot's left axis (a
  // phase plot leaves an increment of 40 and whole-number labels).
  PreparePlotAxes(c.chart);
  OpenResultFile(c, "RnB.csv");
  std::vector<long double> x, y;
  platform::ChartModel& chart = c.chart;
  if (domain == 0) {
    // A typed density (no item chosen) reads the first density row.
    const std::size_t row = 1 + static_cast<std::size_t>(std::max(0, w.RnIndex()));
    CheckLoadingResistanceRows(w, c.file, {row});
    x = RowValues(c.file, 0);
    y = RowValues(c.file, row);
    chart.bottom.title = "B (G)";
  } else {
    const std::size_t field = kFirstValueField + static_cast<std::size_t>(std::max(0, w.RBIndex()));
    std::vector<std::size_t> rows;
    for (int i = 0; i < w.RnCount(); ++i) rows.push_back(1 + static_cast<std::size_t>(i));
    CheckLoadingResistanceRows(w, c.file, rows);
    for (const std::size_t row : rows) {
      x.push_back(c.file.Value(row, 0));
      y.push_back(c.file.Value(row, field));
    }
    chart.bottom.title = "n (cm^-3)";
  }
  chart.left.title = "R (Ohm)";
  chart.series[0].active = true;
  for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
    chart.series[0].AddXY(static_cast<double>(x[i]), static_cast<double>(y[i]));
  return true;
}

}  // namespace orbek::gui
