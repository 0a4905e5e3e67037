#include "gui/logic/scan_file_check.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/physics/constants.h"
#include "core/run/scan_stepping.h"
#include "gui/logic/plot_counts.h"
#include "gui/logic/plots.h"
#include "gui/logic/scan_lists.h"
#include "platform/number_text.h"

namespace orbek::gui {

namespace {

using platform::FloatToStr;

// A value read back from a file against the point of the settings. The settings may have come back
// from the inputs file, which keeps six significant digits; what tells another layout apart (a
// resistance where a density was written) differs in far more. An infinite value is no point: its
// tolerance would be infinite too.
bool SamePoint(long double got, long double want) {
  return std::isfinite(got) && std::fabs(got - want) <= 1e-5L * std::max(std::fabs(got), std::fabs(want));
}

std::string Points(std::size_t n) { return std::to_string(n) + (n == 1 ? " point" : " points"); }

std::string CountProblem(std::size_t holds, const std::string& where, std::size_t writes) {
  return "Its first line holds " + std::to_string(holds) + " values where " + where + " writes " +
         std::to_string(writes) + ".";
}

// The values that head the scan columns, in the engines' order (field outer, density inner).
std::vector<long double> ScanColumnHeads(const ScanSettings& s, ScanHeads heads) {
  const std::vector<long double> no = ScanValuesOf(s.no, s.uniform), Bo = ScanValuesOf(s.Bo, s.uniform);
  switch (LoopingVariable(s)) {
    case 1: return no;
    case 2: return Bo;
    default: {
      if (no.size() * Bo.size() > static_cast<std::size_t>(run::SCAN_POINTS_MAX))
        throw PlotSettingsProblem("The density and field scan has more than 100000 points: no run writes its files.");
      std::vector<long double> pairs;
      for (const long double b : Bo)
        for (const long double n : no) pairs.push_back(heads == ScanHeads::Spectrum ? b : n);
      return pairs;
    }
  }
}

// Value `field` of `row` against the value `want` of the settings, which `what` names.
void CheckValue(ResultFile& file, std::size_t row, std::size_t field, long double want,
                const char* what = "the scan of the settings has the point") {
  const long double got = file.Value(row, field);
  if (!SamePoint(got, want))
    throw ResultFileProblem("Value " + std::to_string(field + 1) + " of line " + std::to_string(row + 1) + " is " +
                            FloatToStr(static_cast<double>(got)) + " where " + what + " " +
                            FloatToStr(static_cast<double>(want)) + ".");
}

}  // namespace

void CheckScanFileHeads(const PlotWindow& w, ResultFile& file, ScanHeads heads, std::size_t singlePointFields) {
  const std::size_t fields = file.FieldCount(0);
  if (NoScan(w)) {
    if (fields != singlePointFields)
      throw ResultFileProblem(CountProblem(fields, "a file of one point (dno and dBo 0)", singlePointFields));
    return;
  }
  const std::vector<long double> points = ScanColumnHeads(ReadScanSettings(w), heads);
  if (fields != points.size() + 1)
    throw ResultFileProblem(CountProblem(
        fields, "the scan of the settings, of " + Points(points.size()) + ",", points.size() + 1));
  for (std::size_t i = 0; i < points.size(); ++i) CheckValue(file, 0, i + 1, points[i]);
}

void CheckSpectrumStart(const PlotWindow& w, ResultFile& file) {
  const long double km0 = w.bounded() ? physics::DOUBLE_PI / EditNumber(w, "Lc") : EditNumber(w, "km0");
  CheckValue(file, 1, 0, km0, "the k range of the settings starts at");
}

void CheckLoadingResistanceRows(const PlotWindow& w, ResultFile& file, const std::vector<std::size_t>& rows) {
  const ScanSettings s = ReadScanSettings(w);
  const std::vector<long double> Bo = ScanValuesOf(s.Bo, s.uniform), no = ScanValuesOf(s.no, s.uniform);
  const std::size_t fields = file.FieldCount(0);
  if (fields != Bo.size() + 1)
    throw ResultFileProblem(CountProblem(
        fields, "the field scan of the settings, of " + Points(Bo.size()) + ",", Bo.size() + 1));
  for (std::size_t i = 0; i < Bo.size(); ++i) CheckValue(file, 0, i + 1, Bo[i]);
  for (const std::size_t row : rows)
    if (row >= 1 && row <= no.size()) CheckValue(file, row, 0, no[row - 1]);
}

}  // namespace orbek::gui
