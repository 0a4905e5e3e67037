/*
 * Allocates and frees the solution and field tables and runs the solving stage. Each k point's
 * rows are either read from files or solved, in rounds on the stage threads when held rows exist
 * and more than one thread runs, otherwise serially. ComputeFieldComponents then forms the b, e
 * and PSI tables from those rows. AllocateSolutions must precede SolveDifferentialEquations.
 */
#include "library/stages/solving.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <locale>

#include "core/threads/stage_threads.h"
#include "library/stages/field_components.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"
#include "library/stages/solve_rounds.h"

namespace orbek::library {

namespace {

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

// Numbers in table order into count rows from the row first; a missing or unreadable number ends
// the reading, and the entries it would have filled keep their values.
void ReadRows(const char* name, Table<double>& table, std::size_t first, std::size_t count) {
  std::ifstream in(name);
  // The classic locale reads '.' as the decimal point whatever the global locale is.
  in.imbue(std::locale::classic());
  for (std::size_t row = first; row < first + count; ++row)
    for (std::size_t c = 0; c < table.columns(); ++c) {
      double x;
      // A failed read ends all reading, so a row already begun keeps its earlier values from the
      // failing column on.
      if (!(in >> x)) return;
      table[row][c] = x;
    }
}

void ReadSolutions() {
  Flow("..reading files for V1,2,3");
  const LibraryParams& p = lib.p;
  SolutionsState& s = lib.solutions;
  const int split = lib.grids.split;
  const auto radii = RadialPoints();
  // Both tables place k point j at row j (N + 1), so V3.prn fills from the first row of k point
  // split + 1. Example: N + 1 = 4, nk = 5 and split = 2 give W.prn rows 0..11 of V12 and V3.prn
  // rows 12..23 of V3.
  if (split >= 0) ReadRows("W.prn", s.V12, 0, radii * (split + 1));
  if (split + 1 <= p.nk) ReadRows("V3.prn", s.V3, radii * (split + 1), radii * (p.nk - split));
}

}  // namespace

double* FirstSolutionRow(Table<double>& table, int j) { return table[static_cast<std::size_t>(j) * RadialPoints()]; }

void AbsoluteTolerances(std::span<const double> y0, double reltol, double abstol, std::span<double> tolerances) {
  double scale = 0;
  for (const double y : y0)
    if (std::fabs(y) > scale) scale = std::fabs(y);  // a component that is not a number sets no scale
  // Example: reltol 1e-4 and a largest start magnitude of 2 give a floor of 2e-10, which replaces
  // any smaller abstol; an all-zero start leaves abstol as it is.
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
  const std::size_t radii = RadialPoints();
  for (FieldTable table : kFieldTables) (s.*table).Allocate(radii, static_cast<std::size_t>(p.nk) + 1);
  // heldRows is allocated only with more than one stage thread: as many slots of N + 1 rows as
  // RoundKPoints allows.
  if (threads::StageThreads() > 1)
    s.heldRows.Allocate(RoundKPoints(radii, static_cast<std::size_t>(p.nk) + 1) * radii, V12_COLUMNS);
  s.rho1.Allocate(radii);
  s.kappa1.Allocate(radii);
}

void FreeSolutions() {
  Log(".for differential equations");
  SolutionsState& s = lib.solutions;
  s.V12.Free();
  s.V3.Free();
  for (FieldTable table : kFieldTables) (s.*table).Free();
  s.heldRows.Free();
  s.rho1.Free();
  s.kappa1.Free();
}

void SolveAllK() {
  Log(".solving");
  // With readSolutions set nothing is integrated; the field components are formed from the rows
  // read.
  if (lib.p.readSolutions != 0) {
    ReadSolutions();
    return;
  }
  // The rows held aside are allocated for the stage threads the run had at its start.
  if (lib.solutions.heldRows.rows() != 0 && threads::StageThreads() > 1)
    SolveKPointsInRounds();
  else
    SolveKPointsInOrder();
}

void SolveDifferentialEquations() {
  Log("solving differential equations..");
  // A cancel seen here skips both the solve and the field components.
  if (CancelRequested()) return;
  SolveAllK();
  ComputeFieldComponents();
}

}  // namespace orbek::library
