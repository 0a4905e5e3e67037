#pragma once
// The main window: every input of a calculation lives in the controls of its six pages (0 Inputs,
// 1 Outputs, 2 Computation Log, 3 Plot Selection, 4 Plots, 5 Help), over the status-bar hint line and
// the progress bar.
//
// Each page is a class that owns its controls and their behaviour (inputs_page.h, outputs_page.h,
// log_page.h, plot_selection_page.h, plots_page.h, help_page.h), the launcher owns "&Calculate" and
// "&Cancel" with the runs they start (launcher.h). The window composes them and connects what acts on
// more than one page: the inputs-file buttons and "&Plot".

#include <QWidget>
#include <memory>
#include <string>

#include "gui/help_page.h"
#include "gui/inputs_page.h"
#include "gui/launcher.h"
#include "gui/log_page.h"
#include "gui/number_edits.h"
#include "gui/outputs_page.h"
#include "gui/page_host.h"
#include "gui/plot_selection_page.h"
#include "gui/plots_page.h"

class QLabel;
class QStatusBar;
class QTabWidget;

namespace orbek::platform {
class Dialogs;
class FocusTracker;
class ProgressBar;
}  // namespace orbek::platform

namespace orbek::gui {

class InputsWindow;
class TAboutBox;
class TAboutBox_comments;
class WindowInputs;

class TFormHeadquarter : public QWidget, public PageHost {
 public:
  explicit TFormHeadquarter(platform::Dialogs& dialogs, QWidget* parent = nullptr);
  ~TFormHeadquarter() override;

  //! The info windows, made after the main window.
  void setInfoWindows(TAboutBox* about, TAboutBox_comments* comments);

  // ---- PageHost ----
  platform::Dialogs& dialogs() override { return dialogs_; }
  platform::FocusTracker& focus() override { return *focus_; }
  void ShowStatusHint(const std::string& text) override;
  void showPage(int page) override;
  NumberEdits& numberEdits() override { return numberEdits_; }

  std::string statusHint() const;
  bool statusHintHighlighted() const;

  // ---- The pages and the launcher ----
  InputsPage& inputs() const { return *TabSheet_inputs; }
  OutputsPage& outputs() const { return *TabSheet_outputs; }
  LogPage& logs() const { return *TabSheet_log; }
  PlotSelectionPage& plotSelection() const { return *TagSheet_PlotSelection; }
  PlotsPage& plots() const { return *TabSheet1; }
  HelpPage& help() const { return *TabSheet_Help; }
  Launcher& launcher() const { return *launcher_; }
  //! The window's inputs as the inputs file reads and writes them.
  InputsWindow& inputsFile();

  // ---- Handlers (the system's names) ----
  void FormCreate();
  void Button_writeinputsClick();
  void Button_readinputsClick();
  void BPlot_InputClick();
  void Button_plotClick();

  // ---- Controls (the system's names) ----
  QStatusBar* StatusBar1;
  QLabel* statusHintLine;
  platform::ProgressBar* ProgressBar1;
  QTabWidget* PageControl1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  //! The buttons whose behaviour spans pages: the inputs file's three and "&Plot".
  void connectWindowButtons();

  platform::Dialogs& dialogs_;
  platform::FocusTracker* focus_;
  NumberEdits numberEdits_;
  InputsPage* TabSheet_inputs;
  OutputsPage* TabSheet_outputs;
  LogPage* TabSheet_log;
  PlotSelectionPage* TagSheet_PlotSelection;
  PlotsPage* TabSheet1;
  HelpPage* TabSheet_Help;
  std::unique_ptr<WindowInputs> inputsFile_;
  std::unique_ptr<Launcher> launcher_;
};

}  // namespace orbek::gui
