/*
 * Gives the seconds since program start through a replaceable function pointer, which by default
 * reads the steady clock.
 */
#include "gui/logic/run_clock.h"

#include <chrono>

namespace orbek::gui {

namespace {

// Captured at static initialization, so times count from program load.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - programStart)
      .count();
}

}  // namespace

std::int64_t (*ClockMilliseconds)() = &SteadyMilliseconds;

float ClockSeconds() {
  const float ms = static_cast<float>(ClockMilliseconds());
  return static_cast<float>(ms * 0.001);
}

}  // namespace orbek::gui
