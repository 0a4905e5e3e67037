#include "calc/stages/stage_array.h"

#include <cstdio>
#include <cstdlib>

namespace orbek::calc {

void OutOfMemoryExit() {
  std::fputs("Not enough memory to allocate storage!\n", stderr);
  // Possibly from the worker thread while the window still runs: no static destructors.
  std::_Exit(1);
}

}  // namespace orbek::calc
