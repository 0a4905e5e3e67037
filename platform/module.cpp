/*
 * Wraps dlopen, dlsym and dlclose: the constructor keeps a handle or the loader's reason, Symbol
 * looks names up in that handle, and the destructor releases it.
 */
#include "platform/module.h"

#include <dlfcn.h>

#include <cstdio>

namespace orbek::platform {

namespace {
//! Writes the loader's reason to the error stream and returns it.
std::string ReportLoaderError(const char* what) {
  const char* reason = dlerror();
  std::string text = reason ? reason : "unknown reason";
  std::fprintf(stderr, "%s: %s\n", what, text.c_str());
  return text;
}
}  // namespace

Module::Module(const std::filesystem::path& path) {
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) error_ = ReportLoaderError("dlopen");
}

Module::~Module() {
  if (handle_) dlclose(handle_);
}

void* Module::Symbol(std::string_view name) const {
  if (!handle_) return nullptr;
  // Clears any earlier loader error, so that a failing lookup reports its own reason.
  dlerror();
  void* address = dlsym(handle_, std::string(name).c_str());
  if (!address) ReportLoaderError("dlsym");
  return address;
}

}  // namespace orbek::platform
