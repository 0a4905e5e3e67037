#include "gui/window_plots.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <stdexcept>

#include "gui/form_headquarter.h"
#include "platform/focus_tracker.h"

namespace orbek::gui {

std::string WindowPlots::editText(std::string_view key) const {
  const QLineEdit* e = w_.editOf(std::string(key));
  if (!e) throw std::logic_error("no edit for the plot key " + std::string(key));
  return e->text().toStdString();
}

int WindowPlots::incrementIndex(std::string_view key) const {
  return (key == "dno" ? w_.RadioGroup_dno : w_.RadioGroup_dBo)->itemIndex();
}

bool WindowPlots::uniformProfile() const { return w_.PageControl2->currentWidget() == w_.TabSheet_uniform; }
bool WindowPlots::bounded() const { return w_.PageControl3->currentWidget() == w_.TabSheet_Auto; }
long double WindowPlots::AxialRangeEnd() const { return w_.AxialRangeEnd(); }

PlotFile WindowPlots::selectedPlotFile() const {
  const std::pair<QRadioButton*, PlotFile> order[] = {
      {w_.RadioButtonRPk, PlotFile::RPk},       {w_.RadioButtonRPr, PlotFile::RPr},
      {w_.RadioButtonBEJrzp, PlotFile::BEJrzp}, {w_.RadioButtonBEJrpz, PlotFile::BEJrpz},
      {w_.RadioButtonRPz, PlotFile::RPz},       {w_.RadioButton_RnB, PlotFile::RnB}};
  for (auto [button, file] : order)
    if (button->isChecked()) return file;
  return PlotFile::None;
}

int WindowPlots::whichLineIndex() const { return w_.ComboBox_whichline->itemIndex(); }
const std::vector<ScanPair>& WindowPlots::scanPairs() const { return w_.ScanPairs; }
int WindowPlots::rnbDomain() const { return w_.RadioGroup_RNB->itemIndex(); }
int WindowPlots::RnIndex() const { return w_.ComboBox_Rn->itemIndex(); }
int WindowPlots::RnCount() const { return w_.ComboBox_Rn->count(); }
int WindowPlots::RBIndex() const { return w_.ComboBox_RB->itemIndex(); }
int WindowPlots::fieldIndex() const { return w_.ComboBox_field->itemIndex(); }
int WindowPlots::componentIndex() const { return w_.ComboBox_component->itemIndex(); }
int WindowPlots::typeIndex() const { return w_.ComboBox_type->itemIndex(); }
bool WindowPlots::totalMagnitude() const { return w_.Check_Magn->isChecked(); }

void WindowPlots::selectFirstWaveFieldItems() {
  for (platform::ComboBox* box : {w_.ComboBox_field, w_.ComboBox_component, w_.ComboBox_type}) box->setItemIndex(0);
}

void WindowPlots::showPage(int page) {
  // A page switched by the plot code is not entered: no page handler runs.
  w_.focus().silently([&] { w_.PageControl1->setCurrentIndex(page); });
}

void WindowPlots::focusDomainGroup() { w_.focus().setFocusTo(w_.RadioGroup_RNB); }
platform::Dialogs& WindowPlots::dialogs() { return w_.dialogs(); }

}  // namespace orbek::gui
