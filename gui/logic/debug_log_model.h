#pragma once
// The lines of the debug log with the two de-duplication rules of its writers, free of Qt. The window
// keeps one model beside its memo and applies every debug-log notification to it on the GUI thread,
// in the order sent, so that each rule sees every line sent before it.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace orbek::gui {

class DebugLogModel {
 public:
  //! A run of the built-in engine begins: only lines added from here on count for AddRunLine.
  void MarkRunStart();

  //! The built-in engine's rule. A scan-point line ("no " or "Bo " first) is added unless the last
  //! line of the log begins with "Bo " (then no result was logged since the previous point); any
  //! other line is added unless a line of the current run is equal to it. \return whether added.
  bool AddRunLine(std::string_view line);

  //! The library's rule for a line with a value: a scan-point line is always added; any other line
  //! is added unless some line of the log, of any run, is equal to it. \return whether added.
  bool AddValueLine(std::string_view line);

  //! A plain line, always added.
  void AddLine(std::string_view line);

  //! "Clear Log", also during a run: the run's lines are gone, and every later line of the run
  //! counts for the run's rule.
  void Clear();

  const std::deque<std::string>& Lines() const { return lines_; }

 private:
  static bool IsScanPointLine(std::string_view line);
  void Append(std::string_view line);

  // A deque keeps its strings in place, so the sets can view them.
  std::deque<std::string> lines_;
  std::unordered_set<std::string_view> allLines_;
  std::unordered_set<std::string_view> runLines_;
};

}  // namespace orbek::gui
