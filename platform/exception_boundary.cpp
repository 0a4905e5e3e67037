#include "platform/exception_boundary.h"

#include <atomic>
#include <cstdio>

#include "platform/dialogs.h"

namespace orbek::platform {

namespace {
std::atomic<Dialogs*> display{nullptr};
}

void SetExceptionDisplay(Dialogs* dialogs) { display = dialogs; }

void ShowEscapedException(const std::string& message) noexcept {
  Dialogs* d = display;
  try {
    if (d) {
      d->message(message, "ORBEK", Icon::Error, Buttons::Ok);
      return;
    }
  } catch (...) {
    // The box itself failed; fall back to the error stream below.
  }
  std::fprintf(stderr, "ORBEK: %s\n", message.c_str());
}

}  // namespace orbek::platform
