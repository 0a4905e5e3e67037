#pragma once
// The main window as its pages and its launcher see it: the boxes, the focus, the status-bar hint
// line, the page switches made by code and the number edits of every page by quantity name.
// TFormHeadquarter implements it; a page knows no more of the window than this.

#include <string>

namespace orbek::platform {
class Dialogs;
class FocusTracker;
}  // namespace orbek::platform

namespace orbek::gui {

class NumberEdits;

class PageHost {
 public:
  virtual ~PageHost() = default;

  virtual platform::Dialogs& dialogs() = 0;
  virtual platform::FocusTracker& focus() = 0;
  //! The status-bar hint line: yellow while it holds a text, button-face coloured when empty.
  virtual void ShowStatusHint(const std::string& text) = 0;
  //! Shows page `page` (0 Inputs, 1 Outputs, 2 Computation Log, 3 Plot Selection, 4 Plots, 5 Help)
  //! as code does: no page is entered or left by it, so no page handler runs.
  virtual void showPage(int page) = 0;
  virtual NumberEdits& numberEdits() = 0;
};

}  // namespace orbek::gui
