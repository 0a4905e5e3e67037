#include "gui/logic/run_ranges.h"

#include <cmath>

#include "core/physics/constants.h"
#include "core/run/run_sizes.h"
#include "gui/logic/axial_range.h"
#include "platform/errors.h"
#include "platform/fp_check.h"

namespace orbek::gui {

BoundedRanges BoundedKRange(long double fo, long double no0, long double Bo0, long double Lc) {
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
