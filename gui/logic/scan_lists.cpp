/*
 * Turns the window's density and field scan inputs into the point lists of the plot selection
 * page. Each point is stepped in long double for the built-in engine and in double for the
 * library, chosen by the uniform flag, so items match file columns. BuildPlotSelectionLists first
 * checks that both scans end, then lists single-variable points or field-outer, density-inner
 * pairs.
 */
#include "gui/logic/scan_lists.h"

#include "platform/number_text.h"

namespace orbek::gui {

namespace {

using run::ScanRange;

ScanRange<double> InDouble(const ScanRange<long double>& r) {
  // Only the three numbers are rounded to double, as the library receives them; the stepping mode
  // is kept.
  return {static_cast<double>(r.start), static_cast<double>(r.step), static_cast<double>(r.end), r.mode};
}

bool Terminates(const ScanRange<long double>& r, bool uniform) {
  return uniform ? run::ScanTerminates(r) : run::ScanTerminates(InDouble(r));
}

std::vector<std::string> Items(const char* prefix, const std::vector<long double>& values) {
  std::vector<std::string> items;
  items.reserve(values.size());
  for (const long double v : values) items.push_back(prefix + platform::FloatToStr(v));
  return items;
}

}  // namespace

ScanSettings ReadScanSettings(const PlotWindow& w) {
  const long double no0 = EditNumber(w, "no0"), dno = EditNumber(w, "dno"), nox = EditNumber(w, "nox");
  const long double Bo0 = EditNumber(w, "Bo0"), dBo = EditNumber(w, "dBo"), Box = EditNumber(w, "Box");
  ScanSettings s;
  s.no = {no0, dno, nox, w.incrementIndex("dno")};
  s.Bo = {Bo0, dBo, Box, w.incrementIndex("dBo")};
  s.uniform = w.uniformProfile();
  return s;
}

int LoopingVariable(const ScanSettings& s) {
  // Maps the result of run::ScanTypeOf, used as an index, to this numbering: 0 gives 3 (pairs), 1
  // gives 1, 2 gives 2.
  constexpr int kByScanType[] = {3, 1, 2};
  const int type = s.uniform ? run::ScanTypeOf(s.no, s.Bo) : run::ScanTypeOf(InDouble(s.no), InDouble(s.Bo));
  return kByScanType[type];
}

std::vector<long double> ScanValuesOf(const ScanRange<long double>& r, bool uniform) {
  if (uniform) return run::ScanPoints(r);
  // Stepped in double and then widened, so each point equals the library's value, not the long
  // double one.
  const std::vector<double> points = run::ScanPoints(InDouble(r));
  return {points.begin(), points.end()};
}

std::optional<PlotSelectionLists> BuildPlotSelectionLists(const ScanSettings& s, std::string& problem) {
  // Checked before any stepping, so a scan that does not end is never stepped.
  if (!Terminates(s.no, s.uniform) || !Terminates(s.Bo, s.uniform)) {
    problem =
        "The density or field scan does not end: its step is too small, its stepping unknown, or it has more "
        "than 100000 points. Please check the scan inputs.";
    return std::nullopt;
  }
  const std::vector<long double> noValues = ScanValuesOf(s.no, s.uniform);
  const std::vector<long double> BoValues = ScanValuesOf(s.Bo, s.uniform);
  PlotSelectionLists lists;
  switch (LoopingVariable(s)) {
    case 1:
      lists.whichline = Items("no = ", noValues);
      break;
    case 2:
      lists.whichline = Items("Bo = ", BoValues);
      break;
    default:
      // For example, 400 densities by 300 fields make 120000 pairs and are refused.
      if (noValues.size() * BoValues.size() > PLOT_LIST_ITEMS_MAX) {
        problem = "The density and field scan has more than 100000 points, too many to list.";
        return std::nullopt;
      }
      lists.pairsListed = true;
      // Field outer, density inner: the order of the scan columns in the files.
      for (const long double Bo : BoValues)
        for (const long double no : noValues) {
          lists.pairs.push_back({Bo, no});
          lists.whichline.push_back("Bo = " + platform::FloatToStr(Bo) + " no = " + platform::FloatToStr(no));
        }
  }
  // Filled whatever the looping variable.
  lists.Rn = Items("no = ", noValues);
  lists.RB = Items("Bo = ", BoValues);
  return lists;
}

}  // namespace orbek::gui
