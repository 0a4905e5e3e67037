#pragma once
// The threads of the wave stages of both engines: the independent rows, k columns or k points of a
// stage loop are spread over a small pool of threads that lives as long as the process (or, in the
// calculation library, which links its own copy, as long as the library is loaded); the calling
// (run's worker) thread takes part in every loop and alone reports, tests and decides.
//
// The results stay those of the serial loop to the last bit: every cell is computed by the same code
// from the same inputs, and a loop returns only when all its cells are written. Floating-point fault
// flags are per thread, so each helper thread starts a loop with the calling thread's environment
// and clear flags, and the flags it raised are raised on the calling thread when the loop ends; the
// stage's fault tests, progress steps, log lines, cancel tests and sums in a fixed order stay on the
// calling thread, outside the loops.

#include <cstddef>
#include <type_traits>

namespace orbek::threads {

//! Number of threads of the wave stages, the calling thread included: 0 chooses the processors the
//! process may run on (its affinity mask), 1 runs every loop on the calling thread alone. Not while
//! a run computes.
void SetStageThreads(unsigned count);

//! The number of threads that the next loop uses, at least 1.
unsigned StageThreads();

namespace stage_threads_detail {
using Body = void (*)(void* context, std::size_t begin, std::size_t end);
//! Runs body over [0, count) in chunks, on the pool and the calling thread.
void RunParallel(std::size_t count, Body body, void* context);
}  // namespace stage_threads_detail

//! Calls cell(n) once for every n in [0, count), spread over the stage threads, and returns when all
//! are done, with the helpers' fault flags raised on the calling thread. Each cell must write only
//! its own outputs and call nothing that reports or reads a callback (the built-in engine's cells
//! also allocate nothing). An exception from a cell is rethrown on the calling thread after the loop.
template <typename Cell>
void ParallelFor(std::size_t count, Cell&& cell) {
  using CellType = std::remove_reference_t<Cell>;
  stage_threads_detail::RunParallel(
      count,
      [](void* context, std::size_t begin, std::size_t end) {
        CellType& f = *static_cast<CellType*>(context);
        for (std::size_t n = begin; n < end; ++n) f(n);
      },
      const_cast<void*>(static_cast<const void*>(&cell)));
}

}  // namespace orbek::threads
