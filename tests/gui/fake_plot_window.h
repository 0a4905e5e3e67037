/*
 * Implements PlotWindow for the plot tests, with public fields that a test sets before a call and
 * reads afterwards. Getters return these fields unchanged. The few actions append each shown page
 * to `pages`, set `domainFocused`, reset the wave-field selections to 0, or hand out the
 * ScriptedDialogs member so that message boxes are recorded rather than shown. AxialRangeEnd works
 * out the scan end from the edit texts. It picks between two edits by the `isBounded` flag.
 */
#pragma once
// A plot page for the plot tests without Qt: the main window's start values, settable selections,
// and a record of the pages shown and the boxes raised.

#include <map>
#include <string>
#include <vector>

#include "gui/logic/axial_range.h"
#include "gui/logic/plot_window.h"
#include "platform/scripted_dialogs.h"

namespace orbek::gui::testing {

class FakePlotWindow : public PlotWindow {
 public:
  FakePlotWindow() {
    // Edit texts are looked up with `at`, so a key missing here throws. "fileout" starts empty.
    const std::pair<const char*, const char*> defaults[] = {
        {"fileout", ""}, {"no0", "1e12"}, {"dno", "0"}, {"nox", "1e12"}, {"Bo0", "200"}, {"dBo", "0"},
        {"Box", "100"},  {"N", "49"},     {"km0", "5"}, {"dk", "2"},     {"kmx", "50"},  {"fo", "1.356e7"},
        {"Lc", "1.0"},   {"z0", "-0.63"}, {"zx", "0.63"}};
    for (auto [k, v] : defaults) edits[k] = v;
  }

  std::string editText(std::string_view key) const override { return edits.at(std::string(key)); }
  // Unlike the inputs fake, the key that selects dnoIncrem is "dno"; any other key gives
  // dBoIncrem.
  int incrementIndex(std::string_view key) const override { return key == "dno" ? dnoIncrem : dBoIncrem; }
  bool uniformProfile() const override { return uniform; }
  bool bounded() const override { return isBounded; }
  // As the Inputs page takes it: the cavity's half length with "Bounded", else Zmax.
  long double AxialRangeEnd() const override {
    // With the default Lc of "1.0", the result is whatever BoundedAxialEnd makes of 1.0.
    if (isBounded) return BoundedAxialEnd(EditNumber(*this, "Lc"));
    // Unbounded, the end is Zmax's own number: 0.63 by default.
    return EditNumber(*this, "zx");
  }
  PlotFile selectedPlotFile() const override { return file; }
  int whichLineIndex() const override { return whichline; }
  const std::vector<ScanPair>& scanPairs() const override { return pairs; }
  int rnbDomain() const override { return domain; }
  int RnIndex() const override { return Rn; }
  int RnCount() const override { return RnItems; }
  int RBIndex() const override { return RB; }
  int fieldIndex() const override { return field; }
  int componentIndex() const override { return component; }
  int typeIndex() const override { return type; }
  bool totalMagnitude() const override { return magnitude; }
  // Resets all three indexes in a single chained assignment.
  void selectFirstWaveFieldItems() override { field = component = type = 0; }
  void showPage(int page) override { pages.push_back(page); }
  void focusDomainGroup() override { domainFocused = true; }
  platform::Dialogs& dialogs() override { return boxes; }

  std::map<std::string, std::string> edits;
  int dnoIncrem = 0, dBoIncrem = 0;
  bool uniform = true, isBounded = false;
  PlotFile file = PlotFile::None;
  int whichline = 0;
  std::vector<ScanPair> pairs;
  // RnItems starts at 1, so RnCount reports one item unless a test changes it.
  int domain = -1, Rn = 0, RnItems = 1, RB = 0;
  int field = 0, component = 0, type = 0;
  bool magnitude = false;
  std::vector<int> pages;
  bool domainFocused = false;
  // dialogs() returns this member by reference, so the boxes a call raises stay here for the test
  // to inspect.
  platform::ScriptedDialogs boxes;
};

}  // namespace orbek::gui::testing
