#pragma once
// Bits of `outflags`, the requested outputs, as the Outputs page sets them and the launch hands them on.

#include <cstdint>

namespace orbek::gui {

enum OutFlag : std::uint32_t {
  RPk = 0x01, RPr = 0x02, BEzp = 0x04, BErp = 0x08, RnB = 0x10, Skj = 0x20, Snj = 0x40, RPz = 0x80
};

}  // namespace orbek::gui
