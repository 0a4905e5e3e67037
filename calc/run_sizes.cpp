/*
 * Turns run inputs into integer counts: k intervals, 0.01 m axial steps and the radial row of rp,
 * plus an estimated helicon wave number.
 */
#include "calc/run_sizes.h"

#include <algorithm>
#include <cmath>

namespace orbek::calc {

int KIntervalCount(long double km0, long double dk, long double kmx) {
  const long double q = (kmx - km0) / dk;
  // At least 1e-9 absolute, so a quotient near 0 still drops a few-ulp excess; a negative range
  // gives 0.
  const long double tolerance = 1e-9 * std::max(1.0L, std::fabs(q));
  return std::max(0, static_cast<int>(std::ceil(q - tolerance)));
}

int AxialStepCount(long double z0, long double zx) {
  const long double d = (zx - z0) * 100;
  return static_cast<int>(std::floor(static_cast<double>(d)));
}

int RadialRowOf(long double rp, long double a, long double N) {
  const long double x = (rp / a) * (N + 1);
  return static_cast<int>(std::floor(static_cast<double>(x)));
}

long double EstimatedHeliconK(long double fo, long double no, long double Bo) {
  return std::sqrt(fo * no / Bo) * 1.12e-7;
}

}  // namespace orbek::calc
