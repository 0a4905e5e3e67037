#pragma once
// Every modal interaction of a window with the user goes through this interface: message boxes, the
// open, save and folder dialogs, the shell's "Open" verb and the modal show of the info windows. The
// program uses QtDialogs; tests use ScriptedDialogs, which records what was shown and answers from a
// script, so that no test needs a person. No Qt type appears here.

#include <optional>
#include <string>

namespace orbek::platform {

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

//! A file dialog as the windows describe it. `filter` keeps the "Text|*.txt|All|*.*" form.
struct FileDialogOptions {
  std::string filter;
  std::string defaultExt;  // appended when the chosen name has no extension
  std::string fileName;    // initial name, such as "*.csv"
  std::string initialDir;  // empty: the dialog's own choice
  bool mustExist = false;  // open dialogs: the file must exist
};

//! A window that can be shown modally (the about and the comments window).
class ModalForm {
 public:
  virtual ~ModalForm() = default;
  virtual std::string formCaption() const = 0;
  //! Shows the window modally and returns when the user has closed it.
  virtual void execModal() = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  //! A modal message box; returns the button pressed (Ok for an OK box).
  virtual Answer message(const std::string& text, const std::string& caption, Icon icon,
                         Buttons buttons = Buttons::Ok) = 0;
  //! Open dialog: the chosen path, or nullopt on cancel.
  virtual std::optional<std::string> openFile(const FileDialogOptions& options) = 0;
  //! Save dialog: asks before replacing a file and refuses a read-only one; nullopt on cancel.
  virtual std::optional<std::string> saveFile(const FileDialogOptions& options) = 0;
  //! Folder dialog with the given title, preselecting `start` when it is not empty.
  virtual std::optional<std::string> chooseFolder(const std::string& title, const std::string& start) = 0;
  //! The shell's "Open" verb on a document. \return false when the desktop could not hand it to a
  //! program (none is set up for its kind, or none could be started); the caller decides whether
  //! that is reported.
  virtual bool openDocument(const std::string& path) = 0;
  //! Shows the window modally.
  virtual void showModal(ModalForm& form) = 0;
};

}  // namespace orbek::platform
