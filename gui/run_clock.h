#pragma once
// The elapsed time of a calculation, as the "Timer" box reports it.

#include <cstdint>
#include <string>

namespace orbek::gui {

//! Wall-clock milliseconds since the program started (steady, whole milliseconds). A test seam:
//! tests put a clock of their own here.
extern std::int64_t (*ClockMilliseconds)();

//! Seconds since the program started in single precision: the milliseconds as a float, times 0.001
//! (a double constant), stored as a float again. Both ends of a run pass through this rounding.
float ClockSeconds();

//! "Calculations took (in seconds):" and end - start, formed in extended precision and written as a
//! double in the window's number format: (1, 3.5) gives ":2.5", (1, 1.234) ":0.233999967575073".
std::string TimerText(float startTime, float endTime);

}  // namespace orbek::gui
