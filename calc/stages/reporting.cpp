#include "calc/stages/reporting.h"

#include "calc/stages/faults.h"
#include "core/run/log_texts.h"

namespace orbek::calc {

void Log(const char* line) {
  ThrowIfFault();
  programflow(line);
  countup();
}

void LogFailure(const std::string& line) {
  programflow(line.c_str());
  countup();
}

void rundebugmessage(const char* text, long double value) {
  ::rundebugmessage(run::WithLogValue(text, static_cast<double>(value)).get());
}

}  // namespace orbek::calc
