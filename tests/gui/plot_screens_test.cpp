// End to end on a virtual X display: a density scan of the built-in engine writes every result file
// the plot page reads, and the real window then draws each plot. Each chart is saved as a picture
// (the folder given by ORBEK_PLOT_PICTURES, kept by the build as an artefact) and must show its
// curve: enough pixels of the series colour inside the plot area.
//
// The calculation is started directly, not through "&Calculate": the test is about the plots of
// the files a real run leaves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QChart>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

#include "core/run/outflags.h"
#include "gui/orbek_windows.h"
#include "platform/chart_view.h"
#include "platform/exception_boundary.h"
#include "platform/focus_tracker.h"
#include "platform/gui_queue.h"
#include "platform/scripted_dialogs.h"
#include "tests/gui/chart_labels.h"
#include "tests/support/uniform_run_args.h"

namespace orbek::gui {
namespace {

std::filesystem::path PictureFolder() {
  const char* folder = std::getenv("ORBEK_PLOT_PICTURES");
  return folder && *folder ? folder : std::filesystem::temp_directory_path() / "orbek-plot-pictures";
}

// Pixels of the series colour (red, antialiased) inside the chart's plot area.
int CurvePixels(const QImage& picture, const QRectF& area) {
  int n = 0;
  for (int y = static_cast<int>(area.top()); y <= static_cast<int>(area.bottom()); ++y)
    for (int x = static_cast<int>(area.left()); x <= static_cast<int>(area.right()); ++x) {
      if (!picture.rect().contains(x, y)) continue;
      const QColor c = picture.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 110 && c.blue() < 110) ++n;
    }
  return n;
}

class PlotScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    previous_ = std::filesystem::current_path();
    run_ = std::filesystem::temp_directory_path() / ("orbek plot screens " + std::to_string(::getpid()));
    std::filesystem::create_directories(run_);
    std::filesystem::current_path(run_);
    // A density scan 1e12, 1.5e12, 2e12 at 200 G with every file the plots read.
    orbek::testing::UniformRunArgs args;
    args.fileout = "scan-";
    args.dno = 5e11L;
    args.nox = 2e12L;
    args.outflags = run::RPk | run::Skj | run::RPr | run::RPz | run::RnB | run::BEzp | run::BErp;
    args.zpflags[0] = args.rpflags[0] = 1;
    errflags_ = orbek::testing::RunUniform(args);
    std::filesystem::remove_all(PictureFolder());
    std::filesystem::create_directories(PictureFolder());
  }
  static void TearDownTestSuite() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(run_);
  }

  void SetUp() override {
    ASSERT_EQ(errflags_, 0u);
    platform::SetExceptionDisplay(&dialogs_);
    windows_ = std::make_unique<OrbekWindows>(dialogs_);
    TFormHeadquarter& m = w();
    InputsPage& in = m.inputs();
    m.show();
    QApplication::setActiveWindow(&m);
    Settle();
    m.focus().silently([&] { in.PageControl2->setCurrentWidget(in.TabSheet_uniform); });
    m.outputs().Edit_fileout->setText("scan-");
    in.Edit_dno->setText("5e11");
    in.Edit_nox->setText("2e12");
  }
  void TearDown() override {
    windows_.reset();
    platform::SetExceptionDisplay(nullptr);
  }

  TFormHeadquarter& w() { return windows_->main; }
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  // The user picks the plot on page 3 (the lists are refilled as the focus enters the page), sets
  // the choices and presses "&Plot"; the chart is then saved and checked.
  void PlotAndCheck(const char* name, QRadioButton* button, const std::function<void()>& choose = {},
                    int curvePixels = 100) {
    SCOPED_TRACE(name);
    TFormHeadquarter& m = w();
    PlotsPage& plots = m.plots();
    m.focus().silently([&] { m.PageControl1->setCurrentIndex(3); });
    button->setFocus(Qt::MouseFocusReason);
    Settle();
    button->click();
    if (choose) choose();
    m.plotSelection().Button_plot->click();
    Settle();
    EXPECT_TRUE(dialogs_.messages().empty()) << dialogs_.messages().front().text;
    EXPECT_EQ(m.PageControl1->currentIndex(), 4);
    const QImage chart = plots.Chart1->grab().toImage();
    EXPECT_TRUE(chart.save(QString::fromStdString((PictureFolder() / (std::string(name) + ".png")).string())));
    EXPECT_TRUE(m.grab().save(QString::fromStdString((PictureFolder() / (std::string(name) + "-window.png")).string())));
    const QRectF area = plots.Chart1->mapFromScene(plots.Chart1->chart()->plotArea()).boundingRect();
    EXPECT_GT(area.width(), 300);
    EXPECT_GT(area.height(), 150);
    EXPECT_GT(CurvePixels(chart, area), curvePixels) << "the plot area shows no curve";
    EXPECT_EQ(testing::ChartLabelProblem(*plots.Chart1), "") << "on the X display's fonts";
  }

  platform::ScriptedDialogs dialogs_{platform::Answer::Yes};
  std::unique_ptr<OrbekWindows> windows_;
  static inline std::filesystem::path previous_, run_;
  static inline unsigned errflags_ = 0;
};

TEST_F(PlotScreens, EveryPlotOfADensityScanShowsItsCurve) {
  TFormHeadquarter& m = w();
  PlotSelectionPage& sel = m.plotSelection();
  PlotsPage& plots = m.plots();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  PlotAndCheck("spectrum", sel.RadioButtonRPk, [&] { sel.ComboBox_whichline->setItemIndex(1); });
  EXPECT_EQ(plots.Chart1->model().series[0].points.size(), 23u);
  PlotAndCheck("radial-power", sel.RadioButtonRPr, [&] { sel.ComboBox_whichline->setItemIndex(2); });
  PlotAndCheck("axial-power", sel.RadioButtonRPz);
  EXPECT_EQ(plots.Chart1->model().series[0].points.size(), 127u);
  PlotAndCheck("wave-field-r-Br-real", sel.RadioButtonBEJrzp);
  PlotAndCheck("wave-field-z-Bz-magnitude", sel.RadioButtonBEJrpz, [&] {
    sel.ComboBox_component->setItemIndex(2);
    sel.ComboBox_type->setItemIndex(2);
  });
  PlotAndCheck("wave-field-z-Ephi-phase", sel.RadioButtonBEJrpz, [&] {
    sel.ComboBox_field->setItemIndex(1);
    sel.ComboBox_component->setItemIndex(1);
    sel.ComboBox_type->setItemIndex(3);
  });
  PlotAndCheck("wave-field-r-total-E", sel.RadioButtonBEJrzp, [&] { sel.Check_Magn->click(); });
  PlotAndCheck("loading-resistance", sel.RadioButton_RnB, [&] {
    sel.RadioGroup_RNB->button(1)->click();
    sel.ComboBox_RB->setItemIndex(0);
  });
  EXPECT_EQ(plots.Chart1->model().series[0].points.size(), 3u);
}

// A run without a scan leaves one loading resistance: either plot of it shows that point as a
// marker (a line of one point would draw nothing).
TEST_F(PlotScreens, TheLoadingResistanceOfOnePointShowsThatPoint) {
  orbek::testing::UniformRunArgs args;
  args.fileout = "single-";
  args.outflags = run::RnB;
  ASSERT_EQ(orbek::testing::RunUniform(args), 0u);
  TFormHeadquarter& m = w();
  PlotSelectionPage& sel = m.plotSelection();
  PlotsPage& plots = m.plots();
  m.outputs().Edit_fileout->setText("single-");
  m.inputs().Edit_dno->setText("0");
  m.inputs().Edit_nox->setText("1e12");
  for (const int choice : {0, 1}) {
    PlotAndCheck(choice == 0 ? "loading-resistance-of-one-density" : "loading-resistance-of-one-field",
                 sel.RadioButton_RnB, [&] { sel.RadioGroup_RNB->button(choice)->click(); }, 20);
    EXPECT_EQ(plots.Chart1->model().series[0].points.size(), 1u);
  }
}

}  // namespace
}  // namespace orbek::gui

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  orbek::platform::GuiQueue::install();
  return RUN_ALL_TESTS();
}
