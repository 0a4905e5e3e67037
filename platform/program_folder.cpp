/*
 * Finds the folder of the running program through the /proc/self/exe link, and expands a leading
 * "~" in a typed folder against a given home folder.
 */
#include "platform/program_folder.h"

#include <system_error>

namespace orbek::platform {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, the current directory is returned; if that fails too, the result
  // is an empty path.
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

std::string HomeExpanded(const std::string& folder, const std::string& home) {
  if (home.empty() || folder.empty() || folder[0] != '~') return folder;
  if (folder.size() == 1) return home;
  if (folder[1] != '/') return folder;
  // One trailing slash of home is dropped before the rest is appended, so home "/" with "~/runs"
  // gives "/runs", not "//runs".
  return (home.back() == '/' ? home.substr(0, home.size() - 1) : home) + folder.substr(1);
}

}  // namespace orbek::platform
