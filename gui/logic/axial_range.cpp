/*
 * Wraps the two axial-range computations in floating-point fault checks. Faults are cleared first,
 * so ThrowOnFpFault reports only a fault raised by that one expression.
 */
#include "gui/logic/axial_range.h"

#include <cmath>

#include "core/physics/constants.h"
#include "platform/errors.h"
#include "platform/fp_check.h"

namespace orbek::gui {

long double BoundedAxialEnd(long double Lc) {
  platform::ClearFpFaults();
  const long double zx = std::floor(100 * Lc + 0.5) * 0.005;
  platform::ThrowOnFpFault();
  return zx;
}

double HalfPeriod(long double dk) {
  platform::ClearFpFaults();
  const double x = static_cast<double>(physics::DOUBLE_PI) / static_cast<double>(dk);
  platform::ThrowOnFpFault();
  return x;
}

}  // namespace orbek::gui
