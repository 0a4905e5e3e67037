#include "gui/logic/run_end.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/run/errors.h"
#include "core/run/log_texts.h"
#include "gui/logic/field_numbers.h"
#include "platform/number_text.h"

namespace orbek::gui {

namespace {

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

//! The text with each word for which `relabel` holds replaced by its field label.
template <class Relabel>
std::string Relabelled(std::string_view text, Relabel relabel) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    if (end == i) {
      out += text[i++];
      continue;
    }
    const std::string_view word = text.substr(i, end - i);
    out += relabel(word) ? FieldLabel(word) : std::string(word);
    i = end;
  }
  return out;
}

//! The refusal line "<names> refused: <rule>" with the engines' names of the inputs as the window
//! labels them ("z0 = 0.5, zx = 0.2 refused: ..." is "Zmin = 0.5, Zmax = 0.2 refused: ..."), in the
//! names and, for the inputs it names, in the rule: other words of a rule stay ("0.01 m" is a unit).
std::string WithFieldLabels(const std::string& refusal) {
  const std::size_t mark = refusal.find(run::REFUSED_MARK);
  if (mark == std::string::npos) return refusal;
  const std::string_view line = refusal;
  std::vector<std::string_view> named;
  std::string out = Relabelled(line.substr(0, mark), [&](std::string_view word) {
    named.push_back(word);
    return true;
  });
  return out + Relabelled(line.substr(mark), [&](std::string_view word) {
           return std::find(named.begin(), named.end(), word) != named.end();
         });
}

std::string Seconds(float startTime, float endTime) {
  const long double elapsed = static_cast<long double>(endTime) - static_cast<long double>(startTime);
  return platform::FloatToStr(static_cast<double>(std::round(elapsed * 100) / 100));
}

}  // namespace

void RunLogRecord::AddLine(const std::string& line) {
  if (afterErrorBanner_) {
    errorMessage_ = line;
    afterErrorBanner_ = false;
  }
  if (line == run::ERROR_BANNER) afterErrorBanner_ = true;
  if (refusal_.empty() && line.find(run::REFUSED_MARK) != std::string::npos) refusal_ = line;
  if (failure_.empty() && line.starts_with(run::FAILURE_MARK)) failure_ = line.substr(std::strlen(run::FAILURE_MARK));
}

std::string RefusedRunText(const std::string& why) {
  return "The calculation was refused; nothing was computed." + (why.empty() ? "" : "\n" + WithFieldLabels(why));
}

std::string TimerText(float startTime, float endTime) {
  return "Calculations took (in seconds):" + Seconds(startTime, endTime);
}

std::optional<EndBox> RunEndBox(const RunLogRecord& log, const RunEnd& end) {
  if (!end.errflags) return std::nullopt;
  const unsigned flags = *end.errflags;
  if (flags & (run::ERR_INPUT | run::ERR_NO_OUTPUT)) {
    return EndBox{RefusedRunText(log.refusal().empty() ? log.errorMessage() : log.refusal()), platform::Icon::Warning};
  }
  // The banner's message says what kind of error ended the run, the first failure line where.
  std::string error;
  if (flags != 0) error = log.errorMessage();
  if (!log.failure().empty()) error += (error.empty() ? "" : "\n") + log.failure();
  if (!error.empty()) error = "\nThe calculation ended with an error: " + error;
  const bool failed = flags != 0 || !log.failure().empty();
  if (log.cancelRequested())
    return EndBox{"The calculation was cancelled after " + Seconds(end.startTime, end.endTime) +
                      " seconds; the files of the passes it stopped were not written." + error,
                  failed ? platform::Icon::Warning : platform::Icon::Information};
  return EndBox{TimerText(end.startTime, end.endTime) + error, failed ? platform::Icon::Warning : platform::Icon::Information};
}

}  // namespace orbek::gui
