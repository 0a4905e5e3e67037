// "&Calculate" and "&Cancel": the output folder, the overwrite questions, the inputs file saved with
// the run, the checks of the run's inputs and formula, the running state and the end of a worker.

#include <unistd.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <fstream>

#include "calc/engine_state.h"
#include "formula/formula.h"
#include "gui/calc_th.h"
#include "gui/form_headquarter.h"
#include "gui/logic/kphi_file.h"
#include "gui/logic/small_text_file.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/focus_tracker.h"
#include "platform/guarded_connect.h"

namespace orbek::gui {

using platform::Answer;
using platform::connectGuarded;
using platform::Buttons;
using platform::Icon;

namespace {

//! The files asked about before they are overwritten, paired with the output boxes in this order.
constexpr const char* kOutputFileNames[19] = {
    "Input.csv",      "S-Pk.csv",       "Pr.csv",         "Pz.csv",         "W(r,zp).csv",
    "W(rp,z).csv",    "RnB.csv",        "MagB(r,zp).csv", "MagE(r,zp).csv", "MagJ(r,zp).csv",
    "FullB(r,zp).csv", "FullE(r,zp).csv", "FullJ(r,zp).csv", "MagB(rp,z).csv", "MagE(rp,z).csv",
    "MagJ(rp,z).csv", "FullB(rp,z).csv", "FullE(rp,z).csv", "FullJ(rp,z).csv"};

bool CanBeRead(const std::string& path) { return static_cast<bool>(std::ifstream(path, std::ios::binary)); }

}  // namespace

void TFormHeadquarter::connectLaunchBehaviour() {
  connectGuarded(Button_calculate, &QPushButton::clicked, this, [this](bool) { Button_calculateClick(); });
  connectGuarded(BN_Cancel, &QPushButton::clicked, this, [this](bool) { BN_CancelClick(); });
  SetReportWindow(this);
}

void TFormHeadquarter::Button_calculateClick() {
  // One worker at a time, also for a click that reaches the handler while "&Calculate" is disabled.
  if (CalculationRunning()) return;
  const QCheckBox* boxes[19] = {Check_Input, CheckBox_RPk, CheckBox_RPr, CheckBox_RPz, CheckBox_BEzp,
                                CheckBox_BErp, CheckBox_RnB, Check_zp1, Check_zp2, Check_zp3, Check_zp4,
                                Check_zp5, Check_zp6, Check_rp1, Check_rp2, Check_rp3, Check_rp4, Check_rp5,
                                Check_rp6};
  std::string OutputSelection;
  for (const QCheckBox* box : boxes) OutputSelection += box->isChecked() ? '1' : '0';

  // A relative folder would be taken relative to the previous output folder at every launch, each
  // one a level deeper: it is made absolute once, and every step uses that path.
  // A leading "~" is the home folder, as in a shell, not a folder named "~" in the current one.
  std::string folder = OutputFolderText();
  if (!folder.empty()) {
    std::error_code ec;
    const auto full = std::filesystem::absolute(folder, ec);
    if (!ec) folder = full.string();
    if (folder != Edit_Brow->text().toStdString()) Edit_Brow->setText(QString::fromStdString(folder));
  }

  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) {
    if (dialogs_.message("Folder '" + folder + "' doesn't exist. Do you wish to create it?", "ORBEK", Icon::None,
                         Buttons::YesNo) != Answer::Yes)
      return;
    std::filesystem::create_directory(folder, ec);  // a failure is found by the folder check
  }
  if (CheckOutputFolder(folder)) return;

  const std::string stub = Edit_fileout->text().toStdString();
  for (int i = 0; i < 19; ++i) {
    if (OutputSelection[i] != '1') continue;
    const std::string path = folder + "/" + stub + kOutputFileNames[i];
    if (CanBeRead(path) &&
        dialogs_.message("The file " + path + " already exists. Do you want to replace the existing file?", "ORBEK",
                         Icon::None, Buttons::YesNo) != Answer::Yes)
      return;
  }

  if (!PrepareOutputFolder(folder)) return;
  if (Check_Input->isChecked() && !WriteRunInputsFile()) return;
  if (Check_Kphi->isChecked() && Edit_Kphi_Txt->text().isEmpty()) {
    dialogs_.message("Please Specify Kphi", "Input required", Icon::Warning);
    focus_->setFocusTo(Button_Kphi);
    return;
  }
  StartCalculation();
}

bool TFormHeadquarter::CheckOutputFolder(const std::string& folder) {
  std::error_code ec;
  const char* problem = nullptr;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec))
    problem = "You have not specified a folder! Try again.";
  else if (::access(folder.c_str(), W_OK | X_OK) != 0)
    // The engines create their files there and the launch enters it: both rights are needed.
    problem = "The specified folder is Read-only! Try again.";
  if (!problem) return false;
  dialogs_.message(problem, "ORBEK", Icon::None, Buttons::Ok);
  focus_->setFocusTo(Edit_Brow);
  return true;
}

bool TFormHeadquarter::PrepareOutputFolder(const std::string& folder) {
  // The engines write, and the plot page reads, relative to the current directory.
  if (::chdir(folder.c_str()) == 0) return true;
  dialogs_.message("The folder '" + folder + "' cannot be entered! Try again.", "ORBEK", Icon::None, Buttons::Ok);
  focus_->setFocusTo(Edit_Brow);
  return false;
}

void TFormHeadquarter::RefuseInput(int page, const std::string& text) {
  focus_->silently([&] { PageControl1->setCurrentIndex(page); });
  dialogs_.message(text, "Input required", Icon::Warning);
}

bool TFormHeadquarter::CheckRunInputs() {
  if (Edit_fileout->text().isEmpty()) {
    RefuseInput(1, "Please type in the name of output file");
    return false;
  }
  if (outflags == 0) {
    RefuseInput(1, "Please select at least one output type");
    return false;
  }
  if (ComboBox_ant->itemIndex() < 0) {
    RefuseInput(0, "Please select an antenna type");
    return false;
  }
  if (ComboBox_ion->itemIndex() < 0) {
    RefuseInput(0, "Please select an ion");
    return false;
  }
  // A formula that cannot be evaluated as written would fail at every wave number (or, in the
  // library, give a current the user did not write): the run is refused before it starts.
  checkedKphiFormula_.clear();
  if (Check_Kphi->isChecked()) {
    const auto read = ReadKphiFormulaFile();
    if (!read) {
      focus_->silently([&] { PageControl1->setCurrentIndex(1); });
      return false;
    }
    const std::string& formula = *read;
    if (formula.empty()) {
      RefuseInput(1,
                  "The Kphi file holds no formula! Write the formula on a line of its own, ended by a line end; "
                  "lines beginning with \"rem\" are skipped.");
      return false;
    }
    if (const auto problem = formula::FormulaProblem(formula)) {
      RefuseInput(1, "The Kphi formula " + formula.substr(0, formula.size() - 1) +
                         " cannot be evaluated as written: " + *problem);
      return false;
    }
    checkedKphiFormula_ = formula;
  }
  return true;
}

std::string TFormHeadquarter::ReadKphiFormula() {
  if (!Check_Kphi->isChecked()) return {};
  return ReadKphiFormulaFile().value_or(std::string());
}

std::optional<std::string> TFormHeadquarter::ReadKphiFormulaFile() {
  const std::string path = Edit_Kphi_Txt->text().toStdString();
  if (const auto problem = OversizedFileProblem(path, "Kphi file", "a formula file holds a few lines")) {
    dialogs_.message(*problem, "File IO Error", Icon::Warning);
    return std::nullopt;
  }
  auto line = ReadKphiLine(path);
  if (!line)
    dialogs_.message("Error encountered in reading the Kphi file! Please make sure input file name is valid.",
                     "File IO Error", Icon::Warning);
  return line;
}

void TFormHeadquarter::StartCalculation() {
  outflags = (outflags & RPk) ? (outflags | Skj) : (outflags & ~static_cast<std::uint32_t>(Skj));
  if (!CheckRunInputs()) return;

  runLog_.Start();
  ProgressBar1->show();
  BN_Cancel->setEnabled(true);
  Button_calculate->setEnabled(false);
  focus_->silently([&] { PageControl1->setCurrentIndex(2); });

  std::string failure;
  std::string caption;
  try {
    if (PageControl2->currentIndex() == 0)
      StartUniformCalculation();
    else
      StartProfileCalculation();
    return;
  } catch (const platform::ConversionError& e) {
    // The caption may be cut by the title bar: the text names the field as well.
    failure = std::string("Do not understand some input parameters. Please check them.\n") + e.what();
    caption = e.what();
  } catch (const platform::FloatingPointError& e) {
    failure = "Floating-point math error. If this error persists, please contact programmer.";
    caption = e.what();
  } catch (const std::exception& e) {
    failure = "Unknown error. Please restart this program.\nIf this error persists, please contact programmer.";
    caption = e.what();
  }
  // The launch is abandoned: the prepared worker was discarded unstarted.
  running_ = Worker::None;
  BN_Cancel->setEnabled(false);
  Button_calculate->setEnabled(true);
  dialogs_.message(failure, caption, Icon::Warning);
}

void TFormHeadquarter::BN_CancelClick() {
  // The worker that runs decides, whatever profile page is shown now; after it has ended nothing
  // is touched (its object is gone).
  CancelRunningWorker();
}

void TFormHeadquarter::CancelRunningWorker() {
  if (running_ == Worker::None) return;
  runLog_.MarkCancelRequested();
  if (terminateRequest_) terminateRequest_->store(true);
  if (running_ == Worker::Uniform)
    ConstThCancel.store(1, std::memory_order_relaxed);
  else
    std::atomic_ref<std::int32_t>(CalcThCancel).store(1, std::memory_order_relaxed);
}

void TFormHeadquarter::ResetButtonsAfterRun() {
  BN_Cancel->setEnabled(false);
  // While the worker still ends (library release, "Timer" box) a second launch must not start.
  if (!CalculationRunning()) Button_calculate->setEnabled(true);
}

void TFormHeadquarter::ShowRunEnd(const RunEnd& end) {
  if (closing_) return;
  const EndBox box = RunEndBox(runLog_, end);
  dialogs_.message(box.text, "Timer", box.icon);
}

void TFormHeadquarter::WorkerEnded() {
  running_ = Worker::None;
  terminateRequest_.reset();
  // Also a run whose engine never reset the buttons (a library that could not bind them).
  BN_Cancel->setEnabled(false);
  Button_calculate->setEnabled(true);
  if (closeAfterRun_) close();
}

void TFormHeadquarter::StopRunningWorker() {
  CancelRunningWorker();
  // The worker's last reports and its "Timer" box need the GUI thread: keep serving the queue.
  while (CalculationRunning()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TFormHeadquarter::AddRunLine(const std::string& line) {
  MemoRunning->addLine(line);
  runLog_.AddLine(line);
}

void TFormHeadquarter::AddDebugLine(const std::string& line, DebugRule rule) {
  bool added = true;
  switch (rule) {
    case DebugRule::Always: debugLogModel_.AddLine(line); break;
    case DebugRule::ValueLine: added = debugLogModel_.AddValueLine(line); break;
    case DebugRule::RunLine: added = debugLogModel_.AddRunLine(line); break;
  }
  if (added) MemoDebugLog->addLine(line);
}

void TFormHeadquarter::MarkDebugRunStart() { debugLogModel_.MarkRunStart(); }

int TFormHeadquarter::DensityProfileKind() const {
  switch (PageControl2->currentIndex()) {
    case 0: return 1;
    case 1: return 2;
    default: return 4;
  }
}

}  // namespace orbek::gui
