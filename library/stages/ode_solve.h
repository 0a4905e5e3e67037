#pragma once
// One radial integration of a linear system y' = f(r, y) on real vectors with CVODE: backward
// differentiation with Newton iteration and the dense direct linear solver on CVODE's own
// difference-quotient Jacobian, advanced from radius to radius in normal mode.
//
// A solve owns its SUNDIALS objects (context, vectors, matrix, linear solver, integrator memory)
// and frees them in reverse order of creation on every path, so none of them outlives it. Every
// SUNDIALS call is checked:
// - a constructor that returns nothing means the heap is exhausted (with the fixed arguments of a
//   solve that is the only way they fail): std::bad_alloc, which ends the run as every other
//   exhausted allocation does;
// - a call that refuses (a negative flag) raises SolverFailure naming the call and its flag. A
//   refusal while the solve is being set up is kept and raised by the first AdvanceTo, so that both
//   kinds of refusal reach the caller at the same point: the integration of the first radius.
// The integrator's own messages (its errors, which a refusal's flag also tells, and its warnings) are
// kept by the solve for its caller, which gives them to the debug log: none reaches the process's
// standard output or error, where no user of the window would see them.
//
// The integrator may take up to MAX_STEPS internal steps on the way to one radius (its default is
// 500): a dense plasma at a strong field puts tens of oscillations of the Trivelpiece-Gould wave
// between two output radii, which the backward differentiation formulas, at the window's tolerance,
// cross in a few thousand steps. The limit only stops a solve that has stalled.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orbek::library {

constexpr long MAX_STEPS = 20000;

//! A right-hand side on the real layout of the state: writes ydot from y at the radius r [m]; system
//! is what the solve was given (for the wave equations, the k point).
using RightHandSide = void (*)(const void* system, double r, const double* y, double* ydot);

//! How a solve weighs the error of the complex components of a state in the real layout (n/2 real
//! parts, then n/2 imaginary parts): both parts of component i by the modulus, with the weight
//! 1/(reltol |y_i| + abstol_i) times tightening[i]. Without it each real has its own weight
//! 1/(reltol |y| + abstol), as CVODE's scalar relative tolerance gives it.
struct ComplexErrorWeights {
  std::span<const double> tightening;  //!< one factor per complex component, 1 for none
};

//! A SUNDIALS call that refused, or a solve that could not go on for another reason.
struct SolverFailure {
  std::string call;  //!< the function, e.g. "CVode"; empty for another reason
  std::string flag;  //!< its return flag's name, e.g. "CV_TOO_MUCH_WORK", or the reason
  double r = 0;      //!< the radius it integrated to, or the start radius for the set-up [m]

  std::string What() const { return call.empty() ? flag : call + " " + flag; }
};

class OdeSolve {
 public:
  //! Sets the solve up for the right-hand side f of system at the start radius r0 [m] with the start
  //! vector y0 (its length is the system's size), the scalar relative tolerance and one absolute
  //! tolerance per component, optionally weighing the error by complex components.
  OdeSolve(RightHandSide f, const void* system, double r0, std::span<const double> y0, double reltol, std::span<const double> abstol,
           std::optional<ComplexErrorWeights> weights = std::nullopt);
  ~OdeSolve();
  OdeSolve(const OdeSolve&) = delete;
  OdeSolve& operator=(const OdeSolve&) = delete;

  //! Integrates on to the radius r; the state there is y(). Throws SolverFailure when CVODE refuses
  //! (or refused during the set-up), and rethrows what the right-hand side threw.
  void AdvanceTo(double r);
  //! Goes on from the radius r with the state y in place of the one reached there (its length the
  //! system's), with absolute tolerances of its own: the integrator starts afresh, as at a set-up.
  //! Throws SolverFailure when CVODE refuses.
  void Restart(double r, std::span<const double> y, std::span<const double> abstol);
  std::span<const double> y() const;
  //! Right-hand-side evaluations so far, those of the difference-quotient Jacobian included.
  long RhsEvaluations() const;
  //! The integrator's messages since the last call, a line each, in their order:
  //! "[CVODE ERROR] CVode: At t = 0.001, too much accuracy requested.".
  std::vector<std::string> TakeMessages();

  struct Resources;  //!< the right-hand side's record and the SUNDIALS objects, in creation order

 private:
  std::unique_ptr<Resources> resources_;
  void SetTolerances(double r);

  std::optional<SolverFailure> setupFailure_;
};

}  // namespace orbek::library
