/*
 * Sends engine log lines to the platform run log, each counted as one progress step.
 */
#include "calc/stages/reporting.h"

#include "core/run/log_texts.h"

namespace orbek::calc {

void Log(const char* line) {
  programflow(line);
  countup();
}

void LogFailure(const std::string& line) { Log(line.c_str()); }

// The value is narrowed to double before formatting.
void rundebugmessage(const char* text, long double value) {
  ::rundebugmessage(run::WithLogValue(text, static_cast<double>(value)).get());
}

}  // namespace orbek::calc
