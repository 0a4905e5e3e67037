// Behaviour of the log panes, the help list and the comments button.

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "gui/about_box.h"
#include "gui/about_box_comments.h"
#include "gui/form_headquarter.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/guarded_connect.h"
#include "platform/program_folder.h"
#include "platform/text_lines.h"

namespace orbek::gui {

using platform::connectGuarded;

// Each button's clicked signal goes through connectGuarded to its handler, and the bool checked
// argument is ignored. The help list is no button, so its change handler is set directly as
// onChange.
void TFormHeadquarter::connectLogHelpBehaviour() {
  connectGuarded(Button_clear, &QPushButton::clicked, this, [this](bool) { Button_clearClick(); });
  connectGuarded(Button_savelog, &QPushButton::clicked, this, [this](bool) { Button_savelogClick(); });
  connectGuarded(Button_clear_programmer_log, &QPushButton::clicked, this,
                 [this](bool) { Button_clear_programmer_logClick(); });
  connectGuarded(Button_save_programmer_log, &QPushButton::clicked, this,
                 [this](bool) { Button_save_programmer_logClick(); });
  connectGuarded(Button_comments, &QPushButton::clicked, this, [this](bool) { Button_commentsClick(); });
  connectGuarded(Button_writeinputs, &QPushButton::clicked, this, [this](bool) { Button_writeinputsClick(); });
  connectGuarded(Button_readinputs, &QPushButton::clicked, this, [this](bool) { Button_readinputsClick(); });
  connectGuarded(BPlot_Input, &QPushButton::clicked, this, [this](bool) { BPlot_InputClick(); });
  Combo_Help->onChange = [this] { Combo_HelpChange(); };
}

void TFormHeadquarter::Button_clearClick() { MemoRunning->clearLines(); }

void TFormHeadquarter::Button_clear_programmer_logClick() {
  MemoDebugLog->clearLines();
  // The memo and the de-duplication model are cleared together, so later lines are not refused as
  // duplicates of lines that are no longer shown.
  debugLogModel_.Clear();
}

void TFormHeadquarter::Button_savelogClick() { SaveLogLines(*MemoRunning); }

void TFormHeadquarter::Button_save_programmer_logClick() { SaveLogLines(*MemoDebugLog); }

// Saves a memo's lines joined with CR LF. The dialog starts in the output folder and offers the
// last chosen name, and a cancelled dialog writes nothing.
void TFormHeadquarter::SaveLogLines(const platform::Memo& memo) {
  platform::FileDialogOptions options;
  options.filter = "Log files(*.log)|*.log|Text files(*.txt)|*.txt|All files(*.*)|*.*";
  options.defaultExt = "log";
  options.fileName = savelogName_;
  options.initialDir = OutputFolderText();
  const auto path = dialogs_.saveFile(options);
  if (!path) return;
  savelogName_ = *path;
  // Binary mode keeps the CR LF pairs as written, and trunc replaces an existing file.
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  if (out) out << platform::JoinLinesCrLf(memo.lines());
  out.close();
  // The check comes after close, so a failure to open, to write or to flush ends in the FileError.
  if (!out) throw platform::FileError("Cannot create file \"" + *path + "\".");
}

// A pointer to the function that names the help folder; it points to ProgramFolder unless it is
// reassigned.
std::filesystem::path (*HelpDocumentFolder)() = &platform::ProgramFolder;

void TFormHeadquarter::OpenHelpDocument(const char* name) {
  // The documents are installed beside the program; the current directory is the output folder.
  const std::string path = (HelpDocumentFolder() / name).string();
  // With the error_code form, is_regular_file reports false instead of throwing when the path
  // cannot be examined.
  std::error_code error;
  const char* problem = nullptr;
  // A missing file would reach the desktop's handler, which reports nothing the window can see.
  if (!std::filesystem::is_regular_file(path, error))
    problem = "the file does not exist.";
  else if (!dialogs_.openDocument(path))
    problem = "the desktop has no program that opens it.";
  if (problem)
    dialogs_.message("The help document \"" + path + "\" cannot be opened: " + problem, "Help",
                     platform::Icon::Warning);
}

void TFormHeadquarter::Combo_HelpChange() {
  // Items 0 and 1 open a document, and 2 shows the about box when one exists. Any other index,
  // such as -1, does nothing.
  switch (Combo_Help->itemIndex()) {
    case 0: OpenHelpDocument("ORBEK Instructions.html"); break;
    case 1: OpenHelpDocument("ORBEK Equations.html"); break;
    case 2:
      if (about_) dialogs_.showModal(*about_);
      break;
    default: break;
  }
}

void TFormHeadquarter::Button_commentsClick() {
  if (comments_) dialogs_.showModal(*comments_);
}

}  // namespace orbek::gui
