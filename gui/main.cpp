// Orbek10: the main program. Sets up floating point, makes the application and its three windows,
// and runs the event loop until the main window closes.

#include <QApplication>
#include <QScreen>
#include <clocale>
#include <exception>

#include "gui/orbek_windows.h"
#include "platform/exception_boundary.h"
#include "platform/fp_setup.h"
#include "platform/gui_queue.h"
#include "platform/qt_dialogs.h"

int main(int argc, char** argv) {
  using namespace orbek;
  platform::SetUpFloatingPoint();
  QApplication app(argc, argv);
  // Qt sets the locale from the environment; every number is read and written in the C locale.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("ORBEK");
  platform::GuiQueue::install();
  platform::QtDialogs dialogs;
  platform::SetExceptionDisplay(&dialogs);
  try {
    gui::OrbekWindows windows(dialogs);
    dialogs.setOwner(&windows.main);
    if (QScreen* screen = QGuiApplication::primaryScreen())
      windows.main.move(screen->availableGeometry().center() - windows.main.rect().center());
    windows.main.show();
    const int status = app.exec();
    platform::SetExceptionDisplay(nullptr);
    return status;
  } catch (const std::exception& e) {
    // A failure while starting is shown and ends the program as a failure, not with status 0. The
    // windows are gone by now: the box must not name the main window as its owner.
    dialogs.setOwner(nullptr);
    dialogs.message(e.what(), "ORBEK", platform::Icon::Error, platform::Buttons::Ok);
    platform::SetExceptionDisplay(nullptr);
    return 1;
  }
}
