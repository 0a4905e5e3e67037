#pragma once
// The thread of one calculation: created suspended, filled
// by the launch on the GUI thread, started once, and freed by itself when its Execute has returned.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "gui/logic/run_end.h"

namespace orbek::platform {
class Dialogs;
}

namespace orbek::gui {

class WorkerThread {
 public:
  WorkerThread() = default;
  virtual ~WorkerThread() = default;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  //! Starts Execute on a thread of its own; the floating-point environment is set up there first.
  //! Afterwards the thread deletes the object (its destructor runs on the worker) and then posts
  //! `ended` to the GUI thread, behind everything the run sent: the caller must give up its
  //! ownership once Resume has returned, and learns from `ended` that nothing of the worker is left.
  //! When the thread cannot be made, Resume throws and the object stays the caller's, unstarted.
  void Resume(std::function<void()> ended);

  //! The terminate request: it only marks the thread as asked to stop; no engine tests it (a run
  //! stops on its engine's cancel flag). Shared, so that the GUI thread can mark it safely while
  //! the object frees itself.
  std::shared_ptr<std::atomic<bool>> TerminateRequest() const { return terminated_; }

 protected:
  virtual void Execute() = 0;
  //! Whether Resume ran: a discarded object, never started, reports nothing when it is freed.
  bool Started() const { return started_; }

 private:
  void StartThread(std::function<void()> ended);

  std::shared_ptr<std::atomic<bool>> terminated_ = std::make_shared<std::atomic<bool>>(false);
  bool started_ = false;
};

//! A worker of one calculation: it keeps the time of its creation and the engine's error flags and,
//! when a run that was started frees itself, hands both to `showEnd` on the GUI thread, which tells
//! the user how the run ended (the "Timer" box), behind every line the run sent.
class CalculationThread : public WorkerThread {
 public:
  CalculationThread(platform::Dialogs& dialogs, std::function<void(const RunEnd&)> showEnd);
  ~CalculationThread() override;

  float startTime;  //!< ClockSeconds() at creation, before the fields are filled [s]

 protected:
  platform::Dialogs& dialogs_;
  //! Set by Execute from the engine's result; none when no engine was called.
  std::optional<unsigned> errflags_;

 private:
  std::function<void(const RunEnd&)> showEnd_;
};

}  // namespace orbek::gui
