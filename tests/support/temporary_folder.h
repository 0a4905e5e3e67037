#pragma once
// A fresh, empty current directory for one test. The engines open their result files relative to
// the current directory (the launch makes the output folder current), so a test that runs an
// engine works in a folder of its own and leaves nothing behind in the build tree.

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

namespace orbek::testing {

class TemporaryCurrentFolder {
 public:
  TemporaryCurrentFolder() : previous_(std::filesystem::current_path()) {
    char pattern[] = "/tmp/orbek-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) throw std::runtime_error("no temporary folder for the test");
    folder_ = made;
    std::filesystem::current_path(folder_);
  }
  ~TemporaryCurrentFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  TemporaryCurrentFolder(const TemporaryCurrentFolder&) = delete;
  TemporaryCurrentFolder& operator=(const TemporaryCurrentFolder&) = delete;

  const std::filesystem::path& path() const { return folder_; }

  //! A new folder of that name inside, made the current directory: what a run writes outside it
  //! lands in this folder, where the test sees it.
  std::filesystem::path EnterSubfolder(const std::string& name) const {
    const std::filesystem::path inner = folder_ / name;
    std::filesystem::create_directory(inner);
    std::filesystem::current_path(inner);
    return inner;
  }
  //! True when this folder holds nothing but the subfolder, and the subfolder nothing.
  bool HoldsOnlyEmpty(const std::filesystem::path& inner) const {
    return std::distance(std::filesystem::directory_iterator(folder_), {}) == 1 && std::filesystem::is_empty(inner);
  }

 private:
  std::filesystem::path previous_, folder_;
};

}  // namespace orbek::testing
