#include "platform/qt_desktop.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QWidget>

namespace orbek::platform {

void QtDesktop::startProgram(const std::string& path) {
  // Started directly by its path: a shell would split a path with blanks, and a bare name would be
  // looked up in PATH. The new process keeps the current directory.
  QProcess::startDetached(QFile::decodeName(path.c_str()), {});
}

void QtDesktop::minimiseApplication() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible()) top->showMinimized();
}

void QtDesktop::endApplication() { QCoreApplication::quit(); }

}  // namespace orbek::platform
