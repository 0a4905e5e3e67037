// Behaviour of the Plot Selection page: the scan-point lists refilled whenever the focus enters the
// page, the enabling of its controls by plot type, and "&Plot".

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "gui/form_headquarter.h"
#include "gui/logic/plots.h"
#include "gui/logic/scan_lists.h"
#include "gui/window_plots.h"
#include "platform/chart_view.h"
#include "platform/dialogs.h"
#include "platform/focus_tracker.h"
#include "platform/guarded_connect.h"

namespace orbek::gui {

using platform::connectGuarded;

// Enabling comes from focus entering a radio button, and disabling from the button becoming
// checked. A button that is focused but not yet selected has therefore already switched the
// controls.
void TFormHeadquarter::connectPlotBehaviour() {
  focus_->addContainer(TagSheet_PlotSelection);
  focus_->onEnter(TagSheet_PlotSelection, [this] { TagSheet_PlotSelectionEnter(); });

  auto enableW = [this](bool on) {
    for (QWidget* c : std::initializer_list<QWidget*>{ComboBox_field, Check_Magn, ComboBox_component, ComboBox_type})
      c->setEnabled(on);
  };
  auto enableRnB = [this](bool on) {
    for (QWidget* c : std::initializer_list<QWidget*>{RadioGroup_RNB, ComboBox_Rn, ComboBox_RB}) c->setEnabled(on);
  };
  // Focus entry and selection are separate events: a click focuses a button first, then selects it.
  for (QRadioButton* r : {RadioButtonRPk, RadioButtonRPr, RadioButtonRPz})
    focus_->onEnter(r, [this, enableW] {
      ComboBox_whichline->setEnabled(true);
      enableW(false);
    });
  for (QRadioButton* r : {RadioButtonBEJrzp, RadioButtonBEJrpz})
    focus_->onEnter(r, [this, enableW] {
      ComboBox_whichline->setEnabled(false);
      enableW(true);
    });
  focus_->onEnter(RadioButton_RnB, [this, enableRnB] {
    ComboBox_whichline->setEnabled(false);
    enableRnB(true);
  });
  // Any of these five becoming checked turns the R(n,B) controls off. Unchecking (on=false)
  // changes nothing.
  for (QRadioButton* r : {RadioButtonRPk, RadioButtonRPr, RadioButtonRPz, RadioButtonBEJrzp, RadioButtonBEJrpz})
    connectGuarded(r, &QRadioButton::toggled, this, [enableRnB](bool on) {
      if (on) enableRnB(false);
    });
  connectGuarded(RadioButton_RnB, &QRadioButton::toggled, this, [enableW](bool on) {
    if (on) enableW(false);
  });
  // This is an assignment, not a signal connection, so it replaces any earlier onClick handler.
  RadioGroup_RNB->onClick = [this] { RadioGroup_RNBClick(); };
  connectGuarded(Check_Magn, &QCheckBox::clicked, this, [this](bool) { Check_MagnClick(); });
  connectGuarded(Button_plot, &QPushButton::clicked, this, [this](bool) { Button_plotClick(); });
}

void TFormHeadquarter::TagSheet_PlotSelectionEnter() { PreparePlotSelection(); }

// Settings are read afresh on every call. On failure, all three lists are emptied with no selected
// item, ScanPairs is cleared, and a warning carries the reason.
void TFormHeadquarter::PreparePlotSelection() {
  WindowPlots view(*this);
  const ScanSettings settings = ReadScanSettings(view);
  std::string problem;
  const auto lists = BuildPlotSelectionLists(settings, problem);
  if (!lists) {
    // Lists that name points the engine never computes would select the wrong columns: empty them.
    for (platform::ComboBox* box : {ComboBox_whichline, ComboBox_Rn, ComboBox_RB}) {
      box->setItems({});
      box->setItemIndex(-1);
    }
    ScanPairs.clear();
    dialogs_.message(problem, "Invalid Input", platform::Icon::Warning);
    return;
  }
  const std::pair<platform::ComboBox*, const std::vector<std::string>*> fills[] = {
      {ComboBox_whichline, &lists->whichline}, {ComboBox_Rn, &lists->Rn}, {ComboBox_RB, &lists->RB}};
  for (auto [box, items] : fills) {
    box->setItems(*items);
    box->setItemIndex(0);
  }
  // When the lists carry no pairs, ScanPairs keeps its previous contents.
  if (lists->pairsListed) ScanPairs = lists->pairs;
}

void TFormHeadquarter::RadioGroup_RNBClick() {
  const int item = RadioGroup_RNB->itemIndex();
  // Index −1 (no item chosen) and any other value leave both lists unchanged. Item 0 enables only
  // Rn, and item 1 enables only RB.
  if (item != 0 && item != 1) return;
  ComboBox_Rn->setEnabled(item == 0);
  ComboBox_RB->setEnabled(item == 1);
}

void TFormHeadquarter::Check_MagnClick() {
  // A checked "Magnitude" disables component and type, and unchecking enables them again.
  const bool components = !Check_Magn->isChecked();
  ComboBox_component->setEnabled(components);
  ComboBox_type->setEnabled(components);
}

void TFormHeadquarter::Button_plotClick() {
  WindowPlots view(*this);
  // PlotSelected fills Chart1's model from the page's choices, and render then draws it.
  PlotSelected(view, Chart1->model());
  Chart1->render();
}

}  // namespace orbek::gui
