#pragma once
// What a window asks of the desktop beyond its dialogs: start another program, minimise the
// application, end it. The program uses QtDesktop; tests use RecordingDesktop, which records the
// requests in order and does nothing, so that no test starts a process or loses its event loop.
// No Qt type appears here.

#include <string>

namespace orbek::platform {

class Desktop {
 public:
  virtual ~Desktop() = default;

  //! Starts the program file at the absolute `path` as a new, independent process without
  //! arguments, in the current directory. Never through a shell; a failure is ignored, as the
  //! callers expect.
  virtual void startProgram(const std::string& path) = 0;
  //! Minimises every window of the application.
  virtual void minimiseApplication() = 0;
  //! Ends the application's event loop at once, without a question.
  virtual void endApplication() = 0;
};

}  // namespace orbek::platform
