#include "output/phase_deg.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

namespace orbek::output {

long double PhaseDeg(const long double& x, const long double& y) {
  constexpr long double kQuarterPi = std::numbers::pi_v<long double> / 4;
  constexpr long double kHalfPi = std::numbers::pi_v<long double> / 2;
  if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<long double>::quiet_NaN();
  long double t;
  if (x == 0) {
    // Tested before dividing: y/0 would raise the division-by-zero flag, and -0 would turn the
    // phase of (-0, 1) into 270.
    if (y == 0) return std::numeric_limits<long double>::quiet_NaN();
    t = y > 0 ? kHalfPi : -kHalfPi;
  } else if (std::fabs(y) > std::fabs(x) * DBL_MAX) {
    // The quotient would overflow when rounded to double: an infinite q.
    t = (y > 0) == (x > 0) ? kHalfPi : -kHalfPi;
  } else {
    const double q = static_cast<double>(y / x);
    if (q == 1) {
      t = kQuarterPi;
    } else if (q == -1) {
      t = -kQuarterPi;
    } else {
      t = std::atan(q);
    }
  }
  long double p = t * 57.29577951308238;
  if (x < 0) {
    p = p + 180;
  } else if (p < 0) {
    p = p + 360;
  }
  return p;
}

}  // namespace orbek::output
