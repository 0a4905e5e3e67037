#pragma once
// The scan-point lists of the plot selection page: the which-line list of the spectrum,
// radial-power and axial-power files, the density and field lists of the loading-resistance file
// and the (Bo, no) pairs of a two-variable scan. They name exactly the points the engine of the
// active density-profile tab computes, in its order, because the plots take an item's position as
// the position of its column or row in the file: the points come from the engines' own stepping
// (core/run/scan_stepping.h), in long double for the built-in engine ("Uniform Density") and in
// double for the calculation library, whose arguments are doubles.

#include <optional>
#include <string>
#include <vector>

#include "core/run/scan_stepping.h"
#include "gui/logic/plot_window.h"

namespace orbek::gui {

//! Most items of one list: a two-variable scan with more pairs is not listed, as no run writes it.
inline constexpr std::size_t PLOT_LIST_ITEMS_MAX = run::SCAN_POINTS_MAX;

struct ScanSettings {
  run::ScanRange<long double> no, Bo;
  bool uniform = true;  //!< the built-in engine computes the points
};

//! Reads no0, dno, nox, Bo0, dBo, Box (conversion errors escape before anything else is read), the
//! two stepping modes and the active density-profile tab.
ScanSettings ReadScanSettings(const PlotWindow& w);

//! 1: the points differ in no alone, 2: in Bo alone (also without a scan), 3: (Bo, no) pairs.
int LoopingVariable(const ScanSettings& s);

//! The points of one variable as the engine computes them.
std::vector<long double> ScanValuesOf(const run::ScanRange<long double>& r, bool uniform);

struct PlotSelectionLists {
  std::vector<std::string> whichline, Rn, RB;
  bool pairsListed = false;  //!< whichline lists pairs; ScanPairs is replaced by `pairs`
  std::vector<ScanPair> pairs;
};

//! The three lists, or nullopt with the reason in `problem` when a scan does not end or lists too
//! many points (the engine refuses such a scan as well).
std::optional<PlotSelectionLists> BuildPlotSelectionLists(const ScanSettings& s, std::string& problem);

}  // namespace orbek::gui
