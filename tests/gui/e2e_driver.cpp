// A user at the real Orbek10, for the end-to-end test: preloaded into the program (LD_PRELOAD), it
// waits for the main window and works it with mouse clicks and key strokes (QTest events): it
// chooses an output folder and a prefix, ticks outputs, presses "&Calculate" and answers every
// box that comes up. Four runs: the defaults of a uniform density, a density scan cancelled halfway,
// a run of the calculation library beside the program, and a run during which the window is closed.
// It checks the result files and writes "check <name>=ok" or "FAIL <name>: ..." lines and the boxes
// it saw into the report (ORBEK_E2E_REPORT); the output folder is ORBEK_E2E_OUT.

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/run/errors.h"
#include "platform/export_names.h"
#include "tests/gui/e2e_actions.h"
#include "tests/gui/preloaded_driver.h"

namespace {

using namespace orbek::testing::e2e;

//! The main window's controls the driver works, found by their object names.
struct Window {
  QWidget* form = nullptr;
  QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
  QLineEdit *Edit_fileout = nullptr, *Edit_Brow = nullptr, *Edit_dno = nullptr, *Edit_nox = nullptr,
            *Edit_kmx = nullptr;
  QCheckBox *Check_Input = nullptr, *CheckBox_RPk = nullptr, *CheckBox_RPr = nullptr, *CheckBox_RPz = nullptr,
            *CheckBox_BEzp = nullptr, *Check_zp1 = nullptr;
  QPushButton *Button_calculate = nullptr, *BN_Cancel = nullptr;
  QPlainTextEdit *MemoRunning = nullptr, *MemoDebugLog = nullptr;
};

//! Every control of the window, or false with the name of the first one that is missing.
bool FindControls(QWidget* form, Window& w, std::string& missing) {
  w.form = form;
  ControlFinder find(form);
  find(w.PageControl1, "PageControl1");
  find(w.PageControl2, "PageControl2");
  find(w.Edit_fileout, "Edit_fileout");
  find(w.Edit_Brow, "Edit_Brow");
  find(w.Edit_dno, "Edit_dno");
  find(w.Edit_nox, "Edit_nox");
  find(w.Edit_kmx, "Edit_kmx");
  find(w.Check_Input, "Check_Input");
  find(w.CheckBox_RPk, "CheckBox_RPk");
  find(w.CheckBox_RPr, "CheckBox_RPr");
  find(w.CheckBox_RPz, "CheckBox_RPz");
  find(w.CheckBox_BEzp, "CheckBox_BEzp");
  find(w.Check_zp1, "Check_zp1");
  find(w.Button_calculate, "Button_calculate");
  find(w.BN_Cancel, "BN_Cancel");
  find(w.MemoRunning, "MemoRunning");
  find(w.MemoDebugLog, "MemoDebugLog");
  return find.Complete(missing);
}

bool Idle(const Window& w) { return w.Button_calculate->isEnabled() && !w.BN_Cancel->isEnabled(); }

//! The box at the end of a run, whose text begins with `start` ("Timer" is its caption).
bool WaitForTimer(std::size_t boxesBefore, int timeoutMs, const std::string& start) {
  return WaitUntil(
      [&] {
        for (std::size_t i = boxesBefore; i < boxes.size(); ++i)
          if (boxes[i].rfind("Timer|" + start, 0) == 0) return true;
        return false;
      },
      timeoutMs);
}

void CheckUniformFiles() {
  const int N = 49, nk = 23, nz = 126;  // the window's defaults: N, (50 - 5)/2 rounded up, 1.26 m by 0.01 m
  std::string problem;
  const auto spk = Rows(out / "run1S-Pk.csv", problem);
  Check("S-Pk rows", problem.empty() && spk.size() == 1 + nk + 1 && AllRows(spk, 0, 4),
        problem + " rows=" + std::to_string(spk.size()));
  Check("S-Pk first row is Bo, no, R, Rant",
        !spk.empty() && spk[0][0] == "200" && spk[0][1] == "1000000000000" && Num(spk[0][2]) > 0 && Num(spk[0][3]) > 0);
  Check("S-Pk k grid", spk.size() > 3 && Num(spk[1][0]) == 5 && Num(spk[2][0]) == 7 && Num(spk[3][0]) == 9);

  problem.clear();
  const auto pr = Rows(out / "run1Pr.csv", problem);
  Check("Pr rows", problem.empty() && pr.size() == 2 + N + 1 && AllRows(pr, 0, 2), problem);
  Check("Pr heads no, Bo / Tea, R", pr.size() > 2 && pr[0][0] == "1000000000000" && pr[0][1] == "200" &&
                                        pr[1][0] == "3");
  Check("R is one value in S-Pk and Pr", pr.size() > 2 && !spk.empty() && pr[1][1] == spk[0][2],
        pr.size() > 2 && !spk.empty() ? pr[1][1] + " vs " + spk[0][2] : "");
  // The radial grid a/(N+1), 2a/(N+1), ..., a.
  Check("Pr radii up to a", pr.size() == 2 + N + 1 && std::fabs(Num(pr[2][0]) - 0.001) < 1e-15 &&
                                std::fabs(Num(pr.back()[0]) - 0.05) < 1e-15);

  problem.clear();
  const auto pz = Rows(out / "run1Pz.csv", problem);
  Check("Pz rows", problem.empty() && pz.size() == 2 + nz + 1 && AllRows(pz, 0, 2), problem);
  Check("Pz axial line", pz.size() == 2 + nz + 1 && std::fabs(Num(pz[2][0]) + 0.63) < 1e-12 &&
                             std::fabs(Num(pz.back()[0]) - 0.63) < 1e-9);

  problem.clear();
  const auto W = Rows(out / "run1W(r,zp).csv", problem);
  Check("W title and rows", problem.empty() && W.size() == 1 + N + 1 && AllRows(W, 0, 82) && W[0][0] == "r" &&
                                W[0][1] == "real(BrH)" && W[0][81] == "|Jz|",
        problem);

  problem.clear();
  const auto mag = Rows(out / "run1MagB(r,zp).csv", problem);
  Check("MagB title and rows", problem.empty() && mag.size() == 1 + N + 1 && AllRows(mag, 0, 5) &&
                                   mag[0] == std::vector<std::string>{"r", "|B|", "|Br|", "|Bphi|", "|Bz|"},
        problem);
  bool total = mag.size() > 1;
  for (std::size_t i = 1; i < mag.size() && total; ++i) {
    const double B = Num(mag[i][1]), Br = Num(mag[i][2]), Bphi = Num(mag[i][3]), Bz = Num(mag[i][4]);
    total = std::fabs(B - std::sqrt(Bz * Bz + Bphi * Bphi + Br * Br)) <= 1e-12 * B;
  }
  Check("MagB total from its components", total);
  Check("inputs file saved with the run", Read(out / "run1Input.csv").rfind("filename,a,b,c,no0,", 0) == 0);
  for (const char* name : {"run1RnB.csv", "run1W(rp,z).csv", "run1FullB(r,zp).csv"})
    Check(std::string("no file unasked: ") + name, !fs::exists(out / name));
}

//! The density profile and the prefix of the next run, chosen on their pages.
void PrepareRun(Window& w, int profilePage, const char* prefix) {
  ShowTab(w.PageControl1, 0);
  ShowTab(w.PageControl2, profilePage);
  ShowTab(w.PageControl1, 1);
  TypeInto(w.Edit_fileout, prefix);
}

//! Presses "&Calculate"; returns the number of boxes seen before.
std::size_t StartRun(Window& w) {
  const std::size_t before = boxes.size();
  Click(w.Button_calculate);
  return before;
}

//! Waits for the run's "Timer" box, whose text begins with `start`, and for the buttons to come back.
void FinishRun(Window& w, std::size_t before, const std::string& run,
               const std::string& start = "Calculations took (in seconds):") {
  Check(run + " ends with its Timer box", WaitForTimer(before, 60000, start));
  WaitUntil([&] { return Idle(w); }, 5000);
  Activate(w.form);
}

//! No file of the run with this prefix in the output folder (also no empty one), and no temporary
//! of a result file.
bool NoFileOf(const std::string& prefix) {
  for (const auto& entry : fs::directory_iterator(out)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 || name.find(".writing") != std::string::npos) return false;
  }
  return true;
}

void Drive(Window& w) {
  // 1. The defaults of a uniform density, with six outputs.
  PrepareRun(w, 0, "run1");
  TypeInto(w.Edit_Brow, out.string());
  for (QCheckBox* box : {w.Check_Input, w.CheckBox_RPk, w.CheckBox_RPr, w.CheckBox_RPz, w.CheckBox_BEzp, w.Check_zp1})
    SetTicked(box, true);
  std::size_t before = StartRun(w);
  FinishRun(w, before, "uniform run");
  const auto log1 = Lines(w.MemoRunning);
  Check("run log of the uniform run", log1.size() > 10 && log1[0] == "--" && log1[1] == "BE" && log1.back() == "all done!",
        log1.empty() ? "empty" : log1.back());
  Check("buttons back after the uniform run", Idle(w));
  Check("only the Timer box", boxes.size() == before + 1, std::to_string(boxes.size() - before));
  Check("the output folder is the current directory", fs::current_path() == out);
  w.form->grab().save(QString::fromStdString((out / "run-log.png").string()));
  CheckUniformFiles();
  const std::string spk1 = Read(out / "run1S-Pk.csv");

  // 2. A density scan of 500 points, cancelled after a few. The points take forty times the k grid:
  // on several stage threads a point at the start values is so quick that the engine's log and
  // progress would reach the window faster than it shows them, and the cancel would come late.
  ShowTab(w.PageControl1, 0);
  TypeInto(w.Edit_dno, "10000000000");
  TypeInto(w.Edit_nox, "5e12");
  TypeInto(w.Edit_kmx, "2000");
  PrepareRun(w, 0, "scan");
  for (QCheckBox* box : {w.Check_Input, w.CheckBox_RPz, w.Check_zp1, w.CheckBox_BEzp}) SetTicked(box, false);
  before = StartRun(w);
  const bool scanning = WaitUntil([&] { return CountPrefix(Lines(w.MemoDebugLog), "no = ") >= 10; }, 60000);
  Check("scan under way", scanning);
  Click(w.BN_Cancel);
  FinishRun(w, before, "cancelled scan", "The calculation was cancelled after ");
  const int points = CountPrefix(Lines(w.MemoDebugLog), "no = ");
  Check("stopped halfway", points < 400, std::to_string(points) + " points");
  const auto log2 = Lines(w.MemoRunning);
  Check("cancelled run ends cleanly", log2.size() >= 3 && log2.back() == "all done!" && Idle(w));
  Check("the log says that the run was cancelled", log2[log2.size() - 3].starts_with(orbek::run::CANCELLED_PREFIX));
  Check("nothing written as a result after the cancel", NoFileOf("scan"));
  Check("the first run's files stay", Read(out / "run1S-Pk.csv") == spk1);

  // 3. The calculation library beside the program (a stand-in that reports the binding).
  PrepareRun(w, 2, "lib");
  before = StartRun(w);
  FinishRun(w, before, "library run");
  const std::string record = Read(out / "clhde_args.txt");
  for (const auto& name : orbek::platform::kExportNames)
    Check("Orbek10 exports " + std::string(name.decorated),
          record.find("bound " + std::string(name.mangled) + "=1\n") != std::string::npos);
  const auto log3 = Lines(w.MemoRunning);
  Check("library run log", log3.size() >= 3 && log3.back() == "all done!" && log3[log3.size() - 3] == "fake run");
  Check("library run shows only its Timer box", boxes.size() == before + 1);

  // 4. Closing the window during a scan: the run is stopped first, and the program ends without the
  // run's box, which no one might be there to answer. The points take forty times the
  // k grid, so that the engine's log and progress reach the window at a rate it keeps up with, also
  // on several stage threads; the debug log shows a value line once, so the scan takes a step of its
  // own, whose values (but the first) are new there.
  ShowTab(w.PageControl1, 0);
  TypeInto(w.Edit_dno, "11000000000");
  TypeInto(w.Edit_kmx, "2000");
  PrepareRun(w, 0, "close");
  const int seen = CountPrefix(Lines(w.MemoDebugLog), "no = ");
  before = StartRun(w);
  Check("scan before the close", WaitUntil([&] { return CountPrefix(Lines(w.MemoDebugLog), "no = ") >= seen + 5; }, 60000));
  QElapsedTimer closing;
  closing.start();
  w.form->close();
  Check("window closes once the run has stopped", WaitUntil([&] { return !w.form->isVisible(); }, 60000));
  report << "closed after " << closing.elapsed() << " ms\n";
  Check("the close asked, saying that the run will be cancelled, and no box followed",
        boxes.size() == before + 1 && boxes[before] == "Exit?|Exit ORBEK? The running calculation will be cancelled.",
        boxes.back());
  Check("the close left no file of the stopped run", NoFileOf("close"));
}

// The window is closed by the last run: one still shown fails the test.
void Start() { StartDriver(FindControls, Drive, 1); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
