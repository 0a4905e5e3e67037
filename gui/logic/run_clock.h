#pragma once
// The clock of a calculation's elapsed time, as the box at its end reports it (gui/logic/run_end.h).

#include <cstdint>

namespace orbek::gui {

//! Wall-clock milliseconds since the program started (steady, whole milliseconds). A test seam:
//! tests put a clock of their own here.
extern std::int64_t (*ClockMilliseconds)();

//! Seconds since the program started in single precision: the milliseconds as a float, times 0.001
//! (a double constant), stored as a float again. Both ends of a run pass through this rounding.
float ClockSeconds();

}  // namespace orbek::gui
