#include "core/numerics/special_functions.h"

#include <cstdio>
#include <cstdlib>

namespace orbek::numerics {

void math_fatal(const char* message) {
  std::fprintf(stderr, "Math library run-time error...\n%s\n...now exiting to system...\n", message);
  std::fflush(stderr);
  // Possibly from a worker thread while the window still runs: no static destructors, no atexit
  // handlers.
  std::_Exit(1);
}

}  // namespace orbek::numerics
