// The plot pages of the real window on the offscreen platform: the lists refilled when the focus
// enters the Plot Selection page, the enabling by plot type, and "&Plot" drawing a result file of
// the current directory into the chart.

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "core/run/outflags.h"
#include "platform/chart_view.h"
#include "tests/gui/chart_labels.h"
#include "tests/gui/plot_fixture_files.h"
#include "tests/support/uniform_run_args.h"
#include "window_fixture.h"

namespace orbek::gui {
namespace {

using testing::WindowFixture;
using PlotPage = WindowFixture;

std::vector<std::string> Items(const platform::ComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}

TEST_F(PlotPage, EnteringThePageListsTheScanPoints) {
  TFormHeadquarter& m = w();
  PlotSelectionPage& sel = m.plotSelection();
  type(m.inputs().Edit_dno, "1e12");
  type(m.inputs().Edit_nox, "2e12");
  type(m.inputs().Edit_Bo0, "100");
  type(m.inputs().Edit_dBo, "100");
  type(m.inputs().Edit_Box, "200");
  showPage(3);
  focusOn(sel.RadioButtonRPk);
  const std::vector<std::string> pairs = {"Bo = 100 no = 1000000000000", "Bo = 100 no = 2000000000000",
                                          "Bo = 200 no = 1000000000000", "Bo = 200 no = 2000000000000"};
  EXPECT_EQ(Items(sel.ComboBox_whichline), pairs);
  EXPECT_EQ(sel.ComboBox_whichline->itemIndex(), 0);
  EXPECT_EQ(Items(sel.ComboBox_Rn), (std::vector<std::string>{"no = 1000000000000", "no = 2000000000000"}));
  EXPECT_EQ(Items(sel.ComboBox_RB), (std::vector<std::string>{"Bo = 100", "Bo = 200"}));
  const std::vector<ScanPair> want = {{100, 1e12}, {100, 2e12}, {200, 1e12}, {200, 2e12}};
  EXPECT_EQ(sel.ScanPairs, want);
  // Every item shows whole, in the box and in its list.
  QApplication::processEvents();
  for (const platform::ComboBox* box : {sel.ComboBox_whichline, sel.ComboBox_Rn, sel.ComboBox_RB})
    for (const std::string& item : Items(box)) {
      SCOPED_TRACE(item);
      const int text = box->fontMetrics().horizontalAdvance(QString::fromStdString(item));
      EXPECT_GE(box->lineEdit()->width(), text);
      EXPECT_GE(box->view()->sizeHintForColumn(0), text);
      EXPECT_EQ(box->view()->textElideMode(), Qt::ElideNone);
    }

  // Single values keep the pairs; a scan that cannot end empties the lists with a message.
  focusOn(m.inputs().Edit_dBo);
  type(m.inputs().Edit_dBo, "0");
  focusOn(sel.RadioButtonRPr);
  EXPECT_EQ(Items(sel.ComboBox_whichline), (std::vector<std::string>{"no = 1000000000000", "no = 2000000000000"}));
  EXPECT_EQ(sel.ScanPairs, want);
  focusOn(m.inputs().Edit_dno);
  type(m.inputs().Edit_dno, "1e-9");
  dialogs.clear();
  focusOn(sel.RadioButtonRPz);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].caption, "Invalid Input");
  EXPECT_EQ(sel.ComboBox_whichline->count(), 0);
  EXPECT_EQ(sel.ComboBox_Rn->count(), 0);
  EXPECT_TRUE(sel.ScanPairs.empty());
}

TEST_F(PlotPage, PlotTypeEnablesItsChoices) {
  TFormHeadquarter& m = w();
  PlotSelectionPage& sel = m.plotSelection();
  showPage(3);
  auto state = [&sel] {
    return std::vector<bool>{sel.ComboBox_whichline->isEnabled(), sel.ComboBox_field->isEnabled(),
                             sel.Check_Magn->isEnabled(),         sel.ComboBox_component->isEnabled(),
                             sel.ComboBox_type->isEnabled(),      sel.RadioGroup_RNB->isEnabled(),
                             sel.ComboBox_Rn->isEnabled(),        sel.ComboBox_RB->isEnabled()};
  };
  // A click: the focus first, then the selection.
  auto click = [this](QRadioButton* r) {
    focusOn(r);
    r->click();
  };
  click(sel.RadioButton_RnB);
  EXPECT_EQ(state(), (std::vector<bool>{false, false, false, false, false, true, true, true}));
  sel.RadioGroup_RNB->button(1)->click();
  EXPECT_EQ(state(), (std::vector<bool>{false, false, false, false, false, true, false, true}));
  click(sel.RadioButtonBEJrpz);
  EXPECT_EQ(state(), (std::vector<bool>{false, true, true, true, true, false, false, false}));
  sel.Check_Magn->click();
  EXPECT_EQ(state(), (std::vector<bool>{false, true, true, false, false, false, false, false}));
  // Entering a W button enables the component and type again while the box stays ticked.
  click(sel.RadioButtonBEJrzp);
  EXPECT_TRUE(sel.Check_Magn->isChecked());
  EXPECT_EQ(state(), (std::vector<bool>{false, true, true, true, true, false, false, false}));
  click(sel.RadioButtonRPk);
  EXPECT_EQ(state(), (std::vector<bool>{true, false, false, false, false, false, false, false}));
}

TEST_F(PlotPage, PlotDrawsTheFileIntoTheChart) {
  TFormHeadquarter& m = w();
  PlotSelectionPage& sel = m.plotSelection();
  PlotsPage& plots = m.plots();
  type(m.outputs().Edit_fileout, "run1-");
  type(m.inputs().Edit_N, "2");
  std::vector<std::vector<long double>> rows = {{1e12, 200}, {3, 0.5}, {0, 0}, {0.025L, 4}, {0.05L, 1}};
  std::ofstream("run1-Pr.csv", std::ios::binary) << testing::Csv(rows);
  showPage(3);
  focusOn(sel.RadioButtonRPr);
  sel.RadioButtonRPr->click();
  sel.Button_plot->click();
  const platform::ChartModel& chart = plots.Chart1->model();
  EXPECT_EQ(m.PageControl1->currentIndex(), 4);
  EXPECT_EQ(chart.title, std::vector<std::string>{"Pr, R = 0.5 (Ohm)"});
  EXPECT_EQ(chart.series[0].points.size(), 3u);
  EXPECT_EQ(plots.Series1->count(), 3);
  EXPECT_TRUE(plots.Series1->isVisible());
  EXPECT_FALSE(plots.Series2->isVisible());
  EXPECT_EQ(plots.Chart1->chart()->title(), "Pr, R = 0.5 (Ohm)");
  EXPECT_TRUE(dialogs.messages().empty());

  // A prefix without files: the message, page 1, and the chart as it was.
  type(m.outputs().Edit_fileout, "other-");
  showPage(3);
  sel.Button_plot->click();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "Can not open requested output file.");
  EXPECT_EQ(dialogs.messages()[0].caption, "File IO Error");
  EXPECT_EQ(m.PageControl1->currentIndex(), 1);
  EXPECT_EQ(plots.Chart1->model().series[0].points.size(), 3u);
  EXPECT_EQ(plots.Series1->count(), 3);
}

// With scan settings in the window, a single point's S-Pk file is reported as Pr's is, instead of
// its S column drawn as "Pk" under a title with Sk for R.
TEST_F(PlotPage, SpectrumOfOnePointUnderScanSettingsIsReported) {
  TFormHeadquarter& m = w();
  PlotSelectionPage& sel = m.plotSelection();
  std::vector<std::vector<long double>> rows = {{200, 1e12, 1.5, 2.25}};
  for (int j = 0; j <= 23; ++j) rows.push_back({5 + 2.0L * j, 0.5L * j, 10.0L + j, 20.0L + j});
  std::ofstream("S-Pk.csv", std::ios::binary) << testing::Csv(rows);
  type(m.inputs().Edit_dno, "1e12");
  type(m.inputs().Edit_nox, "3e12");
  showPage(3);
  focusOn(sel.RadioButtonRPk);
  sel.RadioButtonRPk->click();
  sel.Button_plot->click();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text.substr(0, dialogs.messages()[0].text.find("\nHint")),
            "The requested output file does not match the plot settings.\nValue 3 of line 1 is 1.5 where the scan of "
            "the settings has the point 2000000000000.");
  EXPECT_EQ(dialogs.messages()[0].caption, "File IO Error");
  EXPECT_EQ(m.PageControl1->currentIndex(), 1);
  EXPECT_TRUE(m.plots().Chart1->model().series[0].points.empty());
}

// The files of a run of the built-in engine at the window's start values, every plot type drawn in
// the window at its own size: the labels of both axes are whole and stand at round values. With
// the spectrum's increment, a tenth of its largest k, they stood at 0, 4.9, 9.8, ... 49 and were cut
// to "1...", "2...".
TEST_F(PlotPage, AxisLabelsAreWholeAtRoundValues) {
  TFormHeadquarter& m = w();
  PlotSelectionPage& sel = m.plotSelection();
  orbek::testing::UniformRunArgs run;
  run.fileout = "start-";
  run.outflags = run::RPk | run::Skj | run::RPr | run::RPz | run::RnB | run::BEzp |
                 run::BErp;
  run.zpflags[0] = run.rpflags[0] = 1;
  ASSERT_EQ(orbek::testing::RunUniform(run), 0u);
  type(m.outputs().Edit_fileout, "start-");
  m.focus().silently([&] { m.inputs().PageControl2->setCurrentIndex(0); });
  struct Case {
    const char* name;
    QRadioButton* button;
    std::function<void()> choose;
  };
  const Case cases[] = {
      {"spectrum", sel.RadioButtonRPk, {}},
      {"radial power", sel.RadioButtonRPr, {}},
      {"axial power", sel.RadioButtonRPz, {}},
      {"wave field along r", sel.RadioButtonBEJrzp, {}},
      {"phase along z", sel.RadioButtonBEJrpz, [&] { sel.ComboBox_type->setItemIndex(3); }},
      {"total magnitude along r", sel.RadioButtonBEJrzp, [&] { sel.Check_Magn->click(); }},
      {"loading resistance", sel.RadioButton_RnB, [&] { sel.RadioGroup_RNB->button(0)->click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    showPage(3);
    focusOn(c.button);
    c.button->click();
    if (c.choose) c.choose();
    sel.Button_plot->click();
    QApplication::processEvents();
    ASSERT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text;
    ASSERT_EQ(m.PageControl1->currentIndex(), 4);
    EXPECT_EQ(testing::ChartLabelProblem(*m.plots().Chart1), "");
  }
  // The spectrum's k axis as the report found it: 0 to 49 with an increment of 4.9.
  showPage(3);
  focusOn(sel.RadioButtonRPk);
  sel.RadioButtonRPk->click();
  sel.Button_plot->click();
  QApplication::processEvents();
  QStringList k = m.plots().Chart1->bottomAxis()->categoriesLabels();
  for (QString& label : k) label.remove(QChar(0x200B));
  EXPECT_EQ(k, (QStringList{"0", "5", "10", "15", "20", "25", "30", "35", "40", "45"}));
}

}  // namespace
}  // namespace orbek::gui
