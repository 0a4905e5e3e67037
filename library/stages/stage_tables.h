#pragma once
// Storage of the library's stage tables (core/numerics/stage_tables.h): zero when allocated, so that
// nothing a failed or cancelled k left unwritten can be stale; an allocation failure ends the process
// through OutOfMemoryExit; the release is safe after a partial allocation.

#include "core/numerics/stage_tables.h"

namespace orbek::library {

[[noreturn]] void OutOfMemoryExit();

template <typename T>
using Table = numerics::Table<T, &OutOfMemoryExit>;
template <typename T>
using Row = numerics::Row<T, &OutOfMemoryExit>;

}  // namespace orbek::library
