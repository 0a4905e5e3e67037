// A user at the real Orbek10 with the real calculation library beside it, for the end-to-end test:
// preloaded into the program (LD_PRELOAD), it works the window with mouse clicks and key strokes
// (QTest events) and answers every box. Three library runs: the "s, t, fa" defaults with every
// output, a density scan of a polynomial profile, and a long scan cancelled after a few points.
// After each of the first two it plots every plot type from the run's files and checks that no box
// came up and that the chart holds the curve. It writes "check <name>=ok" or "FAIL <name>: ..."
// lines into the report (ORBEK_E2E_REPORT); the output folder is ORBEK_E2E_OUT.

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <type_traits>

#include "tests/gui/e2e_actions.h"
#include "tests/gui/preloaded_driver.h"

namespace {

using namespace orbek::testing::e2e;

//! The main window's controls the driver works, found by their object names.
struct Window {
  QWidget* form = nullptr;
  QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
  QLineEdit *Edit_fileout = nullptr, *Edit_Brow = nullptr, *Edit_dno = nullptr, *Edit_nox = nullptr,
            *Edit_a2 = nullptr;
  QCheckBox *Check_Input = nullptr, *CheckBox_RPk = nullptr, *CheckBox_RPr = nullptr, *CheckBox_RPz = nullptr,
            *CheckBox_RnB = nullptr, *CheckBox_BEzp = nullptr, *CheckBox_BErp = nullptr;
  std::vector<QCheckBox*> mapFiles;  // Check_zp1..6, Check_rp1..6
  QPushButton *Button_calculate = nullptr, *BN_Cancel = nullptr, *Button_plot = nullptr;
  QPlainTextEdit *MemoRunning = nullptr, *MemoDebugLog = nullptr;
  QRadioButton *RadioButtonRPk = nullptr, *RadioButtonRPr = nullptr, *RadioButtonRPz = nullptr,
               *RadioButtonBEJrzp = nullptr, *RadioButtonBEJrpz = nullptr, *RadioButton_RnB = nullptr;
  QGroupBox* RadioGroup_RNB = nullptr;
  QComboBox* ComboBox_whichline = nullptr;
  QChartView* Chart1 = nullptr;
};

bool FindControls(QWidget* form, Window& w, std::string& missing) {
  w.form = form;
  ControlFinder find(form);
  find(w.PageControl1, "PageControl1");
  find(w.PageControl2, "PageControl2");
  find(w.Edit_fileout, "Edit_fileout");
  find(w.Edit_Brow, "Edit_Brow");
  find(w.Edit_dno, "Edit_dno");
  find(w.Edit_nox, "Edit_nox");
  find(w.Edit_a2, "Edit_a2");
  find(w.Check_Input, "Check_Input");
  find(w.CheckBox_RPk, "CheckBox_RPk");
  find(w.CheckBox_RPr, "CheckBox_RPr");
  find(w.CheckBox_RPz, "CheckBox_RPz");
  find(w.CheckBox_RnB, "CheckBox_RnB");
  find(w.CheckBox_BEzp, "CheckBox_BEzp");
  find(w.CheckBox_BErp, "CheckBox_BErp");
  for (const char* group : {"zp", "rp"})
    for (int i = 1; i <= 6; ++i) {
      QCheckBox* box = nullptr;
      find(box, std::string("Check_") + group + std::to_string(i));
      w.mapFiles.push_back(box);
    }
  find(w.Button_calculate, "Button_calculate");
  find(w.BN_Cancel, "BN_Cancel");
  find(w.Button_plot, "Button_plot");
  find(w.MemoRunning, "MemoRunning");
  find(w.MemoDebugLog, "MemoDebugLog");
  find(w.RadioButtonRPk, "RadioButtonRPk");
  find(w.RadioButtonRPr, "RadioButtonRPr");
  find(w.RadioButtonRPz, "RadioButtonRPz");
  find(w.RadioButtonBEJrzp, "RadioButtonBEJrzp");
  find(w.RadioButtonBEJrpz, "RadioButtonBEJrpz");
  find(w.RadioButton_RnB, "RadioButton_RnB");
  find(w.RadioGroup_RNB, "RadioGroup_RNB");
  find(w.ComboBox_whichline, "ComboBox_whichline");
  find(w.Chart1, "Chart1");
  return find.Complete(missing);
}

//! A click on the button's own indicator: the button is wider than its caption, and a click beside
//! the caption does nothing.
void ClickRadio(QRadioButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QRect target = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
  QTest::mouseClick(button, Qt::LeftButton, {}, target.center());
  QApplication::processEvents();
}

bool Idle(const Window& w) { return w.Button_calculate->isEnabled() && !w.BN_Cancel->isEnabled(); }

//! Presses "&Calculate", waits for the run's "Timer" box and for the buttons to come back; checks
//! that the run log ends with "all done!" and that no other box came up.
void CalculateAndWait(Window& w, const std::string& run) {
  const std::size_t before = boxes.size();
  Click(w.Button_calculate);
  const bool timer = WaitUntil(
      [&] {
        for (std::size_t i = before; i < boxes.size(); ++i)
          if (boxes[i].rfind("Timer|Calculations took (in seconds):", 0) == 0) return true;
        return false;
      },
      150000);
  Check(run + " ends with its Timer box", timer);
  WaitUntil([&] { return Idle(w); }, 5000);
  Activate(w.form);
  const auto log = Lines(w.MemoRunning);
  Check(run + ": the library's run log ends with all done!",
        log.size() > 10 && log[1] == "DE" && log.back() == "---------" && log[log.size() - 2] == "all done!",
        log.empty() ? "empty" : log[log.size() - 2]);
  Check(run + " shows only its Timer box", boxes.size() == before + 1, std::to_string(boxes.size() - before));
}

//! The density profile and the prefix of the next run, chosen on their pages.
void PrepareRun(Window& w, int profilePage, const char* prefix) {
  ShowTab(w.PageControl1, 0);
  ShowTab(w.PageControl2, profilePage);
  ShowTab(w.PageControl1, 1);
  TypeInto(w.Edit_fileout, prefix);
}

//! Rows and fields of a result file.
void CheckFile(const std::string& name, std::size_t rows, std::size_t width) {
  std::string problem;
  const auto r = Rows(out / name, problem);
  Check(name + ": " + std::to_string(rows) + " rows of " + std::to_string(width),
        problem.empty() && r.size() == rows && AllRows(r, 0, width),
        problem + " rows=" + std::to_string(r.size()) + (r.empty() ? "" : " width=" + std::to_string(r.back().size())));
}

//! On the plot selection page: the plot file, the choices, "&Plot"; no box, the plots page shown and
//! a curve of `points` points (0: any number but none).
void PlotAndCheck(Window& w, const std::string& name, QRadioButton* file, std::size_t points,
                  const std::function<void()>& choose = {}) {
  ShowTab(w.PageControl1, 3);
  ClickRadio(file);  // the focus enters the page: the scan lists are filled
  Check("plot file " + name + " chosen", file->isChecked());
  if (choose) choose();
  const std::size_t before = boxes.size();
  Click(w.Button_plot);
  QApplication::processEvents();
  Check("plot " + name + " without a box", boxes.size() == before,
        boxes.size() > before ? boxes.back() : std::string());
  Check("plot " + name + " shown", w.PageControl1->currentIndex() == 4);
  const QList<QAbstractSeries*> series = w.Chart1->chart()->series();
  const auto* curve = series.empty() ? nullptr : qobject_cast<QLineSeries*>(series.front());
  const std::size_t count = curve ? static_cast<std::size_t>(curve->count()) : 0;
  Check("plot " + name + " has its curve", points ? count == points : count > 0, std::to_string(count) + " points");
  w.form->grab().save(QString::fromStdString((out / ("plot-" + name + ".png")).string()));
}

void Drive(Window& w) {
  // 1. The "s, t, fa" defaults with every output the plots read.
  PrepareRun(w, 1, "stfa");
  TypeInto(w.Edit_Brow, out.string());
  for (QCheckBox* box : {w.CheckBox_RPk, w.CheckBox_RPr, w.CheckBox_RPz, w.CheckBox_RnB, w.CheckBox_BEzp, w.CheckBox_BErp})
    SetTicked(box, true);
  for (QCheckBox* box : w.mapFiles) SetTicked(box, true);
  SetTicked(w.Check_Input, false);
  CalculateAndWait(w, "s, t, fa run");
  const int N = 49, nk = 23, nz = 126;
  CheckFile("stfaS-Pk.csv", nk + 2, 4);
  CheckFile("stfaPr.csv", N + 3, 2);
  CheckFile("stfaPz.csv", nz + 3, 2);
  CheckFile("stfaRnB.csv", 2, 2);
  for (const char* group : {"(r,zp).csv", "(rp,z).csv"}) {
    const std::size_t rows = std::string(group) == "(r,zp).csv" ? N + 2 : nz + 2;
    CheckFile(std::string("stfaW") + group, rows, 28);
    for (const char* mag : {"MagB", "MagE", "MagJ"}) CheckFile(std::string("stfa") + mag + group, rows, 5);
    for (const char* full : {"FullB", "FullE", "FullJ"}) CheckFile(std::string("stfa") + full + group, rows, 13);
  }
  std::string problem;
  const auto spk = Rows(out / "stfaS-Pk.csv", problem);
  Check("S-Pk row 0 is no, Bo, R, Rant", !spk.empty() && spk[0][0] == "1000000000000" && spk[0][1] == "200" &&
                                             Num(spk[0][2]) > 0 && Num(spk[0][3]) > 0);
  PlotAndCheck(w, "stfa-spectrum", w.RadioButtonRPk, nk);  // trunc((50 - 5)/2) + 1 rows, the kmx row left out
  PlotAndCheck(w, "stfa-radial-power", w.RadioButtonRPr, N + 1);
  PlotAndCheck(w, "stfa-axial-power", w.RadioButtonRPz, nz + 1);
  PlotAndCheck(w, "stfa-wave-field-r", w.RadioButtonBEJrzp, N + 1);
  PlotAndCheck(w, "stfa-wave-field-z", w.RadioButtonBEJrpz, nz + 1);
  PlotAndCheck(w, "stfa-loading-resistance", w.RadioButton_RnB, 1, [&] {
    ClickRadio(w.RadioGroup_RNB->findChildren<QRadioButton*>().at(1));
  });

  // 2. A density scan of a polynomial profile, n/no = 1 - 200 r^2 (half the axis density at the edge).
  ShowTab(w.PageControl1, 0);
  // Typed as digits: the step's field checks its text at every key.
  TypeInto(w.Edit_dno, "500000000000");
  TypeInto(w.Edit_nox, "2000000000000");
  ShowTab(w.PageControl2, 2);
  TypeInto(w.Edit_a2, "-200");
  PrepareRun(w, 2, "poly");
  for (QCheckBox* box : {w.CheckBox_BEzp, w.CheckBox_BErp}) SetTicked(box, false);
  for (QCheckBox* box : w.mapFiles) SetTicked(box, false);
  CalculateAndWait(w, "polynomial scan");
  const std::size_t densities = 3;  // 1e12, 1.5e12, 2e12
  CheckFile("polyS-Pk.csv", nk + 3, 1 + densities);
  CheckFile("polyPr.csv", N + 3, 1 + densities);
  CheckFile("polyPz.csv", nz + 3, 1 + densities);
  CheckFile("polyRnB.csv", 1 + densities, 2);
  Check("no field map unasked", !fs::exists(out / "polyW(r,zp).csv") && !fs::exists(out / "polyS.prn"));
  PlotAndCheck(w, "poly-spectrum-line-2", w.RadioButtonRPk, nk, [&] {
    w.ComboBox_whichline->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.ComboBox_whichline, Qt::Key_Down);
    Check("the second line chosen", w.ComboBox_whichline->currentIndex() == 1);
  });
  PlotAndCheck(w, "poly-radial-power", w.RadioButtonRPr, N + 1);
  PlotAndCheck(w, "poly-axial-power", w.RadioButtonRPz, nz + 1);
  PlotAndCheck(w, "poly-loading-resistance", w.RadioButton_RnB, densities, [&] {
    ClickRadio(w.RadioGroup_RNB->findChildren<QRadioButton*>().at(1));
  });

  // 3. A long density scan, cancelled after a few points of the spectrum scan: nothing of it is
  // written as a result.
  ShowTab(w.PageControl1, 0);
  TypeInto(w.Edit_dno, "10000000000");
  TypeInto(w.Edit_nox, "5000000000000");
  PrepareRun(w, 2, "cancel");
  SetTicked(w.CheckBox_RPz, false);
  SetTicked(w.CheckBox_RnB, false);
  const int pointsBefore = CountPrefix(Lines(w.MemoDebugLog), "no = ");
  const std::size_t before = boxes.size();
  Click(w.Button_calculate);
  Check("library scan under way",
        WaitUntil([&] { return CountPrefix(Lines(w.MemoDebugLog), "no = ") >= pointsBefore + 3; }, 120000));
  Click(w.BN_Cancel);
  Check("cancelled scan ends with its box",
        WaitUntil(
            [&] {
              return boxes.size() > before && boxes.back().rfind("Timer|The calculation was cancelled after ", 0) == 0;
            },
            60000));
  WaitUntil([&] { return Idle(w); }, 5000);
  const int points = CountPrefix(Lines(w.MemoDebugLog), "no = ") - pointsBefore;
  Check("stopped early", points < 400, std::to_string(points) + " points");
  const auto log = Lines(w.MemoRunning);
  Check("cancelled run ends cleanly", log.size() > 2 && log[log.size() - 2] == "all done!" && Idle(w));
  bool nothingWritten = true;
  for (const auto& entry : fs::directory_iterator(out)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("cancel", 0) == 0 || name.find(".writing") != std::string::npos) nothingWritten = false;
  }
  Check("nothing written as a result after the cancel", nothingWritten);
  Check("the earlier runs' files stay", Rows(out / "polyPr.csv", problem).size() == N + 3);
}

void Start() { StartDriver(FindControls, Drive, 0); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
