// "&Calculate" and "&Cancel": the output folder, the overwrite questions, the inputs file saved with
// the run, the checks of the run's inputs and formula, the running state and the end of a worker.

#include "gui/launcher.h"

#include <unistd.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <vector>

#include "calc/run/entry.h"
#include "core/run/antennas_and_profiles.h"
#include "core/run/outflags.h"
#include "formula/formula.h"
#include "gui/calc_th.h"
#include "gui/inputs_page.h"
#include "gui/log_page.h"
#include "gui/logic/file_stub_problem.h"
#include "gui/logic/inputs_file.h"
#include "gui/logic/kphi_file.h"
#include "gui/outputs_page.h"
#include "gui/page_host.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/focus_tracker.h"
#include "platform/guarded_connect.h"
#include "platform/quoted_value.h"

namespace orbek::gui {

using platform::Answer;
using platform::connectGuarded;
using platform::Buttons;
using platform::Icon;

namespace {

//! An output box and the file (its name after the stub) that is asked about before it is overwritten.
struct OutputFile {
  QCheckBox* OutputsPage::*box;
  const char* name;
};

//! Every output box with its file, in the order of the questions.
constexpr OutputFile kOutputFiles[] = {
    {&OutputsPage::Check_Input, "Input.csv"},      {&OutputsPage::CheckBox_RPk, "S-Pk.csv"},
    {&OutputsPage::CheckBox_RPr, "Pr.csv"},        {&OutputsPage::CheckBox_RPz, "Pz.csv"},
    {&OutputsPage::CheckBox_BEzp, "W(r,zp).csv"},  {&OutputsPage::CheckBox_BErp, "W(rp,z).csv"},
    {&OutputsPage::CheckBox_RnB, "RnB.csv"},       {&OutputsPage::Check_zp1, "MagB(r,zp).csv"},
    {&OutputsPage::Check_zp2, "MagE(r,zp).csv"},   {&OutputsPage::Check_zp3, "MagJ(r,zp).csv"},
    {&OutputsPage::Check_zp4, "FullB(r,zp).csv"},  {&OutputsPage::Check_zp5, "FullE(r,zp).csv"},
    {&OutputsPage::Check_zp6, "FullJ(r,zp).csv"},  {&OutputsPage::Check_rp1, "MagB(rp,z).csv"},
    {&OutputsPage::Check_rp2, "MagE(rp,z).csv"},   {&OutputsPage::Check_rp3, "MagJ(rp,z).csv"},
    {&OutputsPage::Check_rp4, "FullB(rp,z).csv"},  {&OutputsPage::Check_rp5, "FullE(rp,z).csv"},
    {&OutputsPage::Check_rp6, "FullJ(rp,z).csv"}};

// Asked of the name, not by opening it: the open of a named pipe would wait for a writer.
bool CanBeRead(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

}  // namespace

Launcher::Launcher(PageHost& host, InputsPage& inputs, OutputsPage& outputs, LogPage& logs,
                   platform::ProgressBar& progress, const InputsWindow& inputsFile, QWidget& window)
    : host_(host),
      inputs_(inputs),
      outputs_(outputs),
      logs_(logs),
      progress_(progress),
      inputsFile_(inputsFile),
      window_(window) {
  connectGuarded(outputs_.Button_calculate, &QPushButton::clicked, this,
                 [this](bool) { Button_calculateClick(); });
  connectGuarded(logs_.BN_Cancel, &QPushButton::clicked, this, [this](bool) { BN_CancelClick(); });
  SetReportTarget(this);
}

Launcher::~Launcher() {
  StopBeforeWindowGoes();
  ReleaseReportTarget(this);
}

void Launcher::StopBeforeWindowGoes() {
  closing_ = true;
  StopRunningWorker();
}

void Launcher::Button_calculateClick() {
  // One worker at a time, also for a click that reaches the handler while "&Calculate" is disabled.
  if (CalculationRunning()) return;
  // The files of the boxes ticked at the click.
  std::vector<const char*> selectedFiles;
  for (const OutputFile& file : kOutputFiles)
    if ((outputs_.*file.box)->isChecked()) selectedFiles.push_back(file.name);

  // The stub names every file of the run, the questions below and the inputs file as well: one that
  // would name them outside the output folder is refused before anything is asked or written.
  const std::string stub = outputs_.Edit_fileout->text().toStdString();
  if (const auto problem = FileStubProblem(stub)) {
    RefuseInput(PAGE_OUTPUTS, *problem);
    host_.focus().setFocusTo(outputs_.Edit_fileout);
    return;
  }

  // A relative folder would be taken relative to the previous output folder at every launch, each
  // one a level deeper: it is made absolute once, and every step uses that path.
  // A leading "~" is the home folder, as in a shell, not a folder named "~" in the current one.
  std::string folder = outputs_.OutputFolderText();
  if (!folder.empty()) {
    std::error_code ec;
    const auto full = std::filesystem::absolute(folder, ec);
    if (!ec) folder = full.string();
    if (folder != outputs_.Edit_Brow->text().toStdString())
      platform::SetEditText(*outputs_.Edit_Brow, folder);
  }

  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) {
    if (host_.dialogs().message("Folder '" + folder + "' doesn't exist. Do you wish to create it?", "ORBEK",
                                Icon::None, Buttons::YesNo) != Answer::Yes)
      return;
    // The folder alone, in a parent that exists: a mistyped parent would otherwise leave a tree of
    // folders behind. An empty field is left to the folder check, which asks for a folder.
    if (!folder.empty() && !CreateOutputFolder(folder)) return;
  }
  if (CheckOutputFolder(folder)) return;

  for (const char* name : selectedFiles) {
    const std::string path = folder + "/" + stub + name;
    if (CanBeRead(path) &&
        host_.dialogs().message("The file " + path + " already exists. Do you want to replace the existing file?",
                                "ORBEK", Icon::None, Buttons::YesNo) != Answer::Yes)
      return;
  }

  if (!PrepareOutputFolder(folder)) return;
  if (outputs_.Check_Input->isChecked() && !WriteRunInputsFile()) return;
  if (outputs_.Check_Kphi->isChecked() && outputs_.Edit_Kphi_Txt->text().isEmpty()) {
    host_.dialogs().message("Please Specify Kphi", "Input required", Icon::Warning);
    host_.focus().setFocusTo(outputs_.Button_Kphi);
    return;
  }
  StartCalculation();
}

bool Launcher::WriteRunInputsFile() {
  const std::string path =
      outputs_.Edit_Brow->text().toStdString() + "/" + outputs_.Edit_fileout->text().toStdString() + "Input.csv";
  return WriteInputsFile(path, true, inputsFile_, host_.dialogs());
}

bool Launcher::CreateOutputFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directory(folder, ec);
  if (!ec) return true;
  host_.dialogs().message("The folder '" + folder + "' could not be created: " + ec.message() + ". Try again.",
                          "ORBEK", Icon::None, Buttons::Ok);
  host_.focus().setFocusTo(outputs_.Edit_Brow);
  return false;
}

bool Launcher::CheckOutputFolder(const std::string& folder) {
  std::error_code ec;
  const char* problem = nullptr;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec))
    problem = "You have not specified a folder! Try again.";
  else if (::access(folder.c_str(), W_OK | X_OK) != 0)
    // The engines create their files there and the launch enters it: both rights are needed.
    problem = "The specified folder is Read-only! Try again.";
  if (!problem) return false;
  host_.dialogs().message(problem, "ORBEK", Icon::None, Buttons::Ok);
  host_.focus().setFocusTo(outputs_.Edit_Brow);
  return true;
}

bool Launcher::PrepareOutputFolder(const std::string& folder) {
  // The engines write, and the plot page reads, relative to the current directory.
  if (::chdir(folder.c_str()) == 0) return true;
  host_.dialogs().message("The folder '" + folder + "' cannot be entered! Try again.", "ORBEK", Icon::None,
                          Buttons::Ok);
  host_.focus().setFocusTo(outputs_.Edit_Brow);
  return false;
}

void Launcher::RefuseInput(MainPage page, const std::string& text) {
  host_.showPage(page);
  host_.dialogs().message(text, "Input required", Icon::Warning);
}

bool Launcher::CheckRunInputs() {
  if (outputs_.Edit_fileout->text().isEmpty()) {
    RefuseInput(PAGE_OUTPUTS, "Please type in the name of output file");
    return false;
  }
  if (outputs_.outflags == 0) {
    RefuseInput(PAGE_OUTPUTS, "Please select at least one output type");
    return false;
  }
  if (inputs_.ComboBox_ant->itemIndex() < 0) {
    RefuseInput(PAGE_INPUTS, "Please select an antenna type");
    return false;
  }
  if (inputs_.ComboBox_ion->itemIndex() < 0) {
    RefuseInput(PAGE_INPUTS, "Please select an ion");
    return false;
  }
  // A formula that cannot be evaluated as written would fail at every wave number (or, in the
  // library, give a current the user did not write): the run is refused before it starts.
  checkedKphiFormula_.clear();
  if (outputs_.Check_Kphi->isChecked()) {
    const auto read = ReadKphiFormulaFile();
    if (!read) {
      host_.showPage(PAGE_OUTPUTS);
      return false;
    }
    const std::string& formula = *read;
    if (formula.empty()) {
      RefuseInput(PAGE_OUTPUTS,
                  "The Kphi file holds no formula! Write the formula on a line of its own, ended by a line end; "
                  "lines beginning with \"rem\" are skipped.");
      return false;
    }
    if (const auto problem = formula::FormulaProblem(formula)) {
      // A formula line may be thousands of characters long: the box shows its start, the problem its position.
      const std::string_view line = std::string_view(formula).substr(0, formula.size() - 1);
      RefuseInput(PAGE_OUTPUTS, "The Kphi formula " + platform::ShownValue(line) + " cannot be evaluated as written: " + *problem);
      return false;
    }
    checkedKphiFormula_ = formula;
  }
  return true;
}

std::optional<std::string> Launcher::ReadKphiFormulaFile() {
  KphiFile read = ReadKphiFile(outputs_.Edit_Kphi_Txt->text().toStdString());
  if (!read.line) host_.dialogs().message(read.refusal, "File IO Error", Icon::Warning);
  return std::move(read.line);
}

void Launcher::StartCalculation() {
  std::uint32_t& outflags = outputs_.outflags;
  outflags = (outflags & run::RPk) ? (outflags | run::Skj) : (outflags & ~run::Skj);
  if (!CheckRunInputs()) return;

  runLog_.Start();
  progress_.show();
  logs_.BN_Cancel->setEnabled(true);
  outputs_.Button_calculate->setEnabled(false);
  host_.showPage(PAGE_LOG);

  std::string failure;
  std::string caption;
  try {
    if (inputs_.DensityProfileKind() == run::UNIFORM_DENSITY)
      StartUniformCalculation();
    else
      StartProfileCalculation();
    return;
  } catch (const platform::ConversionError& e) {
    // The caption may be cut by the title bar: the text names the field as well.
    failure = std::string("Do not understand some input parameters. Please check them.\n") + e.what();
    caption = e.what();
  } catch (const platform::InputRefusal& e) {
    failure = RefusedRunText(e.what());
    caption = "Input required";
  } catch (const platform::FloatingPointError& e) {
    failure = "Floating-point math error. If this error persists, please contact programmer.";
    caption = e.what();
  } catch (const std::exception& e) {
    failure = "Unknown error. Please restart this program.\nIf this error persists, please contact programmer.";
    caption = e.what();
  }
  // The launch is abandoned: the prepared worker was discarded unstarted.
  running_ = Worker::None;
  logs_.BN_Cancel->setEnabled(false);
  outputs_.Button_calculate->setEnabled(true);
  host_.dialogs().message(failure, caption, Icon::Warning);
}

void Launcher::CancelForClose() {
  closeAfterRun_ = true;
  closing_ = true;
  CancelRunningWorker();
}

void Launcher::BN_CancelClick() {
  // The worker that runs decides, whatever profile page is shown now; after it has ended nothing
  // is touched (its object is gone).
  CancelRunningWorker();
}

void Launcher::CancelRunningWorker() {
  if (running_ == Worker::None) return;
  runLog_.MarkCancelRequested();
  if (terminateRequest_) terminateRequest_->store(true);
  if (running_ == Worker::Uniform)
    ConstThCancel.store(1, std::memory_order_relaxed);
  else
    std::atomic_ref<std::int32_t>(CalcThCancel).store(1, std::memory_order_relaxed);
}

void Launcher::ResetButtonsAfterRun() {
  logs_.BN_Cancel->setEnabled(false);
  // While the worker still ends (library release, "Timer" box) a second launch must not start.
  if (!CalculationRunning()) outputs_.Button_calculate->setEnabled(true);
}

void Launcher::ShowRunEnd(const RunEnd& end) {
  if (closing_) return;
  if (const auto box = RunEndBox(runLog_, end)) host_.dialogs().message(box->text, "Timer", box->icon);
}

void Launcher::WorkerEnded() {
  running_ = Worker::None;
  terminateRequest_.reset();
  // Also a run whose engine never reset the buttons (a library that could not bind them).
  logs_.BN_Cancel->setEnabled(false);
  outputs_.Button_calculate->setEnabled(true);
  if (closeAfterRun_) window_.close();
}

void Launcher::StopRunningWorker() {
  CancelRunningWorker();
  // The worker's last reports and its "Timer" box need the GUI thread: keep serving the queue.
  while (CalculationRunning()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void Launcher::AddRunLine(const std::string& line) {
  logs_.AddRunLine(line);
  runLog_.AddLine(line);
}

}  // namespace orbek::gui
