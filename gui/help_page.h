#pragma once
// Page 5, "&Help": the list that opens the instructions, the equations and the about window.

#include <filesystem>

#include "gui/window_page.h"
#include "platform/controls.h"

namespace orbek::gui {

class TAboutBox;

//! The folder of the help documents: the program's own folder. A test seam for documents that are
//! missing or present.
extern std::filesystem::path (*HelpDocumentFolder)();

class HelpPage : public WindowPage {
 public:
  explicit HelpPage(PageHost& host);

  //! The about window, which the list's third item shows; made after the main window.
  void setAboutWindow(TAboutBox* about) { about_ = about; }

  // ---- Handlers (the system's names) ----
  void Combo_HelpChange();

  // ---- Controls (the system's names) ----
  platform::ComboBox* Combo_Help;

 private:
  void OpenHelpDocument(const char* name);

  TAboutBox* about_ = nullptr;
};

}  // namespace orbek::gui
