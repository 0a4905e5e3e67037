#pragma once
// The library's reporting through the main program's bound exports (library/stages/callbacks.h):
// run-log lines, progress steps and debug-log lines.

#include <string>

namespace orbek::library {

//! A run-log line without a progress step.
void Flow(const char* text);
//! A run-log line with the value (the window appends it with 10 significant digits).
void Flow(const char* text, double value);
//! One progress step.
void Step();
//! A run-log line and one progress step: the convention of every stage, part and writer.
void Log(const char* text);
//! A failure's run-log line (run::FailureLine), without a progress step as the other flow lines.
void LogFailure(const std::string& line);
//! A debug-log line, plain or with a value.
void Debug(const char* text);
void Debug(const char* text, double value);

}  // namespace orbek::library
