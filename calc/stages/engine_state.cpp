/*
 * Defines the one engine record and the atomic ConstThCancel byte, zero at start.
 */
#include "calc/stages/engine_state.h"

namespace orbek::calc {

EngineState engine;

}  // namespace orbek::calc

std::atomic<std::uint8_t> ConstThCancel{0};
