#include "library/stages/library_state.h"

#include <atomic>

namespace orbek::library {

LibraryState lib;

void ResetLibraryState() {
  // The test seams stay: a test sets them before the run it changes.
  const LibraryHooks hooks = lib.hooks;
  lib.kpKmFile.close();
  lib = LibraryState{};
  lib.hooks = hooks;
}

bool CancelRequested() {
  int* flag = lib.p.cancelflag;
  return flag && std::atomic_ref<int>(*flag).load(std::memory_order_relaxed) != 0;
}

}  // namespace orbek::library
