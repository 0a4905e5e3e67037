#pragma once
// Page 1, "&Outputs": the output folder and file-name stub, the result files to write, the probe
// positions of the two field-map groups, the user antenna current and "&Calculate".
//
// The page keeps the output selection (`outflags`, `zpflags`, `rpflags`) with the fields that go with
// it, the output folder and the user formula file. Entering the page shows a bounded cavity's axial
// range on the Inputs page; "&Calculate" belongs to the launcher.

#include <array>
#include <cstdint>
#include <string>

#include "gui/window_page.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace orbek::gui {

class InputsPage;

class OutputsPage : public WindowPage {
 public:
  //! `inputs`: the page whose axial range the output selection uses.
  OutputsPage(PageHost& host, InputsPage& inputs);

  //! The output folder as typed, with a leading "~" or "~/" standing for the home folder.
  std::string OutputFolderText() const;

  std::uint32_t outflags = 0;
  //! The W, MagB, MagE, MagJ, FullB, FullE, FullJ files of the (r,zp) and the (rp,z) group.
  std::array<std::int32_t, 7> zpflags{};
  std::array<std::int32_t, 7> rpflags{};

  // ---- Handlers (the system's names) ----
  void TabSheet_outputsShow();
  void Button1Click();
  void CheckBox_RPkClick();
  void CheckBox_RPrClick();
  void CheckBox_RnBClick();
  void CheckBox_RPzClick();
  void WGroupClick(bool rpGroup, int element);
  void Check_KphiClick();
  void Button_KphiClick();

  // ---- Controls (the system's names) ----
  QLineEdit *Edit_Brow, *Edit_fileout, *Edit_zp, *Edit_rp, *Edit_Kphi_Txt, *Edit_q1, *Edit_q2, *Edit_q3, *Edit_q4;
  QPushButton *Button1, *BPlot_Input, *Button_Kphi, *Button_calculate;
  QCheckBox *Check_Input, *CheckBox_RPk, *CheckBox_RPr, *CheckBox_RPz, *CheckBox_RnB, *Check_Kphi;
  QGroupBox *GroupBox_zp, *GroupBox3;
  //! Element i of each group is the box of zpflags[i] (rpflags[i]): the "All" box, then 1..6.
  std::array<QCheckBox*, 7> zpBoxes{}, rpBoxes{};
  QCheckBox *CheckBox_BEzp, *CheckBox_BErp;
  QCheckBox *Check_zp1, *Check_zp2, *Check_zp3, *Check_zp4, *Check_zp5, *Check_zp6;
  QCheckBox *Check_rp1, *Check_rp2, *Check_rp3, *Check_rp4, *Check_rp5, *Check_rp6;

 private:
  void nameControls();
  void connectBehaviour();

  InputsPage& inputs_;
};

}  // namespace orbek::gui
