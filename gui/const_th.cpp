/*
 * Runs a uniform-density calculation by passing each parameter-set member to the entry held in
 * UniformEngine, keeping the returned errflags.
 */
#include "gui/const_th.h"

#include "gui/entry_argument.h"

namespace orbek::gui {

decltype(&calc::RunUniformEngine) UniformEngine = &calc::RunUniformEngine;

void ConstTh::Execute() {
#define ORBEK_PASS_FIELD(type, name) ArgumentOf<type>(run_.name)
  errflags_ = UniformEngine(ORBEK_UNIFORM_ARGUMENTS(ORBEK_PASS_FIELD, ORBEK_ARGUMENT_COMMA));
#undef ORBEK_PASS_FIELD
}

}  // namespace orbek::gui
