#pragma once
// The antenna types of the antenna list (item index = antenna number `ant`) and what choosing one
// does to the fields that depend on it.

#include <array>
#include <string>
#include <string_view>

#include "core/run/antennas_and_profiles.h"

namespace orbek::gui {

inline constexpr std::array<std::string_view, run::ANTENNA_TYPES> kAntennaTypes = {
    "1 Loop (m=0)",       "2 Loop++ (m=0)",  "2 Loop-+ (m=0)",      "Nagoya III (m odd)",
    "Boswell (m odd)",    "Half Helix (m odd)", "t-turn Helix (m odd)"};

struct AntennaRule {
  bool NtEnabled;              // turns (t-turn helix) or gap angle (Boswell)
  bool LAEnabled;              // antenna length: a single loop has none
  bool mEnabled;               // the m = 0 antennas fix the azimuthal mode
  std::string_view m;          // text that Edit_m receives
  std::string_view statusText; // empty: the status line is left unchanged
};

//! The rule for item `index`, or for -1 (typed text that is no item) and any other index.
AntennaRule AntennaRuleFor(int index);

//! The antenna index read from a file as a list index: one beyond the items selects none.
inline int AntennaIndexInList(int index) { return index >= 0 && index < int(kAntennaTypes.size()) ? index : -1; }

}  // namespace orbek::gui
