#pragma once
// A recording implementation of the engine callbacks (platform/exports.h) for tests: every call is
// kept in order, with its text, so that a test can compare the exact run log and the order of the
// end-of-run notification.

#include <mutex>
#include <string>
#include <vector>

namespace orbek::testing {

enum class Call { CountUp, CountMin, CountMax, ProgramFlow, DebugMessage, RunDebugMessage, RunStart, RsetBTN };

struct Event {
  Call call;
  std::string text;  // the line as the window would show it; empty for calls without text
};

class Recorder {
 public:
  static Recorder& Instance();

  void Record(Call call, std::string text = {});
  void Clear();
  std::vector<Event> Events() const;

  // The lines given to the run log, in order.
  std::vector<std::string> RunLog() const;
  // The texts given to the debug log (plain and run-scoped), in order, before any de-duplication.
  std::vector<std::string> DebugLines() const;
  // Number of progress steps recorded.
  int CountUps() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

}  // namespace orbek::testing
