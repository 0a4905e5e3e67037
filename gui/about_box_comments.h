#pragma once
// The comments window: free comment lines that travel with the inputs file.

#include <QDialog>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"

class QPushButton;

namespace orbek::platform {
class FocusTracker;
}

namespace orbek::gui {

class TAboutBox_comments : public QDialog, public platform::ModalForm {
 public:
  //! `showStatusHint` is the main window's hint line, which the memo uses while it has the focus.
  explicit TAboutBox_comments(std::function<void(const std::string&)> showStatusHint, QWidget* parent = nullptr);
  std::string formCaption() const override { return windowTitle().toStdString(); }
  void execModal() override { exec(); }

  platform::FocusTracker& focus() { return *focus_; }

  QPushButton* OKButton;
  platform::Memo* Memo_comments;

 private:
  platform::FocusTracker* focus_;
};

}  // namespace orbek::gui
