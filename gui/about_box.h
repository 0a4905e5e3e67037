#pragma once
// The about window: a picture about the program, closed with the window's close box.

#include <QDialog>

#include "platform/dialogs.h"

class QLabel;

namespace orbek::gui {

class TAboutBox : public QDialog, public platform::ModalForm {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  std::string formCaption() const override { return windowTitle().toStdString(); }
  void execModal() override { exec(); }

  QLabel* Image1;
};

}  // namespace orbek::gui
