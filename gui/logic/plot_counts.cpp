#include "gui/logic/plot_counts.h"

#include <cmath>
#include <limits>

#include "core/physics/constants.h"
#include "core/run/run_limits.h"
#include "core/run/run_sizes.h"
#include "gui/logic/scan_lists.h"
#include "platform/errors.h"
#include "platform/fp_check.h"

namespace orbek::gui {

namespace {

// A count from extended arithmetic, refused when it is not a number or below zero; a count beyond
// an int is held just below the int's largest value (far beyond the run limits).
int CountOf(long double q, const char* what) {
  if (!(q >= 0)) throw PlotSettingsProblem(std::string("The plot settings give no ") + what + ".");
  if (q >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max() - 1;
  return static_cast<int>(q);
}

// Both engines refuse a run beyond the size limits of core/run/run_limits.h, so settings beyond
// them describe no file: they are refused before anything is read, which also keeps the rows a
// plot reads and draws within what a run writes, whatever the file holds.
int WithinRunLimit(int steps, long double limit, const char* what) {
  if (steps > limit)
    throw PlotSettingsProblem("The plot settings give more than " + std::to_string(static_cast<long>(limit)) + " " +
                              what + ": no run writes such a file.");
  return steps;
}

// A count whose arithmetic faults (a quotient beyond the largest number of the engine's type, or a
// setting that the library's double rounds to 0 or beyond its range) belongs to settings no run can
// have: refused naming the settings it was formed from, as the other unusable settings are. The flags
// are cleared before the count.
void RefuseFaultedCount(const char* settings) {
  if (!platform::FpFaultRaised()) return;
  platform::ClearFpFaults();
  throw PlotSettingsProblem(std::string("The plot settings give no k range: ") + settings +
                            " is beyond the range of the engine's numbers.");
}

// The ceiling of L times the reciprocal of the spacing, back in units of the spacing.
long double Rounded(long double L, long double reciprocal, long double spacing) {
  return std::ceil(L * reciprocal) * spacing;
}

// The bounded cavity's k count of the point as the engine that wrote the file counts it: the
// built-in engine in extended precision with its pi of the automatic range, the library in double
// with its own pi; km0 = dk = pi/Lc as the launch hands them over (the library's rounded to double).
int BoundedKCount(bool uniform, long double fo, long double Lc, long double no, long double Bo) {
  const long double km0 = physics::DOUBLE_PI / Lc;
  if (uniform) return run::KIntervalCount(km0, km0, run::AutoKMaxOf(fo, Lc, no, Bo, physics::DOUBLE_PI));
  const double k = static_cast<double>(km0);
  const double kmx = run::AutoKMaxOf<double>(static_cast<double>(fo), static_cast<double>(Lc),
                                                  static_cast<double>(no), static_cast<double>(Bo), physics::PI);
  return run::KIntervalCount<double>(k, k, kmx);
}

}  // namespace

int PlotKCount(const PlotWindow& w, long double no, long double Bo) {
  const bool uniform = w.uniformProfile();
  if (w.bounded()) {
    const long double fo = EditNumber(w, "fo"), Lc = EditNumber(w, "Lc");
    if (!(Lc > 0) || !(Bo > 0) || !(fo * no >= 0))
      throw PlotSettingsProblem("The plot settings give no k range: Lc and Bo must be positive, fo and no not negative.");
    platform::ClearFpFaults();
    const int nk = BoundedKCount(uniform, fo, Lc, no, Bo);
    RefuseFaultedCount("the cavity's k range of fo, Lc and the point's no and Bo");
    return WithinRunLimit(nk, run::NK_MAX, "k steps");
  }
  const long double km0 = EditNumber(w, "km0"), kmx = EditNumber(w, "kmx"), dk = EditNumber(w, "dk");
  if (!(dk > 0)) throw PlotSettingsProblem("The plot settings give no k range: dk must be positive.");
  platform::ClearFpFaults();
  const long double q = uniform ? std::trunc((kmx - km0) / dk)
                                : std::trunc((static_cast<double>(kmx) - static_cast<double>(km0)) /
                                             static_cast<double>(dk));
  RefuseFaultedCount("(Kmax - Kmin)/dk");
  return WithinRunLimit(CountOf(q, "k range (kmx is below km0)"), run::NK_MAX, "k steps");
}

int ChosenScanPoint(const PlotWindow& w) {
  if (!w.bounded()) return PlotKCount(w, 0, 0);  // the edits' k range: no and Bo play no part
  const ScanSettings s = ReadScanSettings(w);
  const std::size_t line = static_cast<std::size_t>(std::max(0, w.whichLineIndex()));
  // The point that the which-line item names: the lists are built from the same settings, so the
  // item's position is the position of its value among the scan points (the last one past the end).
  auto pick = [line](const std::vector<long double>& values) { return values[std::min(line, values.size() - 1)]; };
  switch (LoopingVariable(s)) {
    case 1:
      return PlotKCount(w, pick(ScanValuesOf(s.no, s.uniform)), s.Bo.start);
    case 2:
      return PlotKCount(w, s.no.start, pick(ScanValuesOf(s.Bo, s.uniform)));
    default: {
      const std::vector<ScanPair>& pairs = w.scanPairs();
      if (line >= pairs.size())
        throw PlotSettingsProblem("The chosen line is not a point of the scan. Please choose it from the list again.");
      return PlotKCount(w, pairs[line].no, pairs[line].Bo);
    }
  }
}

int RadialRowCount(const PlotWindow& w) {
  const int N = FieldInteger("N", w.editText("N"));
  if (N < 0) throw PlotSettingsProblem("The plot settings give no radial rows: N must not be negative.");
  return WithinRunLimit(N, run::N_MAX, "radial steps N") + 1;
}

long double PlotAxialEnd(const PlotWindow& w) {
  try {
    return w.AxialRangeEnd();
  } catch (const platform::FloatingPointError&) {
    throw PlotSettingsProblem(
        "The plot settings give no axial rows: the cavity's axial range of Lc is beyond the range of numbers.");
  }
}

int AxialRowCount(const PlotWindow& w) {
  // The z line as the launch hands it to the engine: -zx .. zx of the cavity with "Bounded", else the
  // typed Zmin .. Zmax, which need not be symmetric (0 .. 0.63 writes 64 rows, not 127).
  const long double zx = PlotAxialEnd(w);
  const long double z0 = w.bounded() ? -zx : EditNumber(w, "z0");
  if (!std::isfinite(z0) || !std::isfinite(zx) || !(z0 <= zx))
    throw PlotSettingsProblem("The plot settings give no axial rows: Zmin must not be above Zmax.");
  constexpr const char* kSteps = "axial steps of 0.01 m";
  // Beyond this the count leaves the int range.
  if (zx - z0 > 2e7) return WithinRunLimit(std::numeric_limits<int>::max(), run::Z_STEPS_MAX, kSteps);
  const int nz = w.uniformProfile()
                     ? run::AxialStepCount(z0, zx)
                     : run::AxialStepCount<double>(static_cast<double>(z0), static_cast<double>(zx));
  return WithinRunLimit(nz, run::Z_STEPS_MAX, kSteps) + 1;
}

AxisLadder AxialPowerLadder(long double L) {
  AxisLadder a{0, L};
  if (a.length <= 1) a = {0.05, Rounded(a.length, 19.99999999999999889L, 0.05)};
  if (a.length > 1 && a.length <= 2) a = {0.1, Rounded(a.length, 9.999999999999999445L, 0.1)};
  if (a.length > 2) a = {0.25, Rounded(a.length, 4, 0.25)};
  return a;
}

AxisLadder WaveFieldLadder(long double u) {
  AxisLadder a{0, u};
  if (a.length <= 0.1) a = {0.01, Rounded(a.length, 99.99999999999999792L, 0.01)};
  if (a.length > 0.1 && a.length <= 1) a = {0.05, Rounded(a.length, 19.99999999999999889L, 0.05)};
  if (a.length > 1 && a.length <= 2) a = {0.1, Rounded(a.length, 9.999999999999999445L, 0.1)};
  if (a.length > 2) a = {0.25, Rounded(a.length, 4, 0.25)};
  return a;
}

}  // namespace orbek::gui
