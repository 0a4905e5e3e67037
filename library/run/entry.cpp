// The library's single export. Everything else of the library is hidden (built with
// -fvisibility=hidden and linked with -Bsymbolic), so that none of its symbols meets the program's.

#include "library/run/run_control.h"
#include "platform/exports.h"

__attribute__((visibility("default"))) unsigned clhde(
    ORBEK_CLHDE_ARGUMENTS(ORBEK_ARGUMENT_DECLARATION, ORBEK_ARGUMENT_COMMA)) {
  const ClhdeArguments args{ORBEK_CLHDE_ARGUMENTS(ORBEK_ARGUMENT_NAME, ORBEK_ARGUMENT_COMMA)};
  return orbek::library::RunLibrary(args);
}
