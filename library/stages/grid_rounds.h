#pragma once
// The grid loops of the library's stages on the stage threads: rows (or k points, or points of a
// line) spread over the threads in rounds, each cell computed by the same code from the same inputs
// as on one thread, every sum in its serial order.
//
// A loop tests the cancel flag at fixed points: on one thread at each of them, as always; on the
// stage threads before each round, which then computes its cells whole. Both stop at a test point
// of the serial loop, so a cancel leaves what the serial loop leaves when the flag comes up just
// before that test; a round is short (ROUND_CELLS cells), so a cancel waits for one round at most.
// What a loop reports per cell (a progress step) follows on the calling thread, in the cells' order.

#include <cstddef>

#include "core/threads/stage_threads.h"
#include "library/stages/library_state.h"

namespace orbek::library {

//! Cells of one round on the stage threads.
constexpr std::size_t ROUND_CELLS = 64;

//! The cancel test that a cell makes at its own test points: the flag on the calling thread alone,
//! never inside a round (the round was tested before it began).
using CellTest = bool (*)();

namespace grid_rounds_detail {
inline bool NoTest() { return false; }
}  // namespace grid_rounds_detail

//! Runs the serial loop `for n in [0, count): if (!cell(n, test)) return false; after(n);`, where
//! cell(n, test) computes cell n, calling test() at its test points and returning false at once when
//! one is true, and after(n) reports for the cell on the calling thread. Before each cell on one
//! thread, before each round on several, the flag is tested once more: the cells of a loop whose
//! test points come first in each cell need no test of their own. False when a test stopped it.
template <typename CellFn, typename AfterFn>
bool InRounds(std::size_t count, CellFn&& cell, AfterFn&& after) {
  if (threads::StageThreads() == 1) {
    for (std::size_t n = 0; n < count; ++n) {
      if (CancelRequested() || !cell(n, &CancelRequested)) return false;
      after(n);
    }
    return true;
  }
  for (std::size_t first = 0; first < count; first += ROUND_CELLS) {
    if (CancelRequested()) return false;
    const std::size_t cells = count - first < ROUND_CELLS ? count - first : ROUND_CELLS;
    threads::ParallelFor(cells, [&](std::size_t n) { cell(first + n, &grid_rounds_detail::NoTest); });
    for (std::size_t n = first; n < first + cells; ++n) after(n);
  }
  return true;
}

//! InRounds without reports.
template <typename CellFn>
bool InRounds(std::size_t count, CellFn&& cell) {
  return InRounds(count, cell, [](std::size_t) {});
}

//! The serial loop over the rows i = 0..rows - 1 and in each the columns j = from..to that tests
//! the flag before every point: row(i) prepares row i and returns point, which point(j) computes.
//! No point, no test. False when a test stopped it.
template <typename RowFn>
bool OverPointsInRounds(std::size_t rows, int from, int to, RowFn&& row) {
  if (from > to) return true;
  return InRounds(rows, [&](std::size_t i, CellTest test) {
    auto point = row(i);
    for (int j = from; j <= to; ++j) {
      if (j > from && test()) return false;  // the test before the first point is the cell's
      point(static_cast<std::size_t>(j));
    }
    return true;
  });
}

}  // namespace orbek::library
