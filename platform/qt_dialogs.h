#pragma once
// Dialogs for the program, with Qt's message boxes and file dialogs.

#include <QStringList>

#include "platform/dialogs.h"

class QWidget;

namespace orbek::platform {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* owner = nullptr) : owner_(owner) {}
  void setOwner(QWidget* owner) { owner_ = owner; }

  Answer message(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) override;
  std::optional<std::string> openFile(const FileDialogOptions& options) override;
  std::optional<std::string> saveFile(const FileDialogOptions& options) override;
  std::optional<std::string> chooseFolder(const std::string& title, const std::string& start) override;
  bool openDocument(const std::string& path) override;
  void showModal(ModalForm& form) override;

 private:
  QWidget* owner_;
};

//! "Text|*.txt|All files|*.*" as Qt name filters "Text (*.txt)", "All files (*.*)"; a description
//! that already ends with its parenthesised pattern is kept as it is.
QStringList QtNameFilters(const std::string& filter);

}  // namespace orbek::platform
