#pragma once
// The program's three windows, made in their order: the main window first (hence the main window
// of the application), then the about window and the comments window.

#include "gui/about_box.h"
#include "gui/about_box_comments.h"
#include "gui/form_headquarter.h"

namespace orbek::gui {

struct OrbekWindows {
  explicit OrbekWindows(platform::Dialogs& dialogs)
      : main(dialogs), about(), comments([this](const std::string& text) { main.ShowStatusHint(text); }) {
    main.setInfoWindows(&about, &comments);
  }

  TFormHeadquarter main;
  TAboutBox about;
  TAboutBox_comments comments;
};

}  // namespace orbek::gui
