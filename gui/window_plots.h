#pragma once
// The plot page's view of the main window (gui/logic/plot_window.h): the settings of the Inputs page,
// the choices of the Plot Selection page and the window's page switches.

#include "gui/logic/plot_window.h"

namespace orbek::gui {

class InputsPage;
class PageHost;
class PlotSelectionPage;

class WindowPlots : public PlotWindow {
 public:
  WindowPlots(const InputsPage& inputs, PlotSelectionPage& selection, PageHost& host)
      : inputs_(inputs), selection_(selection), host_(host) {}

  std::string editText(std::string_view key) const override;
  int incrementIndex(std::string_view key) const override;
  bool uniformProfile() const override;
  bool bounded() const override;
  long double AxialRangeEnd() const override;
  PlotFile selectedPlotFile() const override;
  int whichLineIndex() const override;
  const std::vector<ScanPair>& scanPairs() const override;
  int rnbDomain() const override;
  int RnIndex() const override;
  int RnCount() const override;
  int RBIndex() const override;
  int fieldIndex() const override;
  int componentIndex() const override;
  int typeIndex() const override;
  bool totalMagnitude() const override;
  void selectFirstWaveFieldItems() override;
  void showPage(int page) override;
  void focusDomainGroup() override;
  platform::Dialogs& dialogs() override;

 private:
  const InputsPage& inputs_;
  PlotSelectionPage& selection_;
  PageHost& host_;
};

}  // namespace orbek::gui
