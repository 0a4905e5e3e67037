#include "library/stages/k_solve.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/run/errors.h"
#include "core/run/log_texts.h"
#include "library/stages/errors.h"
#include "library/stages/exact_pair.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"
#include "library/stages/solving.h"
#include "library/stages/start_values.h"
#include "library/stages/wave_equations.h"

namespace orbek::library {

namespace {

constexpr int EXACT = 8;       // reals of an exact solution vector
constexpr int ASYMPTOTIC = 4;  // reals of an asymptotic one
constexpr int SOLUTION1 = V12_SOLUTION1, RADIUS2 = V12_RADIUS2, SOLUTION2 = V12_SOLUTION2;

// The output radii step by h = (a - r0)/N from r0, formed by summation.
double RadialStep() { return (lib.p.a - lib.p.dr) / lib.p.N; }

// The log line and progress step of an exact k point, and its row 0: both radii r0, the start
// vectors of solutions 1 and 2. Returns that row.
double* StartExactK(const char* line, const KPoint& point, KReport& report) {
  report.Started(line);
  double* row = FirstSolutionRow(lib.solutions.V12, point.j);
  row[0] = row[RADIUS2] = lib.p.dr;
  ExactStartValues1(row + SOLUTION1, point.k);
  ExactStartValues2(row + SOLUTION2, point.k);
  StartValuesHook(point, row + SOLUTION1, EXACT);
  StartValuesHook(point, row + SOLUTION2, EXACT);
  return row;
}

// Moves to the next exact row, its radii one step beyond those of the row before.
double* NextExactRow(double* row, double h) {
  double* next = row + V12_COLUMNS;
  next[0] = row[0] + h;
  next[RADIUS2] = row[RADIUS2] + h;
  return next;
}

// Carries rows 0..last of an exact k point into the basis of row last: row i holds the pair after
// the change of basis made at its radius, and the later changes follow it.
void CarryIntoLastBasis(double* first, int last, const std::vector<RowBasisChange>& changes) {
  BasisChange carry;
  bool carrying = false;  // rows before the last change stay as they are
  for (int i = last; i >= 0; --i) {
    double* row = first + static_cast<std::size_t>(i) * V12_COLUMNS;
    if (carrying) ChangeBasis(row + SOLUTION1, row + SOLUTION2, carry);
    if (changes[i].changed) {
      carry = Then(changes[i].T, carry);
      carrying = true;
    }
  }
}

bool SolveExact(const KPoint& point, KReport& report) {
  double* const first = StartExactK("..cvode, exact, k = ", point, report);
  double* row = first;
  const double h = RadialStep();
  ExactPair pair(point, lib.p.dr, row + SOLUTION1, row + SOLUTION2, h);
  std::vector<RowBasisChange> changes(RadialPoints());
  int last = 0;
  try {
    for (int i = 1; i <= lib.p.N; ++i) {
      row = NextExactRow(row, h);
      if (report.Cancelled()) return false;
      changes[i] = pair.AdvanceTo(row[0], row + SOLUTION1, row + SOLUTION2);
      last = i;
      report.RowDone();
    }
  } catch (const SolverFailure& failure) {
    report.Failed(failure);
  }
  report.SolverMessages(pair.TakeMessages());
  CarryIntoLastBasis(first, last, changes);
  return true;
}

// Every row of the k point holds the start values, at radii stepped as the integration steps them.
void CopyExactStartValues(const KPoint& point, KReport& report) {
  double* row = StartExactK("..runga-kutta, exact, k = ", point, report);
  const double h = RadialStep();
  for (int i = 1; i <= lib.p.N; ++i) {
    row = NextExactRow(row, h);
    std::copy(row - V12_COLUMNS + SOLUTION1, row - V12_COLUMNS + RADIUS2, row + SOLUTION1);
    std::copy(row - V12_COLUMNS + SOLUTION2, row, row + SOLUTION2);
    report.RowDone();
  }
}

bool SolveAsymptotic(const KPoint& point, KReport& report) {
  report.Started("..cvode solver, asymptotic, k = ");
  double* row = FirstSolutionRow(lib.solutions.V3, point.j);
  row[0] = lib.p.dr;
  AsymptoticStartValues(row + V3_SOLUTION3, point.k);
  StartValuesHook(point, row + V3_SOLUTION3, ASYMPTOTIC);
  const double h = RadialStep();
  OdeSolve solution3(AsymptoticRhs, &point, lib.p.dr, {row + V3_SOLUTION3, ASYMPTOTIC}, lib.p.reltol,
                     RunTolerances<ASYMPTOTIC>(row + V3_SOLUTION3));
  try {
    for (int i = 1; i <= lib.p.N; ++i) {
      const double* previous = row;
      row += V3_COLUMNS;
      row[0] = previous[0] + h;
      solution3.AdvanceTo(row[0]);
      if (report.Cancelled()) return false;
      std::ranges::copy(solution3.y(), row + V3_SOLUTION3);
      report.RowDone();
    }
  } catch (const SolverFailure& failure) {
    report.Failed(failure);
  }
  report.SolverMessages(solution3.TakeMessages());
  return !report.Cancelled();
}

}  // namespace

bool SolveK(const KPoint& point, KReport& report) {
  if (point.j > lib.grids.split) return SolveAsymptotic(point, report);
  if (report.Cancelled()) return false;
  if (lib.p.useRungeKutta == 0) return SolveExact(point, report);
  CopyExactStartValues(point, report);
  return true;
}

void ReportSolverFailure(double k, const SolverFailure& failure) {
  const std::string line = run::FailureLine(run::WithLogValue("solver at k = ", k).get(), failure.What() + ", r = ");
  Flow(line.c_str(), failure.r);
  library::RecordError(run::ERR_SOLVER, run::SOLVER_ERROR);
}

void ReportSolverMessages(double k, const std::vector<std::string>& messages) {
  for (const std::string& m : messages) Debug((run::WithLogValue("..cvode at k = ", k).get() + (": " + m)).c_str());
}

}  // namespace orbek::library
