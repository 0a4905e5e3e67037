#pragma once
// Page 2, "Computation &Log": the run log and the debug log ("Power Coupling"), each with its clear
// and save buttons, and "&Cancel".
//
// The page shows the lines the engines report (the debug log's duplicate tests run here, as a line
// arrives) and saves either log; "&Cancel" belongs to the launcher.

#include <string>

#include "gui/logic/debug_log_model.h"
#include "gui/window_page.h"
#include "platform/controls.h"

class QPushButton;

namespace orbek::gui {

class OutputsPage;

//! Which duplicate test a debug-log line passes at delivery.
enum class DebugRule {
  Always,     //!< a plain line of the library
  ValueLine,  //!< the library's rule for a line with a value
  RunLine     //!< the built-in engine's run-scoped rule
};

class LogPage : public WindowPage {
 public:
  //! `outputs`: the save dialogs start in its output folder.
  LogPage(PageHost& host, const OutputsPage& outputs);

  void AddRunLine(const std::string& line) { MemoRunning->addLine(line); }
  void AddDebugLine(const std::string& line, DebugRule rule);
  //! A run of the built-in engine starts: its run-scoped rule forgets the lines before.
  void MarkDebugRunStart() { debugLogModel_.MarkRunStart(); }

  // ---- Handlers (the system's names) ----
  void Button_clearClick();
  void Button_savelogClick();
  void Button_clear_programmer_logClick();
  void Button_save_programmer_logClick();

  // ---- Controls (the system's names) ----
  platform::Memo *MemoRunning, *MemoDebugLog;
  QPushButton *Button_clear, *Button_savelog, *Button_clear_programmer_log, *Button_save_programmer_log, *BN_Cancel;

 private:
  void SaveLogLines(const platform::Memo& memo);

  const OutputsPage& outputs_;
  DebugLogModel debugLogModel_;
  //! The last name chosen in the log save dialog, shared by both logs.
  std::string savelogName_;
};

}  // namespace orbek::gui
