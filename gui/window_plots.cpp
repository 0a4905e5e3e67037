/*
 * Adapts the main window to the PlotWindow interface that the plot logic reads. It exposes the
 * Inputs-page settings such as profile, cavity mode and scan increments, the Plot Selection page's
 * radio buttons and lists, and the host's page switching, focus and dialogs. It only reads and
 * sets widgets; deciding what to plot stays in the plot logic.
 */
#include "gui/window_plots.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <stdexcept>

#include "gui/inputs_page.h"
#include "gui/number_edits.h"
#include "gui/plot_selection_page.h"
#include "platform/focus_tracker.h"

namespace orbek::gui {

std::string WindowPlots::editText(std::string_view key) const {
  // "fileout" is on the Outputs page, every other key on the Inputs page.
  const QLineEdit* e = host_.numberEdits().find(key);
  if (!e) throw std::logic_error("no edit for the plot key " + std::string(key));
  return e->text().toStdString();
}

int WindowPlots::incrementIndex(std::string_view key) const {
  // Here the density key is "dno", not the inputs file's "dno increm."; any other key picks the
  // field group.
  return (key == "dno" ? inputs_.RadioGroup_dno : inputs_.RadioGroup_dBo)->itemIndex();
}

// Both flags compare the current tab with one named sheet, so every other tab counts as false.
bool WindowPlots::uniformProfile() const { return inputs_.PageControl2->currentWidget() == inputs_.TabSheet_uniform; }
bool WindowPlots::bounded() const { return inputs_.PageControl3->currentWidget() == inputs_.TabSheet_Auto; }
long double WindowPlots::AxialRangeEnd() const { return inputs_.AxialRangeEnd(); }

PlotFile WindowPlots::selectedPlotFile() const {
  const PlotSelectionPage& s = selection_;
  const std::pair<QRadioButton*, PlotFile> order[] = {
      {s.RadioButtonRPk, PlotFile::RPk},       {s.RadioButtonRPr, PlotFile::RPr},
      {s.RadioButtonBEJrzp, PlotFile::BEJrzp}, {s.RadioButtonBEJrpz, PlotFile::BEJrpz},
      {s.RadioButtonRPz, PlotFile::RPz},       {s.RadioButton_RnB, PlotFile::RnB}};
  // Buttons are tested in the array's order and the first checked one wins; with none checked the
  // result is PlotFile::None.
  for (auto [button, file] : order)
    if (button->isChecked()) return file;
  return PlotFile::None;
}

int WindowPlots::whichLineIndex() const { return selection_.ComboBox_whichline->itemIndex(); }
const std::vector<ScanPair>& WindowPlots::scanPairs() const { return selection_.ScanPairs; }
int WindowPlots::rnbDomain() const { return selection_.RadioGroup_RNB->itemIndex(); }
int WindowPlots::RnIndex() const { return selection_.ComboBox_Rn->itemIndex(); }
int WindowPlots::RnCount() const { return selection_.ComboBox_Rn->count(); }
int WindowPlots::RBIndex() const { return selection_.ComboBox_RB->itemIndex(); }
int WindowPlots::fieldIndex() const { return selection_.ComboBox_field->itemIndex(); }
int WindowPlots::componentIndex() const { return selection_.ComboBox_component->itemIndex(); }
int WindowPlots::typeIndex() const { return selection_.ComboBox_type->itemIndex(); }
bool WindowPlots::totalMagnitude() const { return selection_.Check_Magn->isChecked(); }

void WindowPlots::selectFirstWaveFieldItems() {
  // Sets field, component and type to their first items, in that order.
  for (platform::ComboBox* box : {selection_.ComboBox_field, selection_.ComboBox_component, selection_.ComboBox_type})
    box->setItemIndex(0);
}

// A page switched by the plot code is not entered: no page handler runs.
void WindowPlots::showPage(int page) { host_.showPage(page); }

// Focus goes to the domain radio group of the Plot Selection page.
void WindowPlots::focusDomainGroup() { host_.focus().setFocusTo(selection_.RadioGroup_RNB); }
platform::Dialogs& WindowPlots::dialogs() { return host_.dialogs(); }

}  // namespace orbek::gui
