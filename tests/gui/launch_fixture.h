#pragma once
// A main window ready to launch: an output folder "out" beside the window's folder, the file name
// stub "t", every box it shows recorded with the window's state at that moment, and the seams of the
// workers (the engine entry, the library folder, the clock) restored afterwards.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <atomic>
#include <string>
#include <vector>

#include "calc/stages/engine_state.h"
#include "gui/calc_th.h"
#include "gui/const_th.h"
#include "gui/logic/run_clock.h"
#include "platform/program_folder.h"
#include "window_fixture.h"

namespace orbek::gui::testing {

//! What the window showed when a box came up.
struct BoxSeen {
  std::string caption, text;
  platform::Icon icon;
  std::vector<std::string> runLog;  //!< MemoRunning's lines at that moment
  bool cancelEnabled, calculateEnabled;
  int progress;
};

class LaunchFixture : public WindowFixture {
 protected:
  LaunchFixture() : out(folder / "out") {
    std::filesystem::create_directories(out);
    w().outputs().Edit_Brow->setText(QString::fromStdString(out.string()));
    type(w().outputs().Edit_fileout, "t");
    dialogs.onShown = [this](const platform::ShownDialog& d) {
      if (d.kind != platform::ShownDialog::Kind::Message) return;
      if (!windows) {  // a box while the window is being destroyed
        boxes.push_back({d.caption, d.text, d.icon, {}, false, false, 0});
        return;
      }
      boxes.push_back({d.caption, d.text, d.icon, w().logs().MemoRunning->lines(), w().logs().BN_Cancel->isEnabled(),
                       w().outputs().Button_calculate->isEnabled(), w().ProgressBar1->value()});
    };
    ConstThCancel = 0;
    CalcThCancel = 0;
  }
  ~LaunchFixture() override {
    windows.reset();  // a run still going is stopped first
    UniformEngine = &calc::RunUniformEngine;
    LibraryFolder = &platform::ProgramFolder;
    ClockMilliseconds = savedClock;
  }

  //! A new window in place of the old one, with the fixture's folder and stub and "S-Pk" ticked,
  //! on the "Uniform Density" page and the "&Outputs" page, where "&Calculate" is.
  void renewWindow() {
    windows = std::make_unique<OrbekWindows>(dialogs);
    w().show();
    w().outputs().Edit_Brow->setText(QString::fromStdString(out.string()));
    type(w().outputs().Edit_fileout, "t");
    w().focus().silently([&] {
      w().inputs().PageControl2->setCurrentIndex(0);
      w().PageControl1->setCurrentIndex(1);
    });
    tick(w().outputs().CheckBox_RPk);
  }
  //! The user ticks (or unticks) an output box.
  static void tick(QCheckBox* box) { box->click(); }
  //! The user presses "&Calculate" (nothing happens while it is disabled).
  void calculate() {
    w().outputs().Button_calculate->click();
    QApplication::processEvents();
  }
  //! Serves the GUI queue until the worker has freed itself; false on a timeout.
  bool waitForRunEnd(int timeoutMs = 30000) {
    QElapsedTimer t;
    t.start();
    while (w().launcher().CalculationRunning() && t.elapsed() < timeoutMs)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return !w().launcher().CalculationRunning();
  }
  //! Serves the GUI queue until the condition holds; false on a timeout.
  template <class Condition>
  static bool waitFor(Condition done, int timeoutMs = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
  }
  std::vector<std::string> captions() const {
    std::vector<std::string> c;
    for (const auto& b : boxes) c.push_back(b.caption);
    return c;
  }
  bool idle() const {
    return w_const().outputs().Button_calculate->isEnabled() && !w_const().logs().BN_Cancel->isEnabled();
  }
  const TFormHeadquarter& w_const() const { return windows->main; }

  std::filesystem::path out;
  std::vector<BoxSeen> boxes;
  std::int64_t (*savedClock)() = ClockMilliseconds;
};

}  // namespace orbek::gui::testing
