#include "gui/logic/run_end.h"

#include <cmath>
#include <cstring>

#include "core/run/errors.h"
#include "core/run/log_texts.h"
#include "platform/number_text.h"

namespace orbek::gui {

namespace {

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

std::string TimerText(float startTime, float endTime) {
  return "Calculations took (in seconds):" + Seconds(startTime, endTime);
}

EndBox RunEndBox(const RunLogRecord& log, const RunEnd& end) {
  const unsigned flags = end.errflags.value_or(0);
  if (flags & (run::ERR_INPUT | run::ERR_NO_OUTPUT)) {
    const std::string& why = log.refusal().empty() ? log.errorMessage() : log.refusal();
    return {"The calculation was refused; nothing was computed." + (why.empty() ? "" : "\n" + why),
            platform::Icon::Warning};
  }
  // The banner's message says what kind of error ended the run, the first failure line where.
  std::string error;
  if (flags != 0) error = log.errorMessage();
  if (!log.failure().empty()) error += (error.empty() ? "" : "\n") + log.failure();
  if (!error.empty()) error = "\nThe calculation ended with an error: " + error;
  const bool failed = flags != 0 || !log.failure().empty();
  if (log.cancelRequested())
    return {"The calculation was cancelled after " + Seconds(end.startTime, end.endTime) +
                " seconds; the files of the passes it stopped were not written." + error,
            failed ? platform::Icon::Warning : platform::Icon::Information};
  if (failed || !end.errflags) return {TimerText(end.startTime, end.endTime) + error, platform::Icon::Warning};
  return {TimerText(end.startTime, end.endTime), platform::Icon::Information};
}

}  // namespace orbek::gui
