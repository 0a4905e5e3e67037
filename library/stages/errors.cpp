#include "library/stages/errors.h"

#include "library/stages/library_state.h"

namespace orbek::library {

void RecordError(unsigned flag, run::ErrorCode code) {
  lib.p.errflags |= flag;
  lib.p.errcode = code;
}

}  // namespace orbek::library
