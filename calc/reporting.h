#pragma once
// The engine's reporting: run-log lines with their progress step, debug-log lines, the debug dumps.

namespace orbek::calc {

//! One run-log line followed by one progress step, the engine's convention for every stage, part,
//! driver and writer line. Inside a calculation it first tests the floating-point fault flags, so
//! that the run log stops at the point of a fault (ThrowIfFault).
void Log(const char* line);

}  // namespace orbek::calc
