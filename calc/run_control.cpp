/*
 * Reports exhausted memory on stderr and ends the process with status 1.
 */
#include <cstdio>
#include <cstdlib>

#include "calc/stage_array.h"

namespace orbek::calc {

void OutOfMemoryExit() {
  std::fputs("Not enough memory to allocate storage!\n", stderr);
  std::_Exit(1);
}

}  // namespace orbek::calc
