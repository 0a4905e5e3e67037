/*
 * Keeps the debug log's lines in a deque and indexes them in two sets of views: allLines_ covers
 * every line since the last Clear, and runLines_ only those since MarkRunStart. Each add rule
 * consults one of them before Append.
 */
#include "gui/logic/debug_log_model.h"

namespace orbek::gui {

bool DebugLogModel::IsScanPointLine(std::string_view line) {
  return line.starts_with("no ") || line.starts_with("Bo ");
}

void DebugLogModel::Append(std::string_view line) {
  const std::string& stored = lines_.emplace_back(line);
  allLines_.insert(stored);
  runLines_.insert(stored);
}

void DebugLogModel::MarkRunStart() { runLines_.clear(); }

bool DebugLogModel::AddRunLine(std::string_view line) {
  if (IsScanPointLine(line)) {
    // If the log ends with "Bo 0.1", a new "no 5" or "Bo 0.2" is refused.
    if (!lines_.empty() && lines_.back().starts_with("Bo ")) return false;
  } else if (runLines_.contains(line)) {
    return false;
  }
  Append(line);
  return true;
}

bool DebugLogModel::AddValueLine(std::string_view line) {
  if (!IsScanPointLine(line) && allLines_.contains(line)) return false;
  Append(line);
  return true;
}

void DebugLogModel::AddLine(std::string_view line) { Append(line); }

void DebugLogModel::Clear() {
  lines_.clear();
  allLines_.clear();
  runLines_.clear();
}

}  // namespace orbek::gui
