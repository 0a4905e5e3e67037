#pragma once
// The plots of the plot page: the dispatcher behind "&Plot" and the chart preparations it shares
// with the readers of the S-Pk, Pr, Pz (spectrum_plots.cpp), RnB (loading_resistance_plot.cpp)
// and W files (wave_field_plot.cpp).
//
// A plot reads its file by the layout that the window's settings describe at plot time and fills
// the chart model; the window renders the model afterwards. A plot works on a copy of the chart: a
// result file that is missing, too large, cut off or not of the layout the settings describe is
// reported ("File IO Error", page 1) and leaves the chart as it was.

#include <stdexcept>
#include <string>

#include "gui/logic/plot_window.h"
#include "gui/logic/result_file.h"
#include "platform/chart_model.h"

namespace orbek::gui {

//! "&Plot": draws the file of the selected plot-file button into the chart. True when it drew.
bool PlotSelected(PlotWindow& w, platform::ChartModel& chart);

//! Clears the series (and switches them off), the chart and axis titles and the legend, sets the
//! bottom increment 0 and both axes automatic; everything else stays as the last plot left it.
void ResetChart(platform::ChartModel& chart);
//! The axes every plot but R(n,B)'s starts from: left "0.00" with increment 0.01, labels on the
//! axis, both axes automatic at the edges, bottom increment 0.
void PreparePlotAxes(platform::ChartModel& chart);

// ---- Shared by the readers ----

//! A result file that cannot be plotted; the text is the message shown.
class PlotFileFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlotContext {
  PlotWindow& w;
  platform::ChartModel& chart;
  ResultFile file;
};

//! Opens the prefix (Edit_fileout) followed by the fixed name from the current directory; throws
//! PlotFileFailure when it does not open, is no regular file or is too large.
void OpenResultFile(PlotContext& c, const char* name);

//! True (after page 1 and the which-line message) when no which-line item is chosen.
bool CheckWhichLine(PlotWindow& w);

//! Edit_dno and Edit_dBo both hold 0: the files hold one point.
bool NoScan(const PlotWindow& w);

//! The number as a chart title shows it: rounded to a double, 15 significant digits.
std::string TitleNumber(long double x);

void ShowWarning(PlotWindow& w, const std::string& text, const std::string& caption);

bool PlotSpectrum(PlotContext& c);
bool PlotRadialPower(PlotContext& c);
bool PlotAxialPower(PlotContext& c);
bool PlotLoadingResistance(PlotContext& c);
bool PlotWaveField(PlotContext& c);

}  // namespace orbek::gui
