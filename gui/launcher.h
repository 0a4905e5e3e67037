#pragma once
// "&Calculate" and "&Cancel": a launch from the output folder, the overwrite questions, the inputs
// file saved with the run and the checks of the run's inputs and formula, to the worker thread that
// runs one engine; the engines' reports while it runs, and the box at its end. One calculation runs
// at a time.
//
// The launcher reads the Inputs and Outputs pages, shows the run on the Computation Log page and the
// progress bar, and reaches the rest of the window through its PageHost.

#include <QObject>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "gui/logic/page_indexes.h"
#include "gui/logic/run_end.h"
#include "gui/logic/run_parameters.h"

class QWidget;

namespace orbek::platform {
class ProgressBar;
}

namespace orbek::gui {

class CalculationThread;
class InputsPage;
class InputsWindow;
class Launcher;
class LogPage;
class OutputsPage;
class PageHost;

//! The launcher the engines' reports reach (engine_callbacks.cpp); set on the GUI thread.
void SetReportTarget(Launcher* launcher);
//! A launcher that goes: the reports reach nothing, unless another one has taken its place.
void ReleaseReportTarget(Launcher* launcher);

class Launcher : public QObject {
 public:
  //! `inputsFile`: the window's inputs, saved with a run when "Input" is ticked; `window`: the main
  //! window, closed when a confirmed close has waited for the end of a run.
  Launcher(PageHost& host, InputsPage& inputs, OutputsPage& outputs, LogPage& logs, platform::ProgressBar& progress,
           const InputsWindow& inputsFile, QWidget& window);
  //! A launcher that goes while a calculation runs stops it first (StopBeforeWindowGoes).
  ~Launcher() override;

  // ---- Handlers (the system's names) ----
  void Button_calculateClick();
  void BN_CancelClick();

  // ---- Steps of the launch ----
  //! True when the launch must stop (a box was shown), false when the folder is usable.
  bool CheckOutputFolder(const std::string& folder);
  //! Saves the inputs with a run, as Folder/<file name stub>Input.csv, without a success box; false
  //! when a field that is no number refused the write (the launch ends).
  bool WriteRunInputsFile();
  void StartCalculation();
  //! True when the run may start.
  bool CheckRunInputs();
  //! The run's parameter set from the pages, for either engine; throws the conversion error of the
  //! first field that is no number, the bounded cavity's InputRefusal and FloatingPointError, and the
  //! profile coefficients' FloatingPointError.
  RunParameters ReadRunParameters();
  void StartUniformCalculation();
  void StartProfileCalculation();
  //! The six profile coefficients of the active page; the library reads them during the run.
  double* DensityProfileCoefficients();
  //! From the start of a worker until it has freed itself.
  bool CalculationRunning() const { return running_ != Worker::None; }

  // ---- The window's close ----
  //! A confirmed close during a run: the run is cancelled, and the window closes when its worker has
  //! ended, without the box at the end of the run, which would hold an unattended close open.
  void CancelForClose();
  //! A close waits for the end of a run (CancelForClose).
  bool closeAfterRun() const { return closeAfterRun_; }
  //! The window goes (the program's end): a running calculation is cancelled and waited for, without
  //! the box at its end; the worker reports to the pages and shows its boxes until it has ended.
  void StopBeforeWindowGoes();

  // ---- Engine reports, applied on the GUI thread in the order sent (engine_callbacks.cpp) ----
  //! A line of the run log; the box at the end of the run says what the engine's lines said.
  void AddRunLine(const std::string& line);
  //! End of a run (RsetBTN): "&Cancel" disabled; "&Calculate" comes back once the worker has ended.
  void ResetButtonsAfterRun();
  LogPage& logs() { return logs_; }
  platform::ProgressBar& progressBar() { return progress_; }

 private:
  enum class Worker { None, Uniform, Profile };
  //! Starts the filled worker, which frees itself when it has ended.
  void StartWorker(std::unique_ptr<CalculationThread> t, Worker kind);
  //! The launch's checks after the overwrite questions; true when the click goes on.
  bool PrepareOutputFolder(const std::string& folder);
  //! Creates the missing output folder (not its parents); false after the box that gives the system's
  //! reason why it could not be created (the click ends).
  bool CreateOutputFolder(const std::string& folder);
  //! The box at the end of a run (from the worker, as it frees itself); none while the window goes.
  void ShowRunEnd(const RunEnd& end);
  //! The worker has freed itself: the window is idle again (and closes when that was asked for).
  void WorkerEnded();
  //! Asks the running worker to stop: its terminate request and its engine's cancel flag.
  void CancelRunningWorker();
  //! Cancels a running worker and waits for it, keeping the GUI queue going.
  void StopRunningWorker();
  //! The formula line of the file in Edit_Kphi_Txt; nullopt after the box of a file that cannot be read,
  //! is no regular file or is too large for a formula file.
  std::optional<std::string> ReadKphiFormulaFile();
  //! A refusal of the launch: the box on the named page.
  void RefuseInput(MainPage page, const std::string& text);

  PageHost& host_;
  InputsPage& inputs_;
  OutputsPage& outputs_;
  LogPage& logs_;
  platform::ProgressBar& progress_;
  const InputsWindow& inputsFile_;
  QWidget& window_;

  Worker running_ = Worker::None;
  std::shared_ptr<std::atomic<bool>> terminateRequest_;
  //! The window closes when the worker that a confirmed close stopped has ended.
  bool closeAfterRun_ = false;
  //! The window goes (a confirmed close, its destruction): its run ends without a box, which no one
  //! might be there to answer.
  bool closing_ = false;
  RunLogRecord runLog_;
  std::array<double, 6> profileCoefficients_{};
  //! The user formula that the launch checked; the run gets this text.
  std::string checkedKphiFormula_;
};

}  // namespace orbek::gui
