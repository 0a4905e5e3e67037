#pragma once
// The number of processors this process may run on.

namespace orbek::platform {

//! The processors of the process's affinity mask (what taskset or a batch system grants it), or the
//! machine's count where the mask cannot be read; at least 1.
unsigned UsableCores();

}  // namespace orbek::platform
