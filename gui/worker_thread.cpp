#include "gui/worker_thread.h"

#include <exception>
#include <string>
#include <thread>

#include "gui/logic/run_clock.h"
#include "platform/exception_boundary.h"
#include "platform/fp_setup.h"
#include "platform/gui_queue.h"

namespace orbek::gui {

void WorkerThread::Resume(std::function<void()> ended) {
  started_ = true;
  try {
    StartThread(std::move(ended));
  } catch (...) {
    started_ = false;  // never ran: the caller still owns and discards the object
    throw;
  }
}

void WorkerThread::StartThread(std::function<void()> ended) {
  std::thread([this, ended = std::move(ended)] {
    platform::SetUpFloatingPoint();
    std::string escaped;
    try {
      Execute();
    } catch (const std::exception& e) {
      escaped = e.what();
    } catch (...) {
      escaped = "Unknown exception";
    }
    // The engines throw nothing; anything else is shown like an exception of a handler, in order.
    if (!escaped.empty()) platform::GuiQueue::post([escaped] { platform::ShowEscapedException(escaped); });
    delete this;
    platform::GuiQueue::post(ended);
  }).detach();
}

CalculationThread::CalculationThread(platform::Dialogs& dialogs, std::function<void(const RunEnd&)> showEnd)
    : startTime(ClockSeconds()), dialogs_(dialogs), showEnd_(std::move(showEnd)) {}

CalculationThread::~CalculationThread() {
  if (!Started() || !showEnd_) return;
  const RunEnd end{startTime, ClockSeconds(), errflags_};
  // A modal box, so shown by the GUI thread; it waits there behind every line the run sent.
  platform::GuiQueue::sync([&] { showEnd_(end); });
}

}  // namespace orbek::gui
