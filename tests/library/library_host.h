#pragma once
// The headless host of the calculation library: this test program exports the nine callbacks (the
// recording implementation and the formula evaluator's Ant_User), loads the real Trivane.so by its
// path, as the window does, looks clhde up by its mangled name and unloads it after the call.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/export_names.h"
#include "tests/support/library_run_args.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::testing {

class LibraryHost {
 public:
  LibraryHost() {
    handle_ = dlopen(TRIVANE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) ADD_FAILURE() << dlerror();
    if (handle_) entry_ = reinterpret_cast<decltype(&clhde)>(dlsym(handle_, platform::kClhdeName.mangled.data()));
  }
  ~LibraryHost() {
    if (handle_) dlclose(handle_);
  }
  LibraryHost(const LibraryHost&) = delete;
  LibraryHost& operator=(const LibraryHost&) = delete;

  bool loaded() const { return entry_ != nullptr; }
  unsigned Run(LibraryRunArgs& args) { return CallClhde(entry_, args); }

 private:
  void* handle_ = nullptr;
  decltype(&clhde) entry_ = nullptr;
};

//! One load, run and unload with a cleared recorder; \return errflags.
inline unsigned RunLoadedLibrary(LibraryRunArgs& args) {
  Recorder::Instance().Clear();
  LibraryHost host;
  EXPECT_TRUE(host.loaded());
  return host.loaded() ? host.Run(args) : ~0u;
}

}  // namespace orbek::testing
