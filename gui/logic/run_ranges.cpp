#include "gui/logic/run_ranges.h"

#include <cmath>
#include <initializer_list>

#include "core/physics/constants.h"
#include "core/run/run_checks.h"
#include "core/run/run_sizes.h"
#include "gui/logic/axial_range.h"
#include "platform/errors.h"
#include "platform/fp_check.h"

namespace orbek::gui {

BoundedRanges BoundedKRange(long double fo, long double no0, long double Bo0, long double Lc) {
  // The modes divide by Lc and by Bo0 and take the root of fo no0/Bo0: an input that is not a
  // finite number above 0 is refused by its name before anything is derived from it.
  const std::initializer_list<run::NamedValue> inputs = {{"no0", no0}, {"Bo0", Bo0}, {"fo", fo}, {"Lc", Lc}};
  for (const run::NamedValue& input : inputs) {
    if (auto refusal = run::RefuseNotFinite({input})) throw platform::InputRefusal(refusal.reason);
    if (auto refusal = run::RefuseFirst(run::BAD_INPUT, {input}, "must be above 0", run::NotAbove0))
      throw platform::InputRefusal(refusal.reason);
  }
  BoundedRanges r{};
  platform::ClearFpFaults();
  const double fono = static_cast<double>(fo * no0);
  const long double kh = physics::HELICON_K_PER_ROOT * std::sqrt(fono / Bo0);
  r.dk = physics::DOUBLE_PI / Lc;
  r.km0 = r.dk;
  r.kmx = 2 * r.dk * std::floor(kh / r.dk);
  platform::ThrowOnFpFault();
  r.zx = BoundedAxialEnd(Lc);
  r.z0 = -r.zx;
  return r;
}

}  // namespace orbek::gui
