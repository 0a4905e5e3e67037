#pragma once
// Page 0, "&Inputs": the plasma, antenna and cavity in the left column, the density and field scans,
// the density profile and the temperature and pressure in the middle, the radial steps, collision
// factor and high-field transition with the comments and inputs-file buttons on the right.
//
// The page owns the behaviour of its fields: the status-bar hints, the antenna rule, the wave-number
// step and its axial half period, the image-sign check and the scan ends. The inputs-file buttons
// act on every page: the window connects them.

#include <QWidget>

#include "core/run/antennas_and_profiles.h"
#include "gui/logic/page_indexes.h"
#include "gui/window_page.h"
#include "platform/controls.h"

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace orbek::gui {

class TAboutBox_comments;

//! The hint of the polynomial density profile: the library takes the polynomial in r in metres, so
//! the coefficients a1..a6 are in m^-1..m^-6.
inline constexpr const char* POLYNOMIAL_PROFILE_HINT = "n/no = 1 + a1 r + a2 r^2 + a3 r^3 +...  (r in metres)";

class InputsPage : public WindowPage {
 public:
  explicit InputsPage(PageHost& host);

  //! The comments window, which "Comments" shows; made after the main window.
  void setCommentsWindow(TAboutBox_comments* comments) { comments_ = comments; }
  TAboutBox_comments* commentsWindow() const { return comments_; }

  //! End of the axial range [m]: from Lc with "Bounded", else Zmax; the start is its negative.
  long double AxialRangeEnd() const;
  long double AxialRangeStart() const;
  //! With "Bounded": checks that Lc, ei and ZA are given, then shows the cavity's axial range in Zmax
  //! and Zmin (the Outputs page does so whenever the focus enters it). Unbounded: nothing changes.
  void ShowBoundedAxialRange();
  //! Zmin and Zmax can be edited while an output that uses the axial range is selected.
  void EnableAxialRange(bool on);
  //! 1 uniform, 2 "s, t, fa", 4 polynomial: the active density-profile page.
  run::ProfileKind DensityProfileKind() const;

  // ---- Handlers (the system's names) ----
  void ComboBox_antChange();
  void Edit_dkChange();
  void Edit_dkExit();
  void Edit_eiExit();
  void Edit_dnoChange();
  void Edit_dBoChange();
  void PageControl2MouseUp();
  void Button_commentsClick();

  // ---- Controls (the system's names) ----
  QLineEdit *Edit_a, *Edit_b, *Edit_c, *Edit_fo, *Edit_m, *Edit_Nt, *Edit_LA;
  platform::ComboBox *ComboBox_ion, *ComboBox_ant;
  QTabWidget* PageControl3;
  QWidget *TabSheet_Manual, *TabSheet_Auto;
  QLineEdit *Edit_km0, *Edit_dk, *Edit_kmx, *Edit_zx, *Edit_z0, *Edit_Lc, *Edit_ei, *Edit_ZA1;
  QLineEdit *Edit_no0, *Edit_dno, *Edit_nox, *Edit_Bo0, *Edit_dBo, *Edit_Box;
  platform::RadioGroup *RadioGroup_dno, *RadioGroup_dBo;
  QTabWidget* PageControl2;
  QWidget *TabSheet_uniform, *TabSheet_stfa, *TabSheet_polynomial;
  QLineEdit *Edit_s, *Edit_tt, *Edit_fa, *Edit_a1, *Edit_a2, *Edit_a3, *Edit_a4, *Edit_a5, *Edit_a6;
  QLineEdit *Edit_Pgc, *Edit_Pga, *Edit_sP, *Edit_tP, *Edit_Tec, *Edit_Tea, *Edit_sT, *Edit_t_T;
  QLineEdit *Edit_N, *Edit_col, *Edit_EB;
  QPushButton *Button_comments, *Button_readinputs, *Button_writeinputs;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLeftColumn(QBoxLayout* column);
  void buildCavityPages();
  void buildMiddleColumn(QBoxLayout* column);
  void buildRightColumn(QBoxLayout* column);
  void connectBehaviour();

  TAboutBox_comments* comments_ = nullptr;
};

}  // namespace orbek::gui
