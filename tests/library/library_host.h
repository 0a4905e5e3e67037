#pragma once
// The headless host of the calculation library: this test program exports the nine callbacks (the
// recording implementation and the formula evaluator's Ant_User), loads the real Trivane.so by its
// path, as the window does, looks clhde up by its mangled name and unloads it after the call.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/export_names.h"
#include "tests/support/library_run_args.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::testing {

//! A run of a library that could not be bound. Thrown out of a test body, it ends the test there
//! as a failure that says why: every check after the run would read the logs of no run.
class LibraryNotBound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LibraryHost {
 public:
  //! Loads the library at `path` and looks up `entry`: by default the window's library and key.
  explicit LibraryHost(const char* path = TRIVANE_PATH, const char* entry = platform::kClhdeName.mangled.data()) {
    handle_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      problem_ = dlerror();
      return;
    }
    dlerror();
    entry_ = reinterpret_cast<decltype(&clhde)>(dlsym(handle_, entry));
    if (!entry_) {
      const char* reason = dlerror();
      problem_ = reason ? reason : std::string(entry) + " is a null symbol";
    }
  }
  ~LibraryHost() {
    if (handle_) dlclose(handle_);
  }
  LibraryHost(const LibraryHost&) = delete;
  LibraryHost& operator=(const LibraryHost&) = delete;

  bool loaded() const { return entry_ != nullptr; }
  //! Why the library could not be bound; empty when it was.
  const std::string& problem() const { return problem_; }
  //! \return errflags. \throws LibraryNotBound, with the reason, when the library was not bound.
  unsigned Run(LibraryRunArgs& args) {
    if (!loaded()) throw LibraryNotBound("Trivane.so could not be bound: " + problem_);
    return CallClhde(entry_, args);
  }

 private:
  void* handle_ = nullptr;
  decltype(&clhde) entry_ = nullptr;
  std::string problem_;
};

//! One load, run and unload with a cleared recorder; \return errflags. \throws LibraryNotBound.
inline unsigned RunLoadedLibrary(LibraryRunArgs& args) {
  Recorder::Instance().Clear();
  LibraryHost host;
  return host.Run(args);
}

}  // namespace orbek::testing
