#pragma once
// The exception boundary around every event handler: an exception that escapes a handler is shown in
// the application's exception box (the exception's message under the caption "ORBEK") and the event
// loop goes on. No exception ever reaches Qt.

#include <exception>
#include <string>

namespace orbek::platform {

class Dialogs;

//! Where escaped exceptions are shown; set once by the program (and by each window test).
void SetExceptionDisplay(Dialogs* dialogs);

//! Shows the message of an escaped exception. Without a display it goes to the error stream.
void ShowEscapedException(const std::string& message) noexcept;

//! Runs the handler inside the boundary.
template <class F>
void RunGuarded(F&& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowEscapedException(e.what());
  } catch (...) {
    ShowEscapedException("Unknown exception");
  }
}

}  // namespace orbek::platform
