// Behaviour of the Inputs page: status-bar hints, the antenna rule, the wave-number step and its
// axial half period, the image-sign check, the scan ends and the axial range.

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

#include "core/run/antennas_and_profiles.h"
#include "gui/about_box_comments.h"
#include "gui/inputs_page.h"
#include "gui/logic/antenna_types.h"
#include "gui/logic/axial_range.h"
#include "gui/logic/field_numbers.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/focus_tracker.h"
#include "platform/guarded_connect.h"
#include "platform/number_text.h"

namespace orbek::gui {

using platform::connectGuarded;
using platform::FloatToStr;

void InputsPage::connectBehaviour() {
  hint(Edit_a, "Plasma radius (m)");
  hint(Edit_b, "Antenna radius (m)");
  hint(Edit_c, "Cavity radius (m)");
  hint(ComboBox_ion, "Pick an ion");
  hint(Edit_fo, "Frequency (Hz)");
  hint(Edit_m, "Azimuthal mode");
  hint(ComboBox_ant, "Pick an antenna type");
  hint(Edit_Nt,
       "For t-turn Helix, enter integral no. of wavelengths.  For Boswell ant., enter angle (deg) subtended by one gap.");
  hint(Edit_LA, "Antenna length (m)", true);
  hint(Edit_km0, "Start of k-spectrum");
  hint(Edit_dk, "Step size");
  hint(Edit_kmx, "End of k-spectrum", true);
  hint(Edit_zx, "Results are periodic in z with period 2pi/dk");
  hint(Edit_z0, "Results are periodic in z with period 2pi/dk");
  hint(Edit_Lc, "Plasma cavity length");
  hint(Edit_ei, "+1 for insulating endplate,  -1 for conducting endplate");
  hint(Edit_ZA1, "Location of antenna midplane relative to cavity midplane (m)");
  hint(Edit_no0, "Plasma density or start of density scan");
  hint(Edit_dno, "Step size for density increments");
  hint(Edit_nox, "End of density scan");
  hint(RadioGroup_dno,
       "lin dno for linear density increments OR log dno where dno is the No. of steps per decade of density increase");
  hint(Edit_Bo0, "DC magnetic field, or start of B scan");
  hint(Edit_dBo, "Step size for B-field increments");
  hint(Edit_Box, "Magnetic field end (G)");
  hint(RadioGroup_dBo,
       "lin dBo for linear B-field increments OR log dBo where dBo is the No. of steps per decade of B-field increase");
  hint(Edit_Pgc, "Neutral pressure on axis");
  hint(Edit_Pga, "Neutral pressure at plasma edge");
  hint(Edit_Tec, "Electron temperature on axis");
  hint(Edit_Tea, "Electron temperature at plasma edge");
  hint(Edit_s, "Exponent s for parametric fit");
  hint(Edit_tt, "Exponent t for parametric fit");
  hint(Edit_fa, "Ratio of edge density to central density");
  const char* polynomialHint = POLYNOMIAL_PROFILE_HINT;
  for (QLineEdit* e : {Edit_a1, Edit_a2, Edit_a3, Edit_a4, Edit_a5, Edit_a6}) hint(e, polynomialHint);
  hint(Edit_N, "No. of radial steps; N + 1 values of radius will be computed");
  hint(Edit_col, "Normally, col = 1.  To change from the standard collision rates, enter a multiplier here");
  hint(Edit_EB, "Location of transition from exact to high-Bo equation solutions");

  // The density-profile pages act as controls: entering one shows its hint, leaving it clears the line.
  const std::array<std::pair<QWidget*, const char*>, 3> profilePages = {
      {{TabSheet_uniform, "Uniform plasma density profile selected"},
       {TabSheet_stfa, "(s, t, fa) plasma density profile selected"},
       {TabSheet_polynomial, polynomialHint}}};
  for (int i = 0; i < 3; ++i) {
    auto [page, text] = profilePages[i];
    host_.focus().addContainer(page);
    PageControl2->setTabToolTip(i, text);
    statusHintWhileFocused(page, text);
  }
  PageControl2->tabBar()->installEventFilter(this);

  host_.focus().onExit(Edit_dk, [this] { Edit_dkExit(); });
  host_.focus().onExit(Edit_ei, [this] { Edit_eiExit(); });
  ComboBox_ant->onChange = [this] { ComboBox_antChange(); };
  connectGuarded(Edit_dk, &QLineEdit::textChanged, this, [this](const QString&) { Edit_dkChange(); });
  connectGuarded(Edit_dno, &QLineEdit::textChanged, this, [this](const QString&) { Edit_dnoChange(); });
  connectGuarded(Edit_dBo, &QLineEdit::textChanged, this, [this](const QString&) { Edit_dBoChange(); });
  connectGuarded(Button_comments, &QPushButton::clicked, this, [this](bool) { Button_commentsClick(); });
}

bool InputsPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PageControl2->tabBar() && event->type() == QEvent::MouseButtonRelease)
    platform::RunGuarded([this] { PageControl2MouseUp(); });
  return QWidget::eventFilter(watched, event);
}

void InputsPage::PageControl2MouseUp() {
  host_.ShowStatusHint(PageControl2->currentIndex() == PROFILE_POLYNOMIAL ? POLYNOMIAL_PROFILE_HINT : "");
}

void InputsPage::ComboBox_antChange() {
  const AntennaRule rule = AntennaRuleFor(ComboBox_ant->itemIndex());
  Edit_Nt->setEnabled(rule.NtEnabled);
  Edit_LA->setEnabled(rule.LAEnabled);
  platform::SetEditText(*Edit_m, rule.m);
  Edit_m->setEnabled(rule.mEnabled);
  if (!rule.statusText.empty()) host_.ShowStatusHint(std::string(rule.statusText));
}

void InputsPage::Edit_dkChange() {
  const std::string text = Edit_dk->text().toStdString();
  // A number still being typed is left alone, as in dno and dBo: "-", the "1e" of "1e12", and the
  // zero that "0.5" starts with, which has no half period; a box here would take the next
  // keystrokes. The launch converts the field and refuses what is left.
  if (text.empty() || platform::IsNumberBeginning(text)) return;
  const long double dk = FieldNumber("dk", text);
  if (dk == 0) return;
  const double x = HalfPeriod(dk);
  platform::SetEditText(*Edit_zx, FloatToStr(x));
  platform::SetEditText(*Edit_z0, FloatToStr(-x));
}

void InputsPage::Edit_dkExit() {
  host_.ShowStatusHint("");
  if (!Edit_dk->text().isEmpty()) return;
  host_.dialogs().message("Please specify a value for dk", "Missing input", platform::Icon::Warning);
  host_.focus().setFocusTo(Edit_dk);
}

void InputsPage::Edit_eiExit() {
  // The truncated value is tested, on the extended value: an int conversion of 1e20 is undefined.
  // A text that is no number is no image sign either: it is refused alike, and the focus stays.
  const auto value = platform::ParseDecimal(Edit_ei->text().toStdString());
  const long double ei = value ? std::trunc(*value) : 0;
  if (ei != 1 && ei != -1) {
    host_.dialogs().message("The value of ei should be equal to +1 or -1", "Invalid Input", platform::Icon::Warning);
    host_.focus().setFocusTo(Edit_ei);
    return;
  }
  host_.ShowStatusHint("");
}

void InputsPage::Edit_dnoChange() {
  const std::string text = Edit_dno->text().toStdString();
  // A number still being typed ("1e" of "1e12") is left alone: a box here would take the next
  // keystrokes. Whatever the field holds is converted, and refused, where the step is used.
  if (text.empty() || platform::IsNumberBeginning(text)) return;
  Edit_nox->setEnabled(FieldNumber("dno", text) != 0);
}

void InputsPage::Edit_dBoChange() {
  const std::string text = Edit_dBo->text().toStdString();
  // A number still being typed ("1e" of "1e12") is left alone: a box here would take the next
  // keystrokes. Whatever the field holds is converted, and refused, where the step is used.
  if (text.empty() || platform::IsNumberBeginning(text)) return;
  Edit_Box->setEnabled(FieldNumber("dBo", text) != 0);
}

void InputsPage::Button_commentsClick() {
  if (comments_) host_.dialogs().showModal(*comments_);
}

long double InputsPage::AxialRangeEnd() const {
  if (PageControl3->currentIndex() == CAVITY_BOUNDED)
    return BoundedAxialEnd(FieldNumber("Lc", Edit_Lc->text().toStdString()));
  return FieldNumber("zx", Edit_zx->text().toStdString());
}

long double InputsPage::AxialRangeStart() const { return -AxialRangeEnd(); }

void InputsPage::ShowBoundedAxialRange() {
  if (PageControl3->currentIndex() != CAVITY_BOUNDED) return;
  const std::array<std::pair<QLineEdit*, const char*>, 3> required = {
      {{Edit_Lc, "Please type in a value for Lc"}, {Edit_ei, "Please type in a value for ei"},
       {Edit_ZA1, "Please type in a value for ZA"}}};
  for (auto [edit, text] : required) {
    if (edit->text().isEmpty()) {
      host_.dialogs().message(text, "Input required", platform::Icon::Warning);
      return;
    }
  }
  const long double zx = AxialRangeEnd();
  const long double z0 = AxialRangeStart();
  platform::SetEditText(*Edit_zx, FloatToStr(zx));
  platform::SetEditText(*Edit_z0, FloatToStr(z0));
}

void InputsPage::EnableAxialRange(bool on) {
  Edit_z0->setEnabled(on);
  Edit_zx->setEnabled(on);
}

run::ProfileKind InputsPage::DensityProfileKind() const {
  switch (PageControl2->currentIndex()) {
    case PROFILE_UNIFORM: return run::UNIFORM_DENSITY;
    case PROFILE_STFA: return run::STFA_DENSITY;
    default: return run::POLYNOMIAL_DENSITY;
  }
}

}  // namespace orbek::gui
