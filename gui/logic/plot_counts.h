#pragma once
// What the plots count from the window's settings at plot time: the k rows of a spectrum, the scan
// point of the chosen line, the radial and axial rows, and the axis ladders that round an axis
// length up to a multiple of its label spacing.
//
// The counts follow the engines' own arithmetic (core/run/run_sizes.h), so that a plot reads
// the rows the engine wrote for the same settings.

#include <stdexcept>

#include "gui/logic/plot_window.h"

namespace orbek::gui {

//! The settings cannot describe a file (a zero or negative step, length or count, or more k, radial
//! or axial steps than a run may have); nothing is read.
class PlotSettingsProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

//! Number of k intervals of the point (no [cm^-3], Bo [G]); the spectrum reads one row more.
//! "Bounded": the engine's automatic range of the point, km0 = dk = pi/Lc, kmx = AutoKMaxOf, counted
//! as the engine counts it. Otherwise (kmx - km0)/dk of the edits truncated toward zero, which leaves
//! out the file's last row, the one at kmx. Each in the number type of the engine that the density
//! tab names: extended for "Uniform Density", double for the calculation library. A count whose
//! arithmetic faults in that type is a PlotSettingsProblem naming the settings it comes from.
int PlotKCount(const PlotWindow& w, long double no, long double Bo);

//! PlotKCount of the scan point that the which-line list names at its chosen item.
int ChosenScanPoint(const PlotWindow& w);

//! Radial rows of the Pr and W(r,zp) plots: Edit_N + 1.
int RadialRowCount(const PlotWindow& w);

//! The end of the axial range [m] as PlotWindow::AxialRangeEnd gives it. With "Bounded", an Lc whose
//! rounded half length leaves the range of numbers describes no file: PlotSettingsProblem.
long double PlotAxialEnd(const PlotWindow& w);

//! Axial rows of the Pz and W(rp,z) files: the engine's z grid from z0 to zx by 0.01 m, with Edit_z0
//! and Edit_zx, or -zx .. zx of the cavity with "Bounded", nz + 1 rows with nz =
//! run::AxialStepCount in the writing engine's number type (both engines count the same rows,
//! -0.29 .. 0.29: 59, also where the library's double product lies just below 58). Zmin above Zmax describes no
//! file (the engines refuse it): PlotSettingsProblem.
int AxialRowCount(const PlotWindow& w);

//! An axis length rounded up to a multiple of the spacing chosen for it.
struct AxisLadder {
  long double increment;  //!< label spacing
  long double length;     //!< rounded length, the axis maximum
};

//! The Pz ladder: L <= 1 by 0.05, then 1 < L <= 2 by 0.1, then L > 2 by 0.25, each test on the length
//! left by the one before (the multipliers are the extended reciprocals of the doubles 0.05, 0.1).
AxisLadder AxialPowerLadder(long double L);
//! The wave-field ladder: the Pz ladder preceded by L <= 0.1 by 0.01.
AxisLadder WaveFieldLadder(long double u);

}  // namespace orbek::gui
