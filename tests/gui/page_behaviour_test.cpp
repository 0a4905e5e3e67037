// Behaviour of the Inputs and Outputs pages: the antenna rule, the dk and ei checks, the scan ends,
// the axial range and the output selection.

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <random>

#include "gui/logic/antenna_types.h"
#include "gui/logic/inputs_file.h"
#include "window_fixture.h"

namespace orbek::gui {
namespace {

using testing::WindowFixture;
using PageBehaviour = WindowFixture;
using Kind = platform::ShownDialog::Kind;

// Each antenna item decides which of Nt, LA and m can be edited and what m holds; m is set to "7"
// before each pick, so "0" or "1" shows the pick overwrote it.
TEST_F(PageBehaviour, AntennaChoiceSetsItsFields) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  struct Case { int item; bool Nt, LA, mEnabled; const char* mText; const char* status; };
  const Case cases[] = {
      {0, false, false, false, "0", "1-loop (m=0)"},       {1, false, true, true, "1", "2 loops (same dir.)"},
      {2, false, true, false, "0", "2 loops (opposite dir.)"}, {3, false, true, true, "1", "Nagoya III (m odd)"},
      {4, true, true, true, "1", "Boswell (m odd)"},       {5, false, true, true, "1", "m=1 Half helix"},
      {6, true, true, true, "1", "t-turn Helix (m odd)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    in.Edit_m->setText("7");
    pick(in.ComboBox_ant, c.item);
    EXPECT_EQ(in.Edit_Nt->isEnabled(), c.Nt);
    EXPECT_EQ(in.Edit_LA->isEnabled(), c.LA);
    EXPECT_EQ(in.Edit_m->isEnabled(), c.mEnabled);
    EXPECT_EQ(in.Edit_m->text().toStdString(), c.mText);
    EXPECT_EQ(m.statusHint(), c.status);
  }
  // Typed text that is no item: like an (m odd) type, and the status line stays.
  m.ShowStatusHint("before");
  // setText does not emit textEdited, so the signal is emitted by hand as typing would.
  in.ComboBox_ant->lineEdit()->setText("Spiral");
  emit in.ComboBox_ant->lineEdit()->textEdited("Spiral");
  // Index -1 means the text matches no item; it is handled like the (m odd) types: Nt off, LA and
  // m on, m set to "1", and the status hint left as it was.
  EXPECT_EQ(in.ComboBox_ant->itemIndex(), -1);
  EXPECT_FALSE(in.Edit_Nt->isEnabled());
  EXPECT_TRUE(in.Edit_LA->isEnabled());
  EXPECT_TRUE(in.Edit_m->isEnabled());
  EXPECT_EQ(in.Edit_m->text(), "1");
  EXPECT_EQ(m.statusHint(), "before");
}

// Zmax is pi/dk written to 15 significant digits without trailing zeros and Zmin is its negative:
// dk 5 gives 0.628318530717959, dk 2 gives 1.57079632679490, shown as 1.5707963267949.
TEST_F(PageBehaviour, WaveNumberStepSetsTheHalfPeriod) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  type(in.Edit_dk, "5");
  EXPECT_EQ(in.Edit_zx->text(), "0.628318530717959");
  EXPECT_EQ(in.Edit_z0->text(), "-0.628318530717959");
  type(in.Edit_dk, "2");
  EXPECT_EQ(in.Edit_zx->text(), "1.5707963267949");
  EXPECT_EQ(in.Edit_z0->text(), "-1.5707963267949");
  // An empty dk leaves both range fields at their last values.
  type(in.Edit_dk, "");
  EXPECT_EQ(in.Edit_zx->text(), "1.5707963267949");
  EXPECT_TRUE(dialogs.shown().empty());

  // Keystroke by keystroke, a number on its way raises no box and leaves the range as it was: the
  // sign, the point, the exponent without its digits, and the zero that "0.5" starts with.
  struct Typed { const char* text; const char* zx; };
  // Each list is typed into an emptied field, one text per keystroke; "0", "0." and "1e" keep the
  // last range, and 1e12 shows the exponent with a capital E.
  const std::vector<Typed> typing[] = {
      {{"0", "1.5707963267949"}, {"0.", "1.5707963267949"}, {"0.5", "6.28318530717959"}},
      {{"1", "3.14159265358979"}, {"1e", "3.14159265358979"}, {"1e1", "0.314159265358979"},
       {"1e12", "3.14159265358979E-12"}},
      {{"-", "3.14159265358979E-12"}, {"-2", "-1.5707963267949"}},
  };
  for (const auto& keys : typing) {
    type(in.Edit_dk, "");
    for (const Typed& t : keys) {
      SCOPED_TRACE(t.text);
      type(in.Edit_dk, t.text);
      EXPECT_EQ(in.Edit_zx->text(), t.zx);
    }
  }
  EXPECT_TRUE(dialogs.shown().empty());
  // dk goes back to 2, so the bad texts below must leave the fields at 1.5707963267949.
  type(in.Edit_dk, "2");

  // A text that no typing completes, and a step too small for the double range, are reported.
  struct Bad { const char* dk; const char* box; };
  // "1x" is no beginning of any number, so it is reported at once; pi/1e-320 is about 3e320,
  // beyond the largest double, so that step is reported as an overflow.
  const Bad bad[] = {{"1x", "dk: '1x' is not a valid floating point value"}, {"1e-320", "Floating point overflow"}};
  for (const auto& b : bad) {
    SCOPED_TRACE(b.dk);
    dialogs.clear();
    type(in.Edit_dk, b.dk);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, b.box);
    EXPECT_EQ(in.Edit_zx->text(), "1.5707963267949") << "fields unchanged";
    EXPECT_EQ(in.Edit_z0->text(), "-1.5707963267949");
  }
}

// An edit that the program fills shows the start of its text, as the user reads a number or a path:
// Zmax filled from dk showed "0717959" of 6.28318530717959, the end of the text, when it was
// longer than the field.
TEST_F(PageBehaviour, ProgramFilledEditsShowTheStartOfTheirText) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  OutputsPage& out = m.outputs();
  const std::string longFolder =
      "/data/helicon runs/2026/argon at 13.56 MHz, 0.05 m plasma radius/density scan from 1e11 to 5e12 at 200 G";
  struct Case {
    const char* name;
    std::function<void()> fill;
    QLineEdit* edit;
    std::string text;
  };
  const Case cases[] = {
      {"Zmax from dk", [&] { type(in.Edit_dk, "0.5"); }, in.Edit_zx, "6.28318530717959"},
      {"Zmin from dk", [&] { type(in.Edit_dk, "0.5"); }, in.Edit_z0, "-6.28318530717959"},
      {"a field from an inputs file", [&] { m.inputsFile().setEditText("no0", "1.23456789012345E+18"); }, in.Edit_no0,
       "1.23456789012345E+18"},
      {"the folder from the folder dialog",
       [&] {
         // The folder dialog returns this long path, which the Outputs page puts into Edit_Brow.
         dialogs.script(std::optional<std::string>(longFolder));
         out.Button1->click();
       },
       out.Edit_Brow, longFolder},
      {"the ion from an inputs file", [&] { m.inputsFile().selectIon("Ar ion of a long name"); },
       in.ComboBox_ion->lineEdit(), "Ar ion of a long name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.fill();
    ASSERT_EQ(c.edit->text().toStdString(), c.text);
    QFontMetrics metrics(c.edit->font());
    // Without a text wider than the field the start would be in view anyway, so this precondition
    // keeps the check meaningful.
    ASSERT_GT(metrics.horizontalAdvance(c.edit->text()), c.edit->width()) << "a text longer than the field";
    EXPECT_EQ(c.edit->cursorPosition(), 0);
    c.edit->grab();  // lays the text out as it is painted
    const QRect cursor = c.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // A cursor whose left edge lies within one digit's width of the field's left side means the
    // text is shown from its first character.
    EXPECT_LT(cursor.left(), metrics.horizontalAdvance("0")) << "the start of the text is in view";
  }
}

TEST_F(PageBehaviour, LeavingAnEmptyDkAsksForItAndStays) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  focusOn(in.Edit_dk);
  type(in.Edit_dk, "");
  // Moving the focus to Edit_a is what runs the leave check on the empty dk.
  focusOn(in.Edit_a);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "Please specify a value for dk");
  EXPECT_EQ(dialogs.messages()[0].caption, "Missing input");
  EXPECT_EQ(dialogs.messages()[0].icon, platform::Icon::Warning);
  EXPECT_EQ(QApplication::focusWidget(), in.Edit_dk);
  // Edit_a was never entered, so its hint "Plasma radius (m)" has not replaced the empty status
  // line.
  EXPECT_EQ(m.statusHint(), "") << "the target was not entered";
  type(in.Edit_dk, "abc");  // not tested on leaving; the change handler reports it
  // The box raised by the change handler for "abc" is dropped, so the check below sees only what
  // leaving raises.
  dialogs.clear();
  focusOn(in.Edit_a);
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_EQ(m.statusHint(), "Plasma radius (m)");
}

// A page tab clicked (or its shortcut pressed) while a field refuses to be left: the box shows once,
// the page stays, and the focus is back in the field, as after the Tab key, so that the next keys
// go there; the field, once corrected, is left by the same click.
TEST_F(PageBehaviour, RefusedFieldKeepsItsPageAndTheFocus) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  const QString folderText = m.outputs().Edit_Brow->text();
  // The tab is clicked at the centre of its own rectangle on the tab bar, as a user would.
  auto clickTab = [](QTabWidget* tabs, int index) {
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QApplication::processEvents();
  };
  struct Case {
    const char* name;
    std::function<void()> leave;
    QTabWidget* tabs;
    int page;  // the page that holds the field
  };
  const Case cases[] = {
      {"page tab", [&] { clickTab(m.PageControl1, 1); }, m.PageControl1, 0},
      {"page shortcut",
       [&] {
         QTest::keyClick(&m, Qt::Key_O, Qt::AltModifier);
         QApplication::processEvents();
       },
       m.PageControl1, 0},
      {"cavity tab", [&] { clickTab(in.PageControl3, 1); }, in.PageControl3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    focusOn(in.Edit_dk);
    // An empty dk is the text its leave check refuses.
    in.Edit_dk->clear();
    dialogs.clear();
    c.leave();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Please specify a value for dk");
    EXPECT_EQ(c.tabs->currentIndex(), c.page);
    EXPECT_EQ(m.PageControl1->currentIndex(), 0);
    ASSERT_EQ(QApplication::focusWidget(), in.Edit_dk);
    // Keys go to whatever widget holds the focus, so "789" landing in dk proves the focus came
    // back to it.
    QTest::keyClicks(QApplication::focusWidget(), "789");
    EXPECT_EQ(in.Edit_dk->text(), "789");
    // The Outputs page's folder field is untouched, so no key went to the page behind the refused
    // tab.
    EXPECT_EQ(m.outputs().Edit_Brow->text(), folderText);
    dialogs.clear();
    c.leave();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_NE(c.tabs->currentIndex(), c.page) << "a field that may be left is left by the same click";
    // Both tab widgets return to their first page before the next case.
    m.focus().silently([&] {
      m.PageControl1->setCurrentIndex(0);
      in.PageControl3->setCurrentIndex(0);
    });
  }

  // A wrong image sign on the "Bounded" page, left by the "Unbounded" tab.
  m.focus().silently([&] { in.PageControl3->setCurrentIndex(1); });
  focusOn(in.Edit_ei);
  // "0" on the Bounded page (index 1 of PageControl3) is an image sign the leave check refuses.
  in.Edit_ei->setText("0");
  dialogs.clear();
  clickTab(in.PageControl3, 0);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "The value of ei should be equal to +1 or -1");
  EXPECT_EQ(in.PageControl3->currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), in.Edit_ei);
}

// ei is accepted when its value cut toward zero is +1 or -1: 1.7 gives 1 and -1.99 gives -1, while
// 0.9 gives 0 and is refused.
TEST_F(PageBehaviour, ImageSignIsCheckedOnItsTruncatedValue) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  struct Case { const char* ei; bool accepted; };
  // A text that is no number is no image sign either.
  const Case cases[] = {{"1", true},  {"-1", true}, {"1.7", true}, {"-1.2", true}, {"-1.99", true}, {"0.9", false},
                        {"0", false}, {"2", false}, {"-2", false}, {"1e20", false}, {"", false},     {"x", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ei);
    dialogs.clear();
    focusOn(in.Edit_a);
    m.focus().silently([&] { in.PageControl3->setCurrentIndex(1); });
    focusOn(in.Edit_ei);
    in.Edit_ei->setText(c.ei);
    // Leaving for Edit_b runs the check; an accepted ei shows Edit_b's hint, a refused one keeps
    // the focus and ei's own hint.
    focusOn(in.Edit_b);
    if (c.accepted) {
      EXPECT_TRUE(dialogs.messages().empty());
      EXPECT_EQ(m.statusHint(), "Antenna radius (m)");
    } else {
      ASSERT_EQ(dialogs.messages().size(), 1u);
      EXPECT_EQ(dialogs.messages()[0].text, "The value of ei should be equal to +1 or -1");
      EXPECT_EQ(dialogs.messages()[0].caption, "Invalid Input");
      EXPECT_EQ(QApplication::focusWidget(), in.Edit_ei);
      EXPECT_EQ(m.statusHint(), "+1 for insulating endplate,  -1 for conducting endplate");
    }
    // A valid ei lets the next case move the focus to Edit_a without a box.
    in.Edit_ei->setText("-1");
  }
}

// A nonzero step enables its scan end, a zero step disables it, an empty step changes nothing, and
// the end keeps its text throughout.
TEST_F(PageBehaviour, ScanStepEnablesItsEnd) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  for (auto [step, end] : {std::pair{in.Edit_dno, in.Edit_nox}, std::pair{in.Edit_dBo, in.Edit_Box}}) {
    const QString endText = end->text();
    type(step, "2");
    EXPECT_TRUE(end->isEnabled());
    type(step, "");
    EXPECT_TRUE(end->isEnabled()) << "an empty step changes nothing";
    type(step, "0");
    EXPECT_FALSE(end->isEnabled());
    EXPECT_EQ(end->text(), endText);
  }
}

TEST_F(PageBehaviour, ScanStepBeingTypedRaisesNoBox) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  for (auto [step, end] : {std::pair{in.Edit_dno, in.Edit_nox}, std::pair{in.Edit_dBo, in.Edit_Box}}) {
    // Starting from a zero step, the end field is disabled before typing begins.
    type(step, "0");
    // Each text the field holds on the way, keystroke by keystroke; a beginning changes nothing.
    struct Keystroke { const char* text; bool endEnabled; };
    // Texts that are only a beginning ("-", "-.", "-.5e-", "0e+") keep the last state; "-.5" is
    // nonzero and enables the end, and "0e+7" is still zero.
    const Keystroke typing[] = {{"", false},   {"-", false},    {"-.", false},    {"-.5", true}, {"-.5e", true},
                                {"-.5e-", true}, {"-.5e-3", true}, {"", true},       {"0", false}, {"0e", false},
                                {"0e+", false}, {"0e+7", false}, {"1", true},      {"1e", true},  {"1e1", true},
                                {"1e12", true}};
    for (const auto& k : typing) {
      SCOPED_TRACE(k.text);
      type(step, k.text);
      EXPECT_EQ(end->isEnabled(), k.endEnabled);
    }
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(step->text(), "1e12");
    // A text that no further typing makes a number is reported at once, and changes nothing.
    type(step, "1x");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, step == in.Edit_dno ? "dno: '1x' is not a valid floating point value"
                                                              : "dBo: '1x' is not a valid floating point value");
    EXPECT_TRUE(end->isEnabled());
    // The box is dropped so the second pair starts with no message.
    dialogs.clear();
  }
}

// With the Bounded page chosen, the Outputs page takes the axial range from Lc: 1.0 gives 0.5 and
// -0.5, 0.837 gives 0.42 and -0.42.
TEST_F(PageBehaviour, OutputsPageTakesTheAxialRangeFromTheCavity) {
  TFormHeadquarter& m = w();
  InputsPage& in = m.inputs();
  struct Case { const char* Lc; const char* zx; const char* z0; };
  const Case cases[] = {{"1.0", "0.5", "-0.5"}, {"1.23", "0.615", "-0.615"}, {"0.145", "0.075", "-0.075"},
                        {"0.837", "0.42", "-0.42"}};
  m.focus().silently([&] { in.PageControl3->setCurrentIndex(1); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Lc);
    in.Edit_Lc->setText(c.Lc);
    // zx is set to "9" first, so a match proves the range was computed again from Lc.
    in.Edit_zx->setText("9");
    showPage(0);
    focusOn(in.Edit_a);
    showPage(1);
    // Going from the Inputs page to the Outputs page and entering one of its fields is what runs
    // the update.
    focusOn(m.outputs().Edit_Brow);
    EXPECT_EQ(in.Edit_zx->text().toStdString(), c.zx);
    EXPECT_EQ(in.Edit_z0->text().toStdString(), c.z0);
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PageBehaviour, OutputsPageChecksTheCavityFieldsInOrder) {
  TFormHeadquarter& m = w();
  m.focus().silently([&] { m.inputs().PageControl3->setCurrentIndex(1); });
  struct Case { QLineEdit* empty; const char* box; };
  // Lc, ei and ZA are checked in this order; each case empties one field and fills the others with
  // valid values.
  const Case cases[] = {{m.inputs().Edit_Lc, "Please type in a value for Lc"},
                        {m.inputs().Edit_ei, "Please type in a value for ei"},
                        {m.inputs().Edit_ZA1, "Please type in a value for ZA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    dialogs.clear();
    m.inputs().Edit_Lc->setText("1.0");
    m.inputs().Edit_ei->setText("-1");
    m.inputs().Edit_ZA1->setText("0");
    c.empty->setText("");
    showPage(0);
    showPage(1);
    focusOn(m.outputs().Edit_fileout);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, c.box);
    EXPECT_EQ(dialogs.messages()[0].caption, "Input required");
    // zx keeps "0.63" in every case, so a missing cavity field stops the range from being
    // recomputed.
    EXPECT_EQ(m.inputs().Edit_zx->text(), "0.63");
  }
  // Unbounded: nothing happens, whatever the cavity fields hold.
  dialogs.clear();
  // On the Unbounded page the cavity fields are neither checked nor used.
  m.focus().silently([&] { m.inputs().PageControl3->setCurrentIndex(0); });
  showPage(0);
  showPage(1);
  focusOn(m.outputs().Edit_fileout);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(m.inputs().Edit_zx->text(), "0.63");
  EXPECT_EQ(m.inputs().Edit_z0->text(), "-0.63");
}

// Each box toggles its own outflags bit: Pk 0x01, Pr 0x02, RnB 0x10, Pz 0x80.
TEST_F(PageBehaviour, SimpleOutputBoxesSetTheirBits) {
  TFormHeadquarter& m = w();
  OutputsPage& out = m.outputs();
  const std::pair<QCheckBox*, std::uint32_t> boxes[] = {
      {out.CheckBox_RPk, 0x01}, {out.CheckBox_RPr, 0x02}, {out.CheckBox_RnB, 0x10}, {out.CheckBox_RPz, 0x80}};
  for (auto [box, bit] : boxes) {
    box->click();
    EXPECT_EQ(out.outflags, bit);
    box->click();
    EXPECT_EQ(out.outflags, 0u);
  }
  out.Check_Input->click();
  EXPECT_EQ(out.outflags, 0u) << "the inputs file is no outflags bit";
}

TEST_F(PageBehaviour, WGroupScenarios) {
  TFormHeadquarter& m = w();
  OutputsPage& out = m.outputs();
  // Check_zp3 sets zpflags[3], the zp bit 0x04 of outflags and enables Edit_zp.
  out.Check_zp3->click();
  EXPECT_EQ(out.outflags, 0x04u);
  EXPECT_TRUE(out.Edit_zp->isEnabled());
  EXPECT_EQ(out.zpflags, (std::array<std::int32_t, 7>{0, 0, 0, 1, 0, 0, 0}));
  out.CheckBox_BEzp->click();
  // With BEzp still ticked, unticking zp3 keeps bit 0x04 and Edit_zp on; only the last zp box
  // unticked clears them.
  out.Check_zp3->click();
  EXPECT_EQ(out.outflags, 0x04u);
  EXPECT_TRUE(out.Edit_zp->isEnabled());
  out.CheckBox_BEzp->click();
  EXPECT_EQ(out.outflags, 0u);
  EXPECT_FALSE(out.Edit_zp->isEnabled());

  // Ticking the first rp box sets 0x08 and enables the axial fields, but the Pz box acts on them
  // last, and unticking it disables them.
  out.Check_rp1->click();
  out.CheckBox_RPz->click();
  out.CheckBox_RPz->click();
  EXPECT_FALSE(m.inputs().Edit_z0->isEnabled());
  EXPECT_FALSE(m.inputs().Edit_zx->isEnabled());
  EXPECT_TRUE(out.Edit_rp->isEnabled());
  EXPECT_EQ(out.outflags, 0x08u);
}

TEST_F(PageBehaviour, WGroupStateFollowsItsBoxesUnderRandomClicks) {
  TFormHeadquarter& m = w();
  OutputsPage& out = m.outputs();
  // A fixed seed makes the 400 clicks the same on every run.
  std::mt19937 rng(3);
  // Which of Pz and the (rp,z) group acted last on the axial fields, and how.
  bool axialEnabled = true;
  for (int i = 0; i < 400; ++i) {
    // Values 0 to 6 pick a zp box, 7 to 13 an rp box, 14 the Pz box.
    const int which = std::uniform_int_distribution<int>(0, 14)(rng);
    if (which == 14) {
      out.CheckBox_RPz->click();
      axialEnabled = out.CheckBox_RPz->isChecked();
    } else {
      const bool rp = which >= 7;
      const int element = which % 7;
      auto& boxes = rp ? out.rpBoxes : out.zpBoxes;
      bool othersTicked = false;
      for (int j = 0; j < 7; ++j) othersTicked = othersTicked || (j != element && boxes[j]->isChecked());
      boxes[element]->click();
      // An rp box sets the axial fields only when no other rp box is ticked, that is on the first
      // tick or the last untick of the group.
      if (rp && !othersTicked) axialEnabled = boxes[element]->isChecked();
    }
    bool anyZp = false, anyRp = false;
    for (int j = 0; j < 7; ++j) {
      ASSERT_EQ(out.zpflags[j], out.zpBoxes[j]->isChecked() ? 1 : 0);
      ASSERT_EQ(out.rpflags[j], out.rpBoxes[j]->isChecked() ? 1 : 0);
      anyZp = anyZp || out.zpflags[j];
      anyRp = anyRp || out.rpflags[j];
    }
    // After every click, each flag matches its box, bits 0x04 and 0x08 and the two edits follow
    // "any box of the group ticked", and 0x80 follows Pz.
    ASSERT_EQ((out.outflags & 0x04) != 0, anyZp);
    ASSERT_EQ(out.Edit_zp->isEnabled(), anyZp);
    ASSERT_EQ((out.outflags & 0x08) != 0, anyRp);
    ASSERT_EQ(out.Edit_rp->isEnabled(), anyRp);
    ASSERT_EQ((out.outflags & 0x80) != 0, out.CheckBox_RPz->isChecked());
    ASSERT_EQ(m.inputs().Edit_z0->isEnabled(), axialEnabled);
    ASSERT_EQ(m.inputs().Edit_zx->isEnabled(), axialEnabled);
  }
}

TEST_F(PageBehaviour, UserAntennaFileChoice) {
  TFormHeadquarter& m = w();
  OutputsPage& out = m.outputs();
  // Ticking Kphi enables the path field and its Browse button.
  out.Check_Kphi->click();
  EXPECT_TRUE(out.Edit_Kphi_Txt->isEnabled());
  EXPECT_TRUE(out.Button_Kphi->isEnabled());
  dialogs.script(std::optional<std::string>((folder / "kphi.txt").string()));
  out.Button_Kphi->click();
  // No answer is scripted for this second dialog, so the path from the first stays.
  out.Button_Kphi->click();  // cancelled: unchanged
  EXPECT_EQ(out.Edit_Kphi_Txt->text().toStdString(), (folder / "kphi.txt").string());
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].kind, Kind::OpenFile);
  EXPECT_EQ(dialogs.shown()[0].file.initialDir, out.Edit_Brow->text().toStdString());
  EXPECT_EQ(dialogs.shown()[0].file.filter, "Text(*.txt)|*.txt|All files (*.*)|*.*");
  EXPECT_TRUE(dialogs.shown()[0].file.mustExist);
  // Unticking empties the path and disables the button.
  out.Check_Kphi->click();
  EXPECT_EQ(out.Edit_Kphi_Txt->text(), "");
  EXPECT_FALSE(out.Button_Kphi->isEnabled());
  out.Check_Kphi->click();
  EXPECT_EQ(out.Edit_Kphi_Txt->text(), "") << "ticking again does not bring the path back";
}

TEST_F(PageBehaviour, BrowseReplacesTheFolderOnlyWhenConfirmed) {
  TFormHeadquarter& m = w();
  OutputsPage& out = m.outputs();
  dialogs.script(std::optional<std::string>("/data/run 1"));
  // The first dialog is answered with "/data/run 1"; the second gets no answer and leaves the
  // folder as it is.
  out.Button1->click();
  EXPECT_EQ(out.Edit_Brow->text(), "/data/run 1");
  out.Button1->click();
  EXPECT_EQ(out.Edit_Brow->text(), "/data/run 1");
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].kind, Kind::Folder);
  // The folder dialog is shown with a caption of one space.
  EXPECT_EQ(dialogs.shown()[0].caption, " ");
  EXPECT_EQ(dialogs.shown()[0].file.initialDir, folder.string()) << "preselects the current directory";
}

}  // namespace
}  // namespace orbek::gui
