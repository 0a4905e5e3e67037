#pragma once
// What the start screen's clicks do, without a window: install, start the main program, open a
// document, minimise, end. Everything is found in the start screen's own folder, never in the
// current directory; the dialogs and the desktop are interfaces, so tests record the requests.

#include <filesystem>
#include <string>

#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "startscreen/installer.h"
#include "startscreen/picture_controls.h"

namespace orbek::startscreen {

class StartScreenActions {
 public:
  //! `distribution` is the folder the start screen runs from (the program folder); `presetFolder`
  //! is offered by the install dialog when it exists.
  StartScreenActions(platform::Dialogs& dialogs, platform::Desktop& desktop, std::filesystem::path distribution,
                     std::string presetFolder = kPresetInstallFolder, CopyFile copy = CopyReplacing);

  //! Does what a click on the control does.
  void Perform(const PictureControl& control);

  //! Asks for a folder and copies the distribution into it, then says whether the installation is
  //! complete or which files could not be copied and why; a cancel copies nothing.
  void Install();
  void RunMainProgram();
  void OpenDocument(const char* name);

 private:
  platform::Dialogs& dialogs_;
  platform::Desktop& desktop_;
  std::filesystem::path distribution_;
  std::string presetFolder_;
  CopyFile copy_;
};

}  // namespace orbek::startscreen
