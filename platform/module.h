#pragma once
// A shared library loaded by path for the length of one use (dlopen, dlsym, dlclose).

#include <filesystem>
#include <string>
#include <string_view>

namespace orbek::platform {

class Module {
 public:
  //! Loads the library with every symbol bound at once (RTLD_NOW), so that a missing dependency is
  //! found here and not in the middle of a run. A failure is written to the error stream with the
  //! loader's reason, which error() keeps; the module is then empty.
  explicit Module(const std::filesystem::path& path);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  explicit operator bool() const { return handle_ != nullptr; }
  //! The loader's reason when the library did not load ("<path>: invalid ELF header"), else empty.
  const std::string& error() const { return error_; }
  //! The address of the symbol, or nullptr (the reason written to the error stream).
  void* Symbol(std::string_view name) const;

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace orbek::platform
