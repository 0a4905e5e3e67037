#pragma once
// Sizes that a run derives from its inputs: the number of k intervals, of axial steps, the radial
// row of the z line, and the automatic k range of the bounded cavity. One function each, shared by
// the engines' intake, their automatic k range and field lines and by the plot page, so that the
// arrays and the loops that fill them always agree. Each engine applies them in its own number
// type (long double, the default, or double); the caller bounds the inputs first, so that every
// count fits an int.

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/physics/constants.h"

namespace orbek::run {

//! Relative tolerance of the counts of steps: a range that is a whole number of steps up to the
//! rounding of either engine's number type counts exactly that number.
inline constexpr double COUNT_TOLERANCE = 1e-9;

//! The tolerance of a count's quotient q: COUNT_TOLERANCE relative, and absolute where |q| < 1.
template <typename Real>
Real CountTolerance(Real q) {
  return COUNT_TOLERANCE * std::max(Real(1), std::fabs(q));
}

//! Number of k intervals nk of the range km0..kmx with step dk [m^-1]: the ceiling of the quotient
//! (kmx - km0)/dk, taken after a relative 1e-9 is subtracted, and never below 0. A range that is a
//! whole number of steps up to rounding (the bounded cavity's 2f - 1 steps, or 5..5.9 by 0.3, whose
//! extended quotient is 3.0000000000000000002) thus gains no last interval of a few ulp, whose end
//! point would count twice at full weight in the field sums.
template <typename Real = long double>
int KIntervalCount(std::type_identity_t<Real> km0, std::type_identity_t<Real> dk, std::type_identity_t<Real> kmx) {
  const Real q = (kmx - km0) / dk;
  const Real n = std::ceil(q - CountTolerance(q));
  // A count beyond an int (a range no check bounded) saturates: converting it would be undefined.
  if (!std::isgreater(n, Real(0))) return 0;
  if (!std::isless(n, static_cast<Real>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(n);
}

//! Number of axial steps nz of the range z0..zx [m] with the 0.01 m step: the floor of the product
//! (zx - z0)*100 in Real, taken after a relative 1e-9 is added, so that both engines count the same
//! steps. A range that is a whole number of steps up to rounding counts them all in either number
//! type: the double product of -0.29 .. 0.29 is 57.999999999999993 (a plain floor gave the library
//! 57 steps, the extended product 58), that of 0 .. 0.29 28.999999999999996.
template <typename Real = long double>
int AxialStepCount(std::type_identity_t<Real> z0, std::type_identity_t<Real> zx) {
  const Real d = (zx - z0) * 100;
  return static_cast<int>(std::floor(d + CountTolerance(d)));
}

//! Radial row of the z line at rp [m]: floor((rp/a)(N + 1)), the quotient, then the product in
//! Real, rounded to double before the floor; the row whose radius is the smallest grid radius
//! strictly above rp ((0.05, 49, 0.02) gives 20, r = 0.021 m).
template <typename Real = long double>
int RadialRowOf(std::type_identity_t<Real> rp, std::type_identity_t<Real> a, std::type_identity_t<Real> N) {
  const Real x = (rp / a) * (N + 1);
  return static_cast<int>(std::floor(static_cast<double>(x)));
}

//! Estimated helicon wave number [m^-1] of fo [Hz], no [cm^-3], Bo [G]: sqrt(fo*no/Bo) * 1.12e-7,
//! quotient and root in Real.
template <typename Real = long double>
Real EstimatedHeliconK(std::type_identity_t<Real> fo, std::type_identity_t<Real> no, std::type_identity_t<Real> Bo) {
  return std::sqrt(fo * no / Bo) * physics::HELICON_K_PER_ROOT;
}

//! k maximum [m^-1] of the point (no [cm^-3], Bo [G]) in a cavity of length Lc [m] at the
//! frequency fo [Hz]: with u = pi/Lc and r = kh/u, kh the estimated helicon wave number, 2u ceil(r)
//! when r < 1, else 2u floor(r); at least 2 pi/Lc. pi is the engine's value of its automatic range
//! (the built-in engine's 3.141592653589793, the library's 3.14159265358979). The cavity's axial
//! modes are k = n pi/Lc; this range keeps an even number of them.
template <typename Real = long double>
Real AutoKMaxOf(std::type_identity_t<Real> fo, std::type_identity_t<Real> Lc, std::type_identity_t<Real> no,
                std::type_identity_t<Real> Bo, std::type_identity_t<Real> pi) {
  const Real kh = EstimatedHeliconK<Real>(fo, no, Bo);
  const Real u = pi / Lc;
  const Real r = kh / u;
  // floor and ceil take the ratio rounded to double, as the engines' elementary functions do.
  return r < 1 ? (u * 2) * std::ceil(static_cast<double>(r)) : (u * 2) * std::floor(static_cast<double>(r));
}

//! The largest AutoKMaxOf over the points of a scan, the field outer and the density inner, 0 before
//! the first; the search ends once cancelled() is true, since no later point is calculated and so no
//! range needs room.
template <typename Real, class Cancelled>
Real LargestAutoKMax(std::type_identity_t<Real> fo, std::type_identity_t<Real> Lc, const std::vector<Real>& densities,
                     const std::vector<Real>& fields, std::type_identity_t<Real> pi, Cancelled cancelled) {
  Real largest = 0;
  for (const Real Bo : fields)
    for (const Real no : densities) {
      if (cancelled()) return largest;
      const Real k = AutoKMaxOf<Real>(fo, Lc, no, Bo, pi);
      if (k > largest) largest = k;
    }
  return largest;
}

//! Upper bound of the k intervals of every calculation of a run, for the input checks' size test;
//! p holds the run's inputs (Automatic, km0, dk, kmx, fo, no0, dno, nox, Bo0, Lc). With Automatic the
//! k maximum of a point is an even multiple of u = pi/Lc, at least 2u and at most twice the
//! estimated helicon wave number, which is largest at the highest density and the lowest field of
//! the scans (no0 or nox, Bo0).
template <typename Real, class Params>
Real KIntervalBound(const Params& p, std::type_identity_t<Real> pi) {
  if (!p.Automatic) return std::ceil((p.kmx - p.km0) / p.dk);
  const Real noMax = (p.dno != 0 && p.nox > p.no0) ? p.nox : p.no0;
  const Real u = pi / p.Lc;
  const Real kmxMax = std::max(2 * u, 2 * EstimatedHeliconK<Real>(p.fo, noMax, p.Bo0));
  return std::ceil((kmxMax - p.km0) / p.dk);
}

}  // namespace orbek::run
