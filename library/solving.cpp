#include "library/solving.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <locale>
#include <string>

#include "calc/numerics/errors.h"
#include "library/callbacks.h"
#include "library/exact_pair.h"
#include "library/field_components.h"
#include "library/library_state.h"
#include "library/ode_solve.h"
#include "library/run_control.h"
#include "library/start_values.h"
#include "library/wave_equations.h"

namespace orbek::library {

namespace {

constexpr int EXACT = 8;       // reals of an exact solution vector
constexpr int ASYMPTOTIC = 4;  // reals of an asymptotic one
constexpr int SOLUTION1 = V12_SOLUTION1, RADIUS2 = V12_RADIUS2, SOLUTION2 = V12_SOLUTION2;

using FieldTable = Table<Complex> SolutionsState::*;
// The field tables in the order of allocation.
constexpr FieldTable kFieldTables[] = {
    &SolutionsState::b1r,   &SolutionsState::b1phi, &SolutionsState::b1z,   &SolutionsState::b2r,
    &SolutionsState::b2phi, &SolutionsState::b2z,   &SolutionsState::b3r,   &SolutionsState::b3phi,
    &SolutionsState::b3z,   &SolutionsState::b4r,   &SolutionsState::b4phi, &SolutionsState::b4z,
    &SolutionsState::e1r,   &SolutionsState::e1phi, &SolutionsState::e1z,   &SolutionsState::e2r,
    &SolutionsState::e2phi, &SolutionsState::e2z,   &SolutionsState::e3r,   &SolutionsState::e3phi,
    &SolutionsState::e3z,   &SolutionsState::e4r,   &SolutionsState::e4phi, &SolutionsState::e4z,
    &SolutionsState::PSI};

int Radii() { return static_cast<int>(lib.p.N) + 1; }

// The first row of k point j in a solution table.
double* FirstRow(Table<double>& table, int j) { return table[static_cast<std::size_t>(j) * Radii()]; }

// The output radii step by h = (a - r0)/N from r0, formed by summation.
double RadialStep() { return (lib.p.a - lib.p.dr) / lib.p.N; }

// A number as the run log shows the value of a line.
std::string LogNumber(double x) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.10g", x);
  return digits;
}

// The one handling of a refusal, wherever it happened: a run-log line naming the k point, the
// reason and the radius, and the solver-failure record.
void ReportSolverFailure(const SolverFailure& failure) {
  const std::string line =
      "..solver failed at k = " + LogNumber(lib.solutions.kCurrent) + ": " + failure.What() + ", r = ";
  Flow(line.c_str(), failure.r);
  library::RecordError(numerics::ERR_SOLVER, numerics::SOLVER_ERROR);
}

// The log line and progress step of an exact k point, and its row 0: both radii r0, the start
// vectors of solutions 1 and 2. Returns that row.
double* StartExactK(const char* line, int j) {
  SolutionsState& s = lib.solutions;
  Flow(line, s.kCurrent);
  Step();
  double* row = FirstRow(s.V12, j);
  row[0] = row[RADIUS2] = lib.p.dr;
  ExactStartValues1(row + SOLUTION1, s.kCurrent);
  ExactStartValues2(row + SOLUTION2, s.kCurrent);
  if (lib.hooks.startValues) {
    lib.hooks.startValues(row + SOLUTION1, EXACT);
    lib.hooks.startValues(row + SOLUTION2, EXACT);
  }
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
void CarryIntoLastBasis(double* first, int last) {
  const Row<RowBasisChange>& changes = lib.solutions.basisChanges;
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

void SolveExact(int j) {
  double* const first = StartExactK("..cvode, exact, k = ", j);
  double* row = first;
  const double h = RadialStep();
  ExactPair pair(lib.p.dr, row + SOLUTION1, row + SOLUTION2, h);
  Row<RowBasisChange>& changes = lib.solutions.basisChanges;
  changes[0] = {};
  int last = 0;
  try {
    for (int i = 1; i <= lib.p.N; ++i) {
      row = NextExactRow(row, h);
      if (CancelRequested()) return;
      changes[i] = pair.AdvanceTo(row[0], row + SOLUTION1, row + SOLUTION2);
      last = i;
      Step();
    }
  } catch (const SolverFailure& failure) {
    ReportSolverFailure(failure);
  }
  CarryIntoLastBasis(first, last);
}

// Every row of the k point holds the start values, at radii stepped as the integration steps them.
void CopyExactStartValues(int j) {
  double* row = StartExactK("..runga-kutta, exact, k = ", j);
  const double h = RadialStep();
  for (int i = 1; i <= lib.p.N; ++i) {
    row = NextExactRow(row, h);
    std::copy(row - V12_COLUMNS + SOLUTION1, row - V12_COLUMNS + RADIUS2, row + SOLUTION1);
    std::copy(row - V12_COLUMNS + SOLUTION2, row, row + SOLUTION2);
    Step();
  }
}

void SolveAsymptotic(int j) {
  SolutionsState& s = lib.solutions;
  Flow("..cvode solver, asymptotic, k = ", s.kCurrent);
  Step();
  double* row = FirstRow(s.V3, j);
  row[0] = lib.p.dr;
  AsymptoticStartValues(row + V3_SOLUTION3, s.kCurrent);
  if (lib.hooks.startValues) lib.hooks.startValues(row + V3_SOLUTION3, ASYMPTOTIC);
  const double h = RadialStep();
  OdeSolve solution3(AsymptoticRhs, lib.p.dr, {row + V3_SOLUTION3, ASYMPTOTIC}, lib.p.reltol,
                     RunTolerances<ASYMPTOTIC>(row + V3_SOLUTION3));
  try {
    for (int i = 1; i <= lib.p.N; ++i) {
      const double* previous = row;
      row += V3_COLUMNS;
      row[0] = previous[0] + h;
      solution3.AdvanceTo(row[0]);
      if (CancelRequested()) return;
      std::ranges::copy(solution3.y(), row + V3_SOLUTION3);
      Step();
    }
  } catch (const SolverFailure& failure) {
    ReportSolverFailure(failure);
  }
}

// Numbers in table order into count rows from the row first; a missing or unreadable number ends
// the reading, and the entries it would have filled keep their values.
void ReadRows(const char* name, Table<double>& table, std::size_t first, std::size_t count) {
  std::ifstream in(name);
  in.imbue(std::locale::classic());
  for (std::size_t row = first; row < first + count; ++row)
    for (std::size_t c = 0; c < table.columns(); ++c) {
      double x;
      if (!(in >> x)) return;
      table[row][c] = x;
    }
}

void ReadSolutions() {
  Flow("..reading files for V1,2,3");
  const LibraryParams& p = lib.p;
  SolutionsState& s = lib.solutions;
  const int split = lib.grids.split;
  const auto radii = static_cast<std::size_t>(Radii());
  if (split >= 0) ReadRows("W.prn", s.V12, 0, radii * (split + 1));
  if (split + 1 <= p.nk) ReadRows("V3.prn", s.V3, radii * (split + 1), radii * (p.nk - split));
}

}  // namespace

void AbsoluteTolerances(std::span<const double> y0, double reltol, double abstol, std::span<double> tolerances) {
  double scale = 0;
  for (const double y : y0)
    if (std::fabs(y) > scale) scale = std::fabs(y);  // a component that is not a number sets no scale
  const double floor = TOLERANCE_FLOOR * reltol * scale;
  std::fill(tolerances.begin(), tolerances.end(), std::max(abstol, floor));
}

void AllocateSolutions() {
  Log(".for differential equations");
  const LibraryParams& p = lib.p;
  SolutionsState& s = lib.solutions;
  const auto rows = static_cast<std::size_t>(static_cast<int>((p.nk + 1) * (p.N + 1)));
  s.V12.Allocate(rows, V12_COLUMNS);
  s.V3.Allocate(rows, V3_COLUMNS);
  const auto radii = static_cast<std::size_t>(p.N + 1);
  for (FieldTable table : kFieldTables) (s.*table).Allocate(radii, static_cast<std::size_t>(p.nk) + 1);
  s.basisChanges.Allocate(radii);
  s.rho1.Allocate(radii);
  s.kappa1.Allocate(radii);
}

void FreeSolutions() {
  Log(".for differential equations");
  SolutionsState& s = lib.solutions;
  s.V12.Free();
  s.V3.Free();
  for (FieldTable table : kFieldTables) (s.*table).Free();
  s.basisChanges.Free();
  s.rho1.Free();
  s.kappa1.Free();
}

void SolveAllK() {
  Log(".solving");
  const LibraryParams& p = lib.p;
  SolutionsState& s = lib.solutions;
  const int split = lib.grids.split;
  if (p.readSolutions != 0) {
    ReadSolutions();
    return;
  }
  for (int j = 0; j <= split; ++j) {
    s.kCurrent = lib.grids.k_v[j];
    if (CancelRequested()) return;
    if (p.useRungeKutta != 0)
      CopyExactStartValues(j);
    else
      SolveExact(j);
  }
  for (int j = split + 1; j <= p.nk; ++j) {
    s.kCurrent = lib.grids.k_v[j];
    SolveAsymptotic(j);
    if (CancelRequested()) return;
  }
}

void SolveDifferentialEquations() {
  Log("solving differential equations..");
  if (CancelRequested()) return;
  SolveAllK();
  ComputeFieldComponents();
}

}  // namespace orbek::library
