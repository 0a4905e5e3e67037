#pragma once
// The GUI-thread queue through which worker threads reach the window. `post` queues the call and
// returns at once; `sync` waits until the GUI thread has run it (for modal boxes raised by a worker).
// Both go through one queue, so calls run in the order sent. Capture texts by value: the caller's
// buffer may change as soon as the call returns. Every call runs inside the exception boundary.

#include <functional>

namespace orbek::platform {

class GuiQueue {
 public:
  //! Binds the queue to the calling thread, which must be the GUI thread, after the QApplication is made.
  static void install();
  static void post(std::function<void()> call);
  //! On the GUI thread itself the call runs at once: a blocking queued call there would deadlock.
  static void sync(std::function<void()> call);
};

}  // namespace orbek::platform
