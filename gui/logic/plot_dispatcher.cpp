/*
 * Draws the result file chosen by the plot-file buttons into the chart, and holds the helpers the
 * file readers share. PlotSelected resets a copy of the chart and passes it, with the window and
 * an unopened ResultFile, to one reader. It writes the copy back unless a file, result or settings
 * problem was thrown. OpenResultFile joins the "fileout" prefix to a fixed name and turns any
 * refusal into a PlotFileFailure, so the readers report file trouble by throwing.
 */
#include "gui/logic/plots.h"

#include "gui/logic/file_stub_problem.h"
#include "gui/logic/plot_counts.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"

namespace orbek::gui {

using platform::ChartModel;

void ResetChart(ChartModel& chart) {
  for (platform::ChartSeries& s : chart.series) {
    s.Clear();
    s.active = false;
  }
  chart.title.clear();
  chart.left.title = " ";
  chart.bottom.title = " ";
  chart.legendVisible = false;
  chart.bottom.increment = 0;
  chart.left.automatic = true;
  chart.bottom.automatic = true;
}

void PreparePlotAxes(ChartModel& chart) {
  chart.left.valuesFormat = "0.00";
  chart.left.automatic = true;
  chart.bottom.automatic = true;
  chart.bottom.positionPercent = 0;
  chart.left.positionPercent = 0;
  chart.bottom.increment = 0;
  chart.left.increment = 0.01;
  chart.left.labelsOnAxis = true;
}

void ShowWarning(PlotWindow& w, const std::string& text, const std::string& caption) {
  w.dialogs().message(text, caption, platform::Icon::Warning);
}

bool CheckWhichLine(PlotWindow& w) {
  // An index of -1 means no which-line item is selected; returning false lets the caller go on
  // reading.
  if (w.whichLineIndex() != -1) return false;
  w.showPage(PAGE_OUTPUTS);
  ShowWarning(w, "Which line is it? Please try again.\nHint: do not type it in. Instead, select it from the list.",
              "Input required");
  return true;
}

bool NoScan(const PlotWindow& w) {
  // Both steps must be exactly zero; a text that is no number lets the conversion error escape
  // from here.
  return EditNumber(w, "dno") == 0 && EditNumber(w, "dBo") == 0;
}

std::string TitleNumber(long double x) { return platform::FloatToStr(static_cast<double>(x)); }

void OpenResultFile(PlotContext& c, const char* name) {
  const std::string stub = c.w.editText("fileout");
  // A problem with the prefix is reported before any open is tried.
  if (const auto problem = FileStubProblem(stub)) throw PlotFileFailure(*problem);
  if (const auto refusal = c.file.Open(stub + name)) throw PlotFileFailure(*refusal);
}

bool PlotSelected(PlotWindow& w, ChartModel& chart) {
  // The readers draw on this copy, so a throw below leaves the caller's chart untouched.
  ChartModel scratch = chart;
  ResetChart(scratch);
  PlotContext c{w, scratch, {}};
  const PlotFile file = w.selectedPlotFile();
  bool drawn = false;
  try {
    switch (file) {
      case PlotFile::None:
        w.showPage(PAGE_PLOT_SELECTION);
        ShowWarning(w, "Please select an output file to plot", "Input Required");
        break;
      case PlotFile::RPk:
        drawn = PlotSpectrum(c);
        break;
      case PlotFile::RPr:
        drawn = PlotRadialPower(c);
        break;
      case PlotFile::BEJrzp:
      case PlotFile::BEJrpz:
        drawn = PlotWaveField(c);
        break;
      case PlotFile::RPz:
        drawn = PlotAxialPower(c);
        break;
      case PlotFile::RnB:
        drawn = PlotLoadingResistance(c);
        break;
    }
  } catch (const PlotFileFailure& e) {
    w.showPage(PAGE_OUTPUTS);
    ShowWarning(w, e.what(), "File IO Error");
    return false;
  } catch (const ResultFileProblem& e) {
    w.showPage(PAGE_OUTPUTS);
    ShowWarning(w,
                std::string("The requested output file does not match the plot settings.\n") + e.what() +
                    "\nHint: the plot reads the file by the inputs of the run that wrote it; \"Upload Plot Inputs\" "
                    "restores them.",
                "File IO Error");
    return false;
  } catch (const PlotSettingsProblem& e) {
    // Unlike the file errors, a settings problem keeps the current page.
    ShowWarning(w, e.what(), "Invalid Input");
    return false;
  }
  // Every plot switches to the chart when it drew; one that stopped at a missing choice leaves the
  // chart reset and the page its message chose.
  if (drawn) w.showPage(PAGE_PLOTS);
  // This is also reached for None or for a reader that stopped early, so the caller's chart ends
  // up reset.
  chart = scratch;
  return drawn;
}

}  // namespace orbek::gui
