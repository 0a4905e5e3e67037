#pragma once
// The engine's reporting: run-log lines with their progress step and debug-log lines.

#include <memory>

#include "platform/exports.h"

namespace orbek::calc {

//! One run-log line followed by one progress step, the engine's convention for every stage, part,
//! driver and writer line. Inside a calculation it first tests the floating-point fault flags, so
//! that the run log stops at the point of a fault (ThrowIfFault).
void Log(const char* line);

// The plain debug-log line (platform/exports.h) joins the overload with a value below.
using ::rundebugmessage;

//! A debug-log line of the text followed by the value in the log number format: (double)value with
//! 10 significant digits in general notation ("%.10g": 200, 1e+12, 0.0001, 1e-05).
void rundebugmessage(const char* text, long double value);

//! A new text holding first followed by second; the caller owns it.
std::unique_ptr<char[]> ConcatStrings(const char* first, const char* second);

}  // namespace orbek::calc
