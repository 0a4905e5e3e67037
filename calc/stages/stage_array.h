#pragma once
// Storage of the engine's stage arrays: [radial point i][k point j] values, allocated once per run.
//
// Every entry is zero when allocated (entries above a point's own nk keep what an earlier point
// wrote, and the writers read them). An allocation failure ends the process through
// OutOfMemoryExit, as every stage allocation does.

#include "core/numerics/extended_complex.h"
#include "core/numerics/stage_tables.h"

namespace orbek::calc {

[[noreturn]] void OutOfMemoryExit();

template <typename T>
using Grid2D = numerics::Table<T, &OutOfMemoryExit>;
template <typename T>
using Row = numerics::Row<T, &OutOfMemoryExit>;

using StageArray = Grid2D<Complex>;     // complex [radial point][k point]
using RealStageArray = Grid2D<long double>;
using KArray = Row<Complex>;            // complex per k point
using RealKArray = Row<long double>;    // real per k point or per radius

}  // namespace orbek::calc
