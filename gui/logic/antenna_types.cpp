#include "gui/logic/antenna_types.h"
#include "core/run/antennas_and_profiles.h"

namespace orbek::gui {

AntennaRule AntennaRuleFor(int index) {
  // The two m = 0 antennas whose current is symmetric (a single loop, two loops in opposite
  // directions) force m = 0; the co-directed pair couples to m = 1 like the (m odd) types.
  switch (index) {
    case run::ONE_LOOP: return {false, false, false, "0", "1-loop (m=0)"};
    case run::TWO_LOOPS_SAME: return {false, true, true, "1", "2 loops (same dir.)"};
    case run::TWO_LOOPS_OPPOSITE: return {false, true, false, "0", "2 loops (opposite dir.)"};
    case run::NAGOYA_III: return {false, true, true, "1", "Nagoya III (m odd)"};
    case run::BOSWELL: return {true, true, true, "1", "Boswell (m odd)"};
    case run::HALF_HELIX: return {false, true, true, "1", "m=1 Half helix"};
    case run::T_TURN_HELIX: return {true, true, true, "1", "t-turn Helix (m odd)"};
    default: return {false, true, true, "1", ""};
  }
}

}  // namespace orbek::gui
