/*
 * Walks the table from its last row down, so the topmost control under the point wins.
 */
#include "startscreen/picture_controls.h"

namespace orbek::startscreen {

std::optional<std::size_t> ControlAt(int x, int y) {
  if (x < 0 || y < 0 || x >= kClientWidth || y >= kClientHeight) return std::nullopt;
  for (std::size_t i = kPictureControls.size(); i-- > 0;)
    if (kPictureControls[i].contains(x, y)) return i;
  return std::nullopt;
}

}  // namespace orbek::startscreen
