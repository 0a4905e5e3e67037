/*
 * Binds the main program's exports at run time. BindCallbacks resets lib.cb and opens the
 * process's global scope with dlopen(nullptr). It then fills each pointer by looking up the
 * mangled name at its fixed index in platform::kExportNames. ReleaseProgram closes that handle.
 * The static_asserts tie each pointer type to the declared export, so a changed signature fails
 * the build instead of the call.
 */
#include "library/stages/callbacks.h"

#include <dlfcn.h>

#include <type_traits>

#include "library/stages/library_state.h"
#include "platform/export_names.h"

namespace orbek::library {

namespace {

// The pointer types are those of the declarations in platform/exports.h (each cast selects an
// overload that must exist with exactly that type); nothing here is odr-used.
static_assert(std::is_same_v<decltype(&::countup), CountFn>);
// programflow and debugmessage each have two overloads; the static_cast picks the one matching the
// pointer type, and fails to compile if none does.
static_assert(std::is_same_v<decltype(static_cast<FlowFn>(&::programflow)), FlowFn>);
static_assert(std::is_same_v<decltype(static_cast<FlowValueFn>(&::programflow)), FlowValueFn>);
static_assert(std::is_same_v<decltype(static_cast<DebugFn>(&::debugmessage)), DebugFn>);
static_assert(std::is_same_v<decltype(static_cast<DebugValueFn>(&::debugmessage)), DebugValueFn>);
static_assert(std::is_same_v<decltype(&::RsetBTN), RsetFn>);
static_assert(std::is_same_v<decltype(&::Ant_User), AntUserFn>);

template <typename Fn>
void Look(void* program, std::size_t index, Fn& slot) {
  // dlsym gives null for a name it cannot find, which leaves the slot null for the check at the
  // end of BindCallbacks; index must follow the table's order.
  slot = reinterpret_cast<Fn>(dlsym(program, platform::kExportNames[index].mangled.data()));
}

}  // namespace

bool BindCallbacks() {
  ProgramCallbacks& cb = lib.cb;
  // Clearing first means a lookup that fails now never leaves a pointer from an earlier run
  // behind.
  cb = ProgramCallbacks{};
  cb.program = dlopen(nullptr, RTLD_NOW);
  if (!cb.program) return false;
  Look(cb.program, 0, cb.countup);
  Look(cb.program, 1, cb.countmin);
  Look(cb.program, 2, cb.countmax);
  Look(cb.program, 3, cb.programflow);
  Look(cb.program, 4, cb.programflowValue);
  Look(cb.program, 5, cb.debugmessage);
  Look(cb.program, 6, cb.debugmessageValue);
  Look(cb.program, 7, cb.RsetBTN);
  Look(cb.program, 8, cb.Ant_User);
  return cb.countup && cb.countmin && cb.countmax && cb.programflow && cb.programflowValue && cb.debugmessage &&
         cb.debugmessageValue && cb.RsetBTN && cb.Ant_User;
}

void ReleaseProgram() {
  if (lib.cb.program) dlclose(lib.cb.program);
  lib.cb.program = nullptr;
}

}  // namespace orbek::library
