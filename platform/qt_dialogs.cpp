/*
 * Implements Dialogs with Qt: message boxes, open and save file dialogs, a folder picker and
 * handing documents to the desktop. Every box and dialog is parented to owner_, which may be null.
 * The open and save dialogs share one helper that turns "description|pattern" filter texts into Qt
 * name filters. When saving, that helper asks again while the chosen file exists and cannot be
 * written.
 */
#include "platform/qt_dialogs.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>

namespace orbek::platform {

namespace {

// Icon::None, and any value not listed in the switch, gives a box without an icon.
QMessageBox::Icon QtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Returns the first acceptable path, or nullopt when the dialog is cancelled. In save mode a new
// name may be chosen; in open mode the file must already exist.
std::optional<std::string> RunFileDialog(QWidget* owner, const FileDialogOptions& options, bool save) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(QtNameFilters(options.filter));
  if (!options.defaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(options.defaultExt));
  if (!options.initialDir.empty()) dialog.setDirectory(QString::fromStdString(options.initialDir));
  // A pattern as initial name ("*.csv") only repeats the filter; Qt would take it as a name.
  if (!options.fileName.empty() && options.fileName.find('*') == std::string::npos)
    dialog.selectFile(QString::fromStdString(options.fileName));
  // The loop ends on a cancel or an empty selection; a refused read-only file leads back here for
  // another choice.
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString chosen = dialog.selectedFiles().front();
    const QFileInfo info(chosen);
    // Qt has no option to refuse a read-only file: check it and ask again.
    if (save && info.exists() && ::access(QFile::encodeName(chosen).constData(), W_OK) != 0) {
      QMessageBox box(QMessageBox::Warning, dialog.windowTitle(),
                      chosen + "\nThis file is read-only. Choose another name.", QMessageBox::Ok, &dialog);
      box.setTextFormat(Qt::PlainText);
      box.exec();
      continue;
    }
    return chosen.toStdString();
  }
  return std::nullopt;
}

}  // namespace

// Parts are taken in pairs. A trailing description without a pattern is dropped: "Text|*.txt|All"
// gives only "Text (*.txt)".
QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString pattern = parts[i + 1];
    // The description is trimmed, but the pattern is used exactly as written.
    filters << (description.endsWith(')') ? description : description + " (" + pattern + ")");
  }
  return filters;
}

Answer QtDialogs::message(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) {
  QMessageBox box(QtIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                  buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner_);
  // The texts carry user paths; never let Qt guess rich text from them.
  box.setTextFormat(Qt::PlainText);
  const int pressed = box.exec();
  // With Ok alone, the button pressed does not matter. With Yes/No, closing the box any other way
  // than Yes counts as No.
  if (buttons == Buttons::Ok) return Answer::Ok;
  return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<std::string> QtDialogs::openFile(const FileDialogOptions& options) { return RunFileDialog(owner_, options, false); }

std::optional<std::string> QtDialogs::saveFile(const FileDialogOptions& options) { return RunFileDialog(owner_, options, true); }

std::optional<std::string> QtDialogs::chooseFolder(const std::string& title, const std::string& start) {
  const QString folder =
      QFileDialog::getExistingDirectory(owner_, QString::fromStdString(title), QString::fromStdString(start));
  // Qt returns an empty name on a cancel, which becomes nullopt here.
  if (folder.isEmpty()) return std::nullopt;
  return folder.toStdString();
}

// Returns whether the desktop managed to open the file with some program.
bool QtDialogs::openDocument(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void QtDialogs::showModal(ModalForm& form) { form.execModal(); }

}  // namespace orbek::platform
