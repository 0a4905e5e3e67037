// Tolvenar: the start screen shipped in the ORBEK distribution folder. Shows its picture window and
// runs the event loop until a click on the close glyph ends it.

#include <QApplication>
#include <exception>

#include "platform/exception_boundary.h"
#include "platform/program_folder.h"
#include "platform/qt_desktop.h"
#include "platform/qt_dialogs.h"
#include "startscreen/form1.h"
#include "startscreen/start_screen_actions.h"

int main(int argc, char** argv) {
  using namespace orbek;
  // No application name is set: the program file's name stands in the task bar.
  QApplication app(argc, argv);
  platform::QtDialogs dialogs;
  platform::QtDesktop desktop;
  platform::SetExceptionDisplay(&dialogs);
  int status = 1;
  try {
    // The distribution lies beside the start screen, wherever it was started from.
    startscreen::StartScreenActions actions(dialogs, desktop, platform::ProgramFolder());
    startscreen::TForm1 Form1(actions);
    dialogs.setOwner(&Form1);
    Form1.show();
    status = app.exec();
  } catch (const std::exception& e) {
    // A failure while starting is shown and ends the program as a failure, not with status 0. The
    // window is gone by now and must not own the box.
    dialogs.setOwner(nullptr);
    platform::ShowEscapedException(e.what());
  } catch (...) {
    dialogs.setOwner(nullptr);
    platform::ShowEscapedException("Unknown exception");
  }
  platform::SetExceptionDisplay(nullptr);
  return status;
}
