#include "gui/logic/antenna_types.h"

namespace orbek::gui {

AntennaRule AntennaRuleFor(int index) {
  // The two m = 0 antennas whose current is symmetric (a single loop, two loops in opposite
  // directions) force m = 0; the co-directed pair couples to m = 1 like the (m odd) types.
  switch (index) {
    case 0: return {false, false, false, "0", "1-loop (m=0)"};
    case 1: return {false, true, true, "1", "2 loops (same dir.)"};
    case 2: return {false, true, false, "0", "2 loops (opposite dir.)"};
    case 3: return {false, true, true, "1", "Nagoya III (m odd)"};
    case 4: return {true, true, true, "1", "Boswell (m odd)"};
    case 5: return {false, true, true, "1", "m=1 Half helix"};
    case 6: return {true, true, true, "1", "t-turn Helix (m odd)"};
    default: return {false, true, true, "1", ""};
  }
}

}  // namespace orbek::gui
