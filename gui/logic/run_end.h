#pragma once
// The box that ends every run of an engine ("Timer"): how long a finished run took, or that the run
// was refused before anything was computed and why, that it was cancelled, or that it ended with an
// error.
//
// The engines return their error flags, and tell the rest only through the run log: a refusal as
// the line "<input> = <value> refused: <rule>" before the end banner, a failure during the run as a
// line "ERROR! <what> failed: <reason>" (run::FailureLine: a stage at a scan point, the solve of a
// k point, the user formula at a k, a file), an error as the banner "ERROR!" followed by the error's
// message. The window records those
// lines as they arrive, so the box can say what the run log says, also when the log has been cleared
// meanwhile or its lines are wider than the pane.

#include <optional>
#include <string>

#include "platform/dialogs.h"

namespace orbek::gui {

//! What the run log and the window told of the current run.
class RunLogRecord {
 public:
  //! A launch: nothing of the previous run is kept.
  void Start() { *this = RunLogRecord(); }
  //! A line of the run log, in the order the engine sent it.
  void AddLine(const std::string& line);
  //! "&Cancel", or a close of the window, asked the run to stop.
  void MarkCancelRequested() { cancelRequested_ = true; }

  const std::string& refusal() const { return refusal_; }
  const std::string& errorMessage() const { return errorMessage_; }
  //! The first failure line of the run, without its mark.
  const std::string& failure() const { return failure_; }
  bool cancelRequested() const { return cancelRequested_; }

 private:
  std::string refusal_;
  std::string errorMessage_;
  std::string failure_;
  bool afterErrorBanner_ = false;
  bool cancelRequested_ = false;
};

//! The end of a run as its worker saw it.
struct RunEnd {
  float startTime, endTime;           //!< ClockSeconds() at the worker's creation and at its end [s]
  std::optional<unsigned> errflags;   //!< the engine's error flags; none when no engine was called
};

struct EndBox {
  std::string text;
  platform::Icon icon;
};

//! "Calculations took (in seconds):" and the time rounded to hundredths: (1, 3.5) gives ":2.5",
//! (1, 1.234) ":0.23"; both ends pass through single precision, so finer digits would be noise.
std::string TimerText(float startTime, float endTime);

//! "The calculation was refused; nothing was computed." and, on a line of its own, why: a refusal
//! line with its inputs named as the window labels them, or another reason as it is.
std::string RefusedRunText(const std::string& why);

//! The box of the run: refused (an input check or no output; the refusal line, else the error
//! message), cancelled, ended with an error (the banner's message and the first failure line; also a
//! run whose banner said "all done!" after a failure line), or finished, which alone shows the
//! information icon.
//! None when no engine was called: the launch ended before, and the box that said why was shown
//! (a library that could not be loaded), so a time would count only the seconds spent on that box.
std::optional<EndBox> RunEndBox(const RunLogRecord& log, const RunEnd& end);

}  // namespace orbek::gui
