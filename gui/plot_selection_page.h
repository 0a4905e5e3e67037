#pragma once
// Page 3, "&Plot Selection": the result file to plot, the scan point, the wave-field quantity and
// the loading-resistance cut, and "&Plot".
//
// The page refills its scan-point lists whenever the focus enters it, from the scan settings of the
// Inputs page, and enables its controls by plot type. "&Plot" draws on the Plots page: the window
// connects it.

#include <vector>

#include "gui/logic/plot_window.h"
#include "gui/window_page.h"
#include "platform/controls.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace orbek::gui {

class InputsPage;

class PlotSelectionPage : public WindowPage {
 public:
  //! `inputs`: the page whose scan settings the lists name.
  PlotSelectionPage(PageHost& host, const InputsPage& inputs);

  // ---- Handlers (the system's names) ----
  void TagSheet_PlotSelectionEnter();
  void PreparePlotSelection();
  void RadioGroup_RNBClick();
  void Check_MagnClick();

  // ---- Controls (the system's names) ----
  QRadioButton *RadioButtonRPk, *RadioButtonRPr, *RadioButtonRPz, *RadioButtonBEJrzp, *RadioButtonBEJrpz,
      *RadioButton_RnB;
  QGroupBox* GroupBox_whichline;
  platform::ComboBox *ComboBox_whichline, *ComboBox_field, *ComboBox_component, *ComboBox_type;
  QCheckBox* Check_Magn;
  platform::RadioGroup* RadioGroup_RNB;
  platform::ComboBox *ComboBox_Rn, *ComboBox_RB;
  QPushButton* Button_plot;
  //! The (Bo, no) pairs of the which-line items of a two-variable scan, entry i for item i; kept
  //! when the list is filled with single values.
  std::vector<ScanPair> ScanPairs;

 private:
  void nameControls();
  void connectBehaviour();

  const InputsPage& inputs_;
};

}  // namespace orbek::gui
