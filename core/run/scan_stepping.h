#pragma once
// Stepping of the density and field scans, shared by the built-in engine (long double), the
// calculation library (double) and the plot page, which must name exactly the points an engine
// computes. Qt-free and free of engine state: everything it needs is in ScanRange.
//
// A scan runs from start towards end: linear (mode 0) adds step, logarithmic (mode 1) multiplies
// by 10^(1/step), step being points per decade. A value that overshoots the end by less than one
// step is set to the end, so the end is always the last point. A value that falls short of the end
// by less than a millionth of a step counts as the end too: without that rule, 100 to 1000 at two
// points per decade gives 100, 316.2, 999.99999999999999994 and then 1000 in long double but 100,
// 316.2, 1000 in double, and the two engines and the plot would disagree on the points.

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace orbek::run {

//! One scanned variable: no [cm^-3] with dno, nox, dnoIncrem, or Bo [G] with dBo, Box, dBoIncrem.
template <typename Real>
struct ScanRange {
  Real start = 0;  //!< first value
  Real step = 0;   //!< linear step, or points per decade; 0 means no scan
  Real end = 0;    //!< last value
  int mode = 0;    //!< 0 linear, 1 logarithmic; any other mode does not move the value
};

//! Share of one step within which a value counts as the end of the scan: well above the rounding
//! of 10^5 steps in double, well below any spacing a user would ask for.
constexpr double SCAN_END_TOLERANCE = 1e-6;

//! (no, Bo) points of a run at most, and so points of one scanned variable: the engines refuse a
//! larger scan, the plot page its lists.
constexpr int SCAN_POINTS_MAX = 100000;

//! Steps value in place: value + step (linear) or value * 10^(1/step) (logarithmic), the power
//! formed in Real.
template <typename Real>
void AdvanceScanValue(Real& value, const ScanRange<Real>& s) {
  if (s.mode == 0) {
    value = value + s.step;
  } else if (s.mode == 1) {
    value = value * std::pow(static_cast<Real>(10), 1 / s.step);
  }
}

//! The value that AdvanceScanValue would give, without changing the argument.
template <typename Real>
Real NextScanValue(Real value, const ScanRange<Real>& s) {
  AdvanceScanValue(value, s);
  return value;
}

//! Whether the stepped value is a point of the scan. A value within the tolerance of the end, or
//! beyond it by less than one step, is set to the end and is the last point: the next step from
//! the end lands on n = NextScanValue(end), which ends the scan.
template <typename Real>
bool ContinueScan(Real& value, const ScanRange<Real>& s) {
  const Real n = NextScanValue(s.end, s);
  const Real tolerance = static_cast<Real>(SCAN_END_TOLERANCE) * (n - s.end);
  if (value < s.end - tolerance) return true;
  if (value < n - tolerance) {
    value = s.end;
    return true;
  }
  return false;
}

//! Every value of one scanned variable in the order of the scan: the start alone when the step
//! is 0 or the start lies above the end. At most maxPoints values; the input checks refuse scans
//! that would have more, so the bound is never reached in a run that passed them.
template <typename Real>
std::vector<Real> ScanPoints(const ScanRange<Real>& s, std::size_t maxPoints = SCAN_POINTS_MAX) {
  std::vector<Real> points{s.start};
  if (s.step == 0 || s.start > s.end) return points;
  Real value = s.start;
  while (points.size() < maxPoints) {
    AdvanceScanValue(value, s);
    if (!ContinueScan(value, s)) break;
    points.push_back(value);
  }
  return points;
}

//! Number of points of the scan of one variable, computed in Real: 1 for a step of 0 (no scan) or
//! a start above the end (the start alone); otherwise (end - start)/step + 1 (linear) or step times
//! the decades + 1 (logarithmic), and infinite when the scan would not end: a mode other than 0 or
//! 1, a step that does not move the largest value of the scan (a linear step not above one ulp of
//! the end, a factor 10^(1/step) not above 1 by more than the rounding), or a factor or an end
//! times the factor that is not finite.
template <typename Real>
Real ScanPointCount(const ScanRange<Real>& s) {
  const Real never = std::numeric_limits<Real>::infinity();
  if (s.step == 0) return 1;
  if (s.mode != 0 && s.mode != 1) return never;
  if (s.start > s.end) return 1;
  if (s.mode == 0) {
    const Real ulp = std::nextafter(s.end, never) - s.end;
    return s.step > ulp ? (s.end - s.start) / s.step + 1 : never;
  }
  const Real decades = std::log10(s.end / s.start);
  const Real exponent = 1 / s.step;
  // 32 decades below the largest power of ten: the factor and the end times it stay finite.
  const Real limit = static_cast<Real>(std::numeric_limits<Real>::max_exponent10 - 32);
  if (exponent > limit || exponent + std::log10(s.end) > limit) return never;
  const Real factor = std::pow(static_cast<Real>(10), exponent);
  return factor > 1 + 4 * std::numeric_limits<Real>::epsilon() ? s.step * decades + 1 : never;
}

//! Whether the scan of one variable reaches its end within maxPoints points (ScanPointCount). The
//! plot page refuses its lists when this is false, so that ScanPoints never reaches its bound.
template <typename Real>
bool ScanTerminates(const ScanRange<Real>& s, Real maxPoints = SCAN_POINTS_MAX) {
  return ScanPointCount(s) <= maxPoints;
}

//! Whether the scans of both variables end and give at most maxPairs (no, Bo) points together:
//! every pass computes one calculation per pair. The engines refuse a run when this is false.
template <typename Real>
bool ScanPairsWithin(const ScanRange<Real>& no, const ScanRange<Real>& Bo, Real maxPairs = SCAN_POINTS_MAX) {
  return ScanPointCount(no) * ScanPointCount(Bo) <= maxPairs;
}

//! Which variable tells the points of the spectrum, radial-power and axial-power scans apart, from
//! the two ranges, the tests in this order: 0 both scanned (each point a (Bo, no) pair), 1 no
//! scanned with Bo fixed, 2 Bo scanned with no fixed (also when nothing is scanned or both ranges
//! hold one point).
template <typename Real>
int ScanTypeOf(const ScanRange<Real>& no, const ScanRange<Real>& Bo) {
  if (no.step <= 0) return 2;
  if (Bo.step <= 0) return 1;
  if (no.start == no.end) return 2;
  if (Bo.start == Bo.end) return 1;
  if (no.start > no.end) return 2;
  if (Bo.start > Bo.end) return 1;
  return 0;
}

}  // namespace orbek::run
