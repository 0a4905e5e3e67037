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

// The fixture has already shown the window, made it active and processed its events, so these
// checks see the state the window sets up by itself, before any user step.
TEST_F(StartWindow, ControlsHoldTheirStartState) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  OutputsPage& out = m.outputs();
  PlotSelectionPage& sel = m.plotSelection();
  EXPECT_EQ(m.windowTitle(), "ORBEK v. 1.0");
  EXPECT_EQ(m.PageControl1->currentIndex(), 0);
  EXPECT_EQ(m.PageControl1->count(), 6);
  EXPECT_EQ(m.statusHint(), "");
  EXPECT_FALSE(m.statusHintHighlighted());
  EXPECT_EQ(in.ComboBox_ant->text(), "Half Helix (m odd)");
  EXPECT_EQ(in.ComboBox_ant->itemIndex(), 5);
  EXPECT_EQ(in.ComboBox_ion->text(), "Ar");
  EXPECT_FALSE(m.ProgressBar1->isVisible());
  EXPECT_EQ(m.plots().Chart1->chart()->title(), "Please choose a plot type from Plot Selection");
  EXPECT_FALSE(m.plots().Chart1->chart()->legend()->isVisible());
  EXPECT_EQ(out.outflags, 0u);
  // The fixture's folder name holds a blank and a non-ASCII letter, so any lossy conversion of the
  // current directory into the edit fails this comparison.
  EXPECT_EQ(out.Edit_Brow->text().toStdString(), folder.string()) << "the whole current directory, intact";
  EXPECT_EQ(in.PageControl3->currentIndex(), 0);
  EXPECT_EQ(in.PageControl2->currentIndex(), 1);
  EXPECT_EQ(in.RadioGroup_dno->itemIndex(), 0);
  EXPECT_EQ(in.RadioGroup_dBo->itemIndex(), 0);
  // An index of -1 means that no item of the group is chosen at the start.
  EXPECT_EQ(sel.RadioGroup_RNB->itemIndex(), -1);
  EXPECT_EQ(sel.ComboBox_field->text(), "B");
  EXPECT_EQ(sel.ComboBox_component->text(), "r");
  EXPECT_EQ(sel.ComboBox_type->text(), "real part");
  EXPECT_EQ(m.help().Combo_Help->text(), "ORBEK help");

  // An entry with a null text is checked only for its enabled state; an entry with a text is also
  // compared as a line edit's text.
  struct Field { QWidget* control; bool enabled; const char* text; };
  const Field fields[] = {
      {in.Edit_Nt, false, "0"},         {in.Edit_LA, true, "0.2"},        {in.Edit_m, true, "1"},
      {in.Edit_nox, false, "1e12"},     {in.Edit_Box, false, "100"},      {out.Edit_zp, false, "0.2"},
      {out.Edit_rp, false, "0.02"},     {out.Edit_Kphi_Txt, false, ""},   {in.Edit_z0, true, "-0.63"},
      {in.Edit_zx, true, "0.63"},       {in.Edit_fo, true, "1.356e+07"},  {in.Edit_Lc, true, "1.0"},
      {in.Edit_ei, true, "-1"},         {in.Edit_ZA1, true, "0"},         {in.Edit_EB, true, "23"},
      {out.Edit_fileout, true, ""},     {out.Button_Kphi, false, nullptr}, {m.logs().BN_Cancel, false, nullptr},
      {sel.RadioGroup_RNB, false, nullptr}, {sel.ComboBox_Rn, false, nullptr}, {sel.ComboBox_RB, false, nullptr},
      {out.Button_calculate, true, nullptr}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.control->objectName().toStdString() + (f.text ? std::string(" ") + f.text : ""));
    EXPECT_EQ(f.control->isEnabled(), f.enabled);
    if (f.text) {
      // The cast holds only because every entry given a text here is a QLineEdit; a control of
      // another type must get a null text in the table.
      EXPECT_EQ(static_cast<QLineEdit*>(f.control)->text().toStdString(), f.text);
    }
  }
  EXPECT_TRUE(out.Edit_Kphi_Txt->isReadOnly());
  for (QCheckBox* c : out.zpBoxes) EXPECT_FALSE(c->isChecked());
  for (auto* r : {sel.RadioButtonRPk, sel.RadioButtonRPr, sel.RadioButtonRPz, sel.RadioButtonBEJrzp,
                  sel.RadioButtonBEJrpz, sel.RadioButton_RnB})
    EXPECT_FALSE(r->isChecked());
  EXPECT_EQ(out.Check_zp3->text(), "|Jr|, |Jphi|, |Jz|, |J|");
  EXPECT_EQ(out.CheckBox_BEzp->text(), "All (plot file) ");
  EXPECT_EQ(m.logs().Button_clear->text(), "Clear Lo&g");
}

// The steps run in order, and each expected hint depends on the control left before:
// Button_comments shows "" after Edit_b but keeps the hint after Edit_LA.
TEST_F(StartWindow, StatusHintFollowsTheFocus) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  struct Step { QWidget* to; const char* hint; bool yellow; };
  const Step steps[] = {
      {in.Edit_a, "Plasma radius (m)", true},
      {in.Edit_b, "Antenna radius (m)", true},
      {in.Button_comments, "", false},
      {in.Edit_LA, "Antenna length (m)", true},
      {in.Button_comments, "Antenna length (m)", true},  // kept after leaving
      {in.Edit_kmx, "End of k-spectrum", true},
      {in.Edit_N, "No. of radial steps; N + 1 values of radius will be computed", true},
      {in.Edit_s, "Exponent s for parametric fit", true},  // the page's hint, then the field's
      {in.Button_readinputs, "", false},                    // field and page both left
      {in.Edit_Nt, "For t-turn Helix, enter integral no. of wavelengths.  For Boswell ant., enter angle (deg) "
                  "subtended by one gap.", true},
      {in.Edit_ei, "+1 for insulating endplate,  -1 for conducting endplate", true},
      {in.Edit_a, "Plasma radius (m)", true},               // ei = -1 accepted: line cleared, then a's hint
  };
  // Edit_Nt starts disabled, and Qt gives no focus to a disabled widget, so without this the step
  // that focuses it would leave the focus where it was.
  in.Edit_Nt->setEnabled(true);
  // The page switch goes through silently() before any step, so it sets no hint of its own and the
  // first step starts from an empty status line.
  m.focus().silently([&] { in.PageControl3->setCurrentIndex(1); });
  for (const auto& s : steps) {
    focusOn(s.to);
    SCOPED_TRACE(s.hint);
    EXPECT_EQ(m.statusHint(), s.hint);
    EXPECT_EQ(m.statusHintHighlighted(), s.yellow);
  }
  // Moving the focus, including out of Edit_ei with -1, raises no box.
  EXPECT_TRUE(dialogs.shown().empty());
}

// The mouse-up on PageControl2 keeps the polynomial hint while page 2 is shown, and clears the
// hint once page 0 is shown.
TEST_F(StartWindow, ProfilePageEnteredFromOutsideShowsItsHint) {
  TFormHeadquarter& m = w();
  focusOn(m.inputs().Edit_a);
  m.focus().silently([&] { m.inputs().PageControl2->setCurrentIndex(2); });
  focusOn(m.inputs().Edit_a3);
  EXPECT_EQ(m.statusHint(), "n/no = 1 + a1 r + a2 r^2 + a3 r^3 +...  (r in metres)");
  m.inputs().PageControl2MouseUp();
  EXPECT_EQ(m.statusHint(), "n/no = 1 + a1 r + a2 r^2 + a3 r^3 +...  (r in metres)");
  m.focus().silently([&] { m.inputs().PageControl2->setCurrentIndex(0); });
  m.inputs().PageControl2MouseUp();
  EXPECT_EQ(m.statusHint(), "");
}

// The focus leaves for another top-level window and comes back; the hint and the remembered active
// control stay those of Edit_b.
TEST_F(StartWindow, WindowTakingTheFocusRunsNoExitHandler) {
  TFormHeadquarter& m = w();
  focusOn(m.inputs().Edit_b);
  QDialog other;
  auto* edit = new QLineEdit(&other);
  other.show();
  other.activateWindow();
  QApplication::setActiveWindow(&other);
  edit->setFocus();
  QApplication::processEvents();
  // Without this the checks below would pass even if the focus had never left the main window.
  ASSERT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(m.statusHint(), "Antenna radius (m)");
  other.hide();
  m.activateWindow();
  QApplication::setActiveWindow(&m);
  QApplication::processEvents();
  EXPECT_EQ(m.statusHint(), "Antenna radius (m)");
  EXPECT_EQ(m.focus().activeControl(), m.inputs().Edit_b);
}

// With "No" the close is refused and the typed value is kept; with "Yes" the same close succeeds
// and hides the window.
TEST_F(StartWindow, ExitQuestionKeepsOrClosesTheWindow) {
  TFormHeadquarter& m = w();
  m.inputs().Edit_a->setText("0.07");
  // The scripted answer replaces the fixture's default "Yes" for the exit question that close()
  // raises.
  dialogs.script(platform::Answer::No);
  EXPECT_FALSE(m.close());
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(m.inputs().Edit_a->text(), "0.07");
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "Exit ORBEK?");
  EXPECT_EQ(dialogs.messages()[0].caption, "Exit?");
  EXPECT_EQ(dialogs.messages()[0].icon, platform::Icon::Question);
  EXPECT_EQ(dialogs.messages()[0].buttons, platform::Buttons::YesNo);
  dialogs.script(platform::Answer::Yes);
  EXPECT_TRUE(m.close());
  EXPECT_FALSE(m.isVisible());
}

// The memo lives in the comments window, yet its hint shows in the main window's status line, and
// moving the focus to OK clears that hint.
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
