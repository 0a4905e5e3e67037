#pragma once
// The engine's reporting: run-log lines with their progress step and debug-log lines.

#include <string>

#include "platform/exports.h"

namespace orbek::calc {

//! One run-log line followed by one progress step, the engine's convention for every stage, part,
//! driver and writer line. It tests no fault flags: each step that computes ends at the checkpoint
//! TestFpFlagsAtStageEnd (calc/stages/faults.h), before the next line.
void Log(const char* line);

//! A failure's run-log line (run::FailureLine) with its progress step.
void LogFailure(const std::string& line);

// The plain debug-log line (platform/exports.h) joins the overload with a value below.
using ::rundebugmessage;

//! A debug-log line of the text followed by (double)value in the log number format
//! (run::WithLogValue).
void rundebugmessage(const char* text, long double value);

}  // namespace orbek::calc
