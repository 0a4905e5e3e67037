#pragma once
// The solve of one k point: its rows of the solution tables, from the start vectors at r0 out to
// the radius a, with the test points of the serial loop over the k points around it. What it
// reports and how it tests the cancel flag go through a KReport: at once on the calling thread, or
// recorded on a stage thread and given in the serial order afterwards (library/stages/solve_rounds.h).
//
// The test points and reports of a k point, in their serial order:
// - exact equations: a test before the k point; its run-log line "..cvode, exact, k = " and step;
//   then per row a test (the row's radii already advanced), the integration and a step;
// - copy path: a test before the k point; "..runga-kutta, exact, k = " and step; a step per row;
// - asymptotic equation: "..cvode solver, asymptotic, k = " and step; per row the integration, a
//   test and a step; a test after the k point.
// A solver refusal ends the integration of the k point with its failure (the rows written so far
// kept); anything else that is thrown ends the calculation. The integrator's messages of a k point
// that was not cancelled follow its rows and its failure.

#include <string>
#include <vector>

#include "library/stages/k_point.h"
#include "library/stages/ode_solve.h"

namespace orbek::library {

//! What the solve of one k point reports and tests.
class KReport {
 public:
  virtual ~KReport() = default;
  //! The k point's run-log line (the value is its k) and its progress step.
  virtual void Started(const char* line) = 0;
  //! The progress step of a row.
  virtual void RowDone() = 0;
  //! A test point of the cancel flag; true ends the solve there.
  virtual bool Cancelled() = 0;
  //! A solver refusal, which ends the integration of the k point.
  virtual void Failed(const SolverFailure& failure) = 0;
  //! The integrator's messages of the k point (OdeSolve::TakeMessages), after its rows and its
  //! failure, for the debug log.
  virtual void SolverMessages(const std::vector<std::string>& messages) = 0;
};

//! Solves the k point into its rows: the exact equations (or the copy path) for j <= split, the
//! asymptotic equation above. False when a test point found a cancel.
bool SolveK(const KPoint& point, KReport& report);

//! The one handling of a solver refusal: the failure line naming the k point, the reason and the
//! radius ("ERROR! solver at k = 27 failed: CVode CV_TOO_MUCH_ACC, r = 0.002"), and the solver-failure
//! record of the run.
void ReportSolverFailure(double k, const SolverFailure& failure);

//! The integrator's messages of the k point in the debug log, each after "..cvode at k = <k>: ".
void ReportSolverMessages(double k, const std::vector<std::string>& messages);

}  // namespace orbek::library
