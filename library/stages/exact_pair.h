#pragma once
// The two exact solutions of one k point, integrated outwards together, each by a CVODE solve of its
// own, and kept independent (library/stages/exact_basis.h).
//
// Between two output radii the pair is tested at every stop: once it has lost its independence
// beyond ORTHOGONALISE_BOUND, solution 1 is made orthogonal to solution 2 there and its solve goes on
// afresh (solution 2 goes on as it is). Both are normalised when a norm nears the ends of the
// doubles. When the independence is lost beyond REDO_BOUND within one stretch (so fast does
// solution 2 outgrow solution 1 that the solves could not resolve solution 1 on the way), the
// stretch is taken again, shorter, from the pair at its start; the shorter stretch stays for the
// rest of the k point. A stretch of MIN_STRETCH of an output step that still loses that much is a k
// that cannot be solved to the tolerance: a SolverFailure.
//
// The solves weigh the error of each complex component by its modulus (a relative tolerance of the
// field, not of its real and imaginary parts apart, one of which may pass through zero), and hold
// E_z/c EZ_TIGHTENING times tighter than the others: inside the column the plasma keeps it five
// orders of magnitude below the magnetic field, and it takes most of its error from the other
// components through the coupling P E_z (|P| is 1e5 and more), while the currents and the field
// maps take it multiplied by P.

#include <array>
#include <string>
#include <vector>

#include "library/stages/exact_basis.h"
#include "library/stages/k_point.h"
#include "library/stages/ode_solve.h"

namespace orbek::library {

constexpr double ORTHOGONALISE_BOUND = 2;
constexpr double REDO_BOUND = 20;
constexpr double MIN_STRETCH = 1e-3;
constexpr double EZ_TIGHTENING = 100;
//! Beyond these norms both are normalised, long before a solution can overflow.
constexpr double LARGEST_NORM = 1e100, SMALLEST_NORM = 1e-100;

class ExactPair {
 public:
  static constexpr int SIZE = 8;  //!< reals of one solution

  //! Both solutions of the k point from the start vectors y1 and y2 at the radius r0 (the run's
  //! reltol, absolute tolerances from AbsoluteTolerances); step: the distance between two output
  //! radii. The k point must outlive the pair.
  ExactPair(const KPoint& point, double r0, const double* y1, const double* y2, double step);

  //! Integrates both to the radius r and writes them there into y1 and y2: solution 1 first, and
  //! where it fails solution 2 is not advanced (lockstep). Returns the change of basis made on the
  //! way. Throws SolverFailure when a solve refuses or the pair cannot be kept independent.
  RowBasisChange AdvanceTo(double r, double* y1, double* y2);

  //! The messages of both solves since the last call, solution 1's first (OdeSolve::TakeMessages).
  std::vector<std::string> TakeMessages();

 private:
  using Vector = std::array<double, SIZE>;
  void Restart(double r, const Vector& y1, const Vector& y2);

  OdeSolve solution1_, solution2_;
  double r_;        // the radius both solves have reached
  double stretch_;  // the longest distance between two tests of the pair
  double minStretch_;
};

}  // namespace orbek::library
