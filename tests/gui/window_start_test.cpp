// The main window as it starts, its status-bar hints while the focus moves, and the exit question.

#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

#include "platform/chart_view.h"
#include "window_fixture.h"

namespace orbek::gui {
namespace {

using testing::WindowFixture;
using StartWindow = WindowFixture;

TEST_F(StartWindow, ControlsHoldTheirStartState) {
  TFormHeadquarter& m = w();
  EXPECT_EQ(m.windowTitle(), "ORBEK v. 1.0");
  EXPECT_EQ(m.PageControl1->currentIndex(), 0);
  EXPECT_EQ(m.PageControl1->count(), 6);
  EXPECT_EQ(m.statusHint(), "");
  EXPECT_FALSE(m.statusHintHighlighted());
  EXPECT_EQ(m.ComboBox_ant->text(), "Half Helix (m odd)");
  EXPECT_EQ(m.ComboBox_ant->itemIndex(), 5);
  EXPECT_EQ(m.ComboBox_ion->text(), "Ar");
  EXPECT_FALSE(m.ProgressBar1->isVisible());
  EXPECT_EQ(m.Chart1->chart()->title(), "Please choose a plot type from Plot Selection");
  EXPECT_FALSE(m.Chart1->chart()->legend()->isVisible());
  EXPECT_EQ(m.outflags, 0u);
  EXPECT_EQ(m.Edit_Brow->text().toStdString(), folder.string()) << "the whole current directory, intact";
  EXPECT_EQ(m.PageControl3->currentIndex(), 0);
  EXPECT_EQ(m.PageControl2->currentIndex(), 1);
  EXPECT_EQ(m.RadioGroup_dno->itemIndex(), 0);
  EXPECT_EQ(m.RadioGroup_dBo->itemIndex(), 0);
  EXPECT_EQ(m.RadioGroup_RNB->itemIndex(), -1);
  EXPECT_EQ(m.ComboBox_field->text(), "B");
  EXPECT_EQ(m.ComboBox_component->text(), "r");
  EXPECT_EQ(m.ComboBox_type->text(), "real part");
  EXPECT_EQ(m.Combo_Help->text(), "ORBEK help");

  struct Field { QWidget* control; bool enabled; const char* text; };
  const Field fields[] = {
      {m.Edit_Nt, false, "0"},  {m.Edit_LA, true, "0.2"},   {m.Edit_m, true, "1"},      {m.Edit_nox, false, "1e12"},
      {m.Edit_Box, false, "100"}, {m.Edit_zp, false, "0.2"}, {m.Edit_rp, false, "0.02"}, {m.Edit_Kphi_Txt, false, ""},
      {m.Edit_z0, true, "-0.63"}, {m.Edit_zx, true, "0.63"}, {m.Edit_fo, true, "1.356e+07"}, {m.Edit_Lc, true, "1.0"},
      {m.Edit_ei, true, "-1"},  {m.Edit_ZA1, true, "0"},    {m.Edit_EB, true, "23"},    {m.Edit_fileout, true, ""},
      {m.Button_Kphi, false, nullptr}, {m.BN_Cancel, false, nullptr}, {m.RadioGroup_RNB, false, nullptr},
      {m.ComboBox_Rn, false, nullptr}, {m.ComboBox_RB, false, nullptr}, {m.Button_calculate, true, nullptr}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.control->objectName().toStdString() + (f.text ? std::string(" ") + f.text : ""));
    EXPECT_EQ(f.control->isEnabled(), f.enabled);
    if (f.text) {
      EXPECT_EQ(static_cast<QLineEdit*>(f.control)->text().toStdString(), f.text);
    }
  }
  EXPECT_TRUE(m.Edit_Kphi_Txt->isReadOnly());
  for (QCheckBox* c : m.zpBoxes) EXPECT_FALSE(c->isChecked());
  for (auto* r : {m.RadioButtonRPk, m.RadioButtonRPr, m.RadioButtonRPz, m.RadioButtonBEJrzp, m.RadioButtonBEJrpz,
                  m.RadioButton_RnB})
    EXPECT_FALSE(r->isChecked());
  EXPECT_EQ(m.Check_zp3->text(), "|Jr|, |Jphi|, |Jz|, |J|");
  EXPECT_EQ(m.CheckBox_BEzp->text(), "All (plot file) ");
  EXPECT_EQ(m.Button_clear->text(), "Clear Lo&g");
}

TEST_F(StartWindow, StatusHintFollowsTheFocus) {
  TFormHeadquarter& m = w();
  struct Step { QWidget* to; const char* hint; bool yellow; };
  const Step steps[] = {
      {m.Edit_a, "Plasma radius (m)", true},
      {m.Edit_b, "Antenna radius (m)", true},
      {m.Button_comments, "", false},
      {m.Edit_LA, "Antenna length (m)", true},
      {m.Button_comments, "Antenna length (m)", true},  // kept after leaving
      {m.Edit_kmx, "End of k-spectrum", true},
      {m.Edit_N, "No. of radial steps; N + 1 values of radius will be computed", true},
      {m.Edit_s, "Exponent s for parametric fit", true},  // the page's hint, then the field's
      {m.Button_readinputs, "", false},                    // field and page both left
      {m.Edit_Nt, "For t-turn Helix, enter integral no. of wavelengths.  For Boswell ant., enter angle (deg) "
                  "subtended by one gap.", true},
      {m.Edit_ei, "+1 for insulating endplate,  -1 for conducting endplate", true},
      {m.Edit_a, "Plasma radius (m)", true},               // ei = -1 accepted: line cleared, then a's hint
  };
  m.Edit_Nt->setEnabled(true);
  m.focus().silently([&] { m.PageControl3->setCurrentIndex(1); });
  for (const auto& s : steps) {
    focusOn(s.to);
    SCOPED_TRACE(s.hint);
    EXPECT_EQ(m.statusHint(), s.hint);
    EXPECT_EQ(m.statusHintHighlighted(), s.yellow);
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(StartWindow, ProfilePageEnteredFromOutsideShowsItsHint) {
  TFormHeadquarter& m = w();
  focusOn(m.Edit_a);
  m.focus().silently([&] { m.PageControl2->setCurrentIndex(2); });
  focusOn(m.Edit_a3);
  EXPECT_EQ(m.statusHint(), "n/no = 1 + a1 r + a2 r^2 + a3 r^3 +...  (r in metres)");
  m.PageControl2MouseUp();
  EXPECT_EQ(m.statusHint(), "n/no = 1 + a1 r + a2 r^2 + a3 r^3 +...  (r in metres)");
  m.focus().silently([&] { m.PageControl2->setCurrentIndex(0); });
  m.PageControl2MouseUp();
  EXPECT_EQ(m.statusHint(), "");
}

TEST_F(StartWindow, WindowTakingTheFocusRunsNoExitHandler) {
  TFormHeadquarter& m = w();
  focusOn(m.Edit_b);
  QDialog other;
  auto* edit = new QLineEdit(&other);
  other.show();
  other.activateWindow();
  QApplication::setActiveWindow(&other);
  edit->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(m.statusHint(), "Antenna radius (m)");
  other.hide();
  m.activateWindow();
  QApplication::setActiveWindow(&m);
  QApplication::processEvents();
  EXPECT_EQ(m.statusHint(), "Antenna radius (m)");
  EXPECT_EQ(m.focus().activeControl(), m.Edit_b);
}

TEST_F(StartWindow, ExitQuestionKeepsOrClosesTheWindow) {
  TFormHeadquarter& m = w();
  m.Edit_a->setText("0.07");
  dialogs.script(platform::Answer::No);
  EXPECT_FALSE(m.close());
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(m.Edit_a->text(), "0.07");
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "Exit ORBEK?");
  EXPECT_EQ(dialogs.messages()[0].caption, "Exit?");
  EXPECT_EQ(dialogs.messages()[0].icon, platform::Icon::Question);
  EXPECT_EQ(dialogs.messages()[0].buttons, platform::Buttons::YesNo);
  dialogs.script(platform::Answer::Yes);
  EXPECT_TRUE(m.close());
  EXPECT_FALSE(m.isVisible());
}

TEST_F(StartWindow, CommentsMemoShowsItsHintInTheMainWindow) {
  TAboutBox_comments& c = windows->comments;
  c.show();
  c.activateWindow();
  QApplication::setActiveWindow(&c);
  c.Memo_comments->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(w().statusHint(), "Please type or comments here");
  c.OKButton->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(w().statusHint(), "");
  c.hide();
}

}  // namespace
}  // namespace orbek::gui
