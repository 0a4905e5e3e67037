// Behaviour of the Plot Selection page: the scan-point lists refilled whenever the focus enters the
// page and the enabling of its controls by plot type.

#include <QCheckBox>
#include <QRadioButton>

#include "gui/logic/scan_lists.h"
#include "gui/plot_selection_page.h"
#include "gui/window_plots.h"
#include "platform/dialogs.h"
#include "platform/focus_tracker.h"
#include "platform/guarded_connect.h"

namespace orbek::gui {

using platform::connectGuarded;

// The page is registered as a focus container, and every entry into it refills the lists.
void PlotSelectionPage::connectBehaviour() {
  host_.focus().addContainer(this);
  host_.focus().onEnter(this, [this] { TagSheet_PlotSelectionEnter(); });

  auto enableW = [this](bool on) {
    for (QWidget* c : std::initializer_list<QWidget*>{ComboBox_field, Check_Magn, ComboBox_component, ComboBox_type})
      c->setEnabled(on);
  };
  auto enableRnB = [this](bool on) {
    for (QWidget* c : std::initializer_list<QWidget*>{RadioGroup_RNB, ComboBox_Rn, ComboBox_RB}) c->setEnabled(on);
  };
  // Focus entry and selection are separate events: a click focuses a button first, then selects it.
  for (QRadioButton* r : {RadioButtonRPk, RadioButtonRPr, RadioButtonRPz})
    host_.focus().onEnter(r, [this, enableW] {
      ComboBox_whichline->setEnabled(true);
      enableW(false);
    });
  for (QRadioButton* r : {RadioButtonBEJrzp, RadioButtonBEJrpz})
    host_.focus().onEnter(r, [this, enableW] {
      ComboBox_whichline->setEnabled(false);
      enableW(true);
    });
  host_.focus().onEnter(RadioButton_RnB, [this, enableRnB] {
    ComboBox_whichline->setEnabled(false);
    enableRnB(true);
  });
  // Only a button becoming checked (on=true) disables the R(n,B) controls. Unchecking changes
  // nothing.
  for (QRadioButton* r : {RadioButtonRPk, RadioButtonRPr, RadioButtonRPz, RadioButtonBEJrzp, RadioButtonBEJrpz})
    connectGuarded(r, &QRadioButton::toggled, this, [enableRnB](bool on) {
      if (on) enableRnB(false);
    });
  connectGuarded(RadioButton_RnB, &QRadioButton::toggled, this, [enableW](bool on) {
    if (on) enableW(false);
  });
  // This is an assignment, not a connection, so it replaces any earlier onClick handler.
  RadioGroup_RNB->onClick = [this] { RadioGroup_RNBClick(); };
  connectGuarded(Check_Magn, &QCheckBox::clicked, this, [this](bool) { Check_MagnClick(); });
}

void PlotSelectionPage::TagSheet_PlotSelectionEnter() { PreparePlotSelection(); }

void PlotSelectionPage::PreparePlotSelection() {
  // The view is built from the Inputs page, this page and the host, so the scan settings come from
  // the Inputs page's current fields.
  const WindowPlots view(inputs_, *this, host_);
  const ScanSettings settings = ReadScanSettings(view);
  std::string problem;
  const auto lists = BuildPlotSelectionLists(settings, problem);
  // On failure, the three lists are emptied with index −1, ScanPairs is cleared, and the reason is
  // shown in a warning box. The function then returns before any list is filled.
  if (!lists) {
    // Lists that name points the engine never computes would select the wrong columns: empty them.
    for (platform::ComboBox* box : {ComboBox_whichline, ComboBox_Rn, ComboBox_RB}) {
      box->setItems({});
      box->setItemIndex(-1);
    }
    ScanPairs.clear();
    host_.dialogs().message(problem, "Invalid Input", platform::Icon::Warning);
    return;
  }
  const std::pair<platform::ComboBox*, const std::vector<std::string>*> fills[] = {
      {ComboBox_whichline, &lists->whichline}, {ComboBox_Rn, &lists->Rn}, {ComboBox_RB, &lists->RB}};
  for (auto [box, items] : fills) {
    box->setItems(*items);
    box->setItemIndex(0);
  }
  // When the new lists carry no pairs, ScanPairs keeps its earlier entries.
  if (lists->pairsListed) ScanPairs = lists->pairs;
}

void PlotSelectionPage::RadioGroup_RNBClick() {
  const int item = RadioGroup_RNB->itemIndex();
  // Any index other than 0 or 1, such as −1 before a choice, leaves both lists as they are.
  if (item != 0 && item != 1) return;
  ComboBox_Rn->setEnabled(item == 0);
  ComboBox_RB->setEnabled(item == 1);
}

void PlotSelectionPage::Check_MagnClick() {
  // With "Magnitude" checked, component and type have no meaning, so they are disabled until it is
  // unchecked.
  const bool components = !Check_Magn->isChecked();
  ComboBox_component->setEnabled(components);
  ComboBox_type->setEnabled(components);
}

}  // namespace orbek::gui
