#include "startscreen/installer.h"

#include <system_error>

#include "startscreen/distribution.h"

namespace orbek::startscreen {

namespace fs = std::filesystem;

bool CopyReplacing(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return false;
  // Installing into the distribution's own folder: the file is where it should be.
  if (fs::equivalent(from, to, ec)) return false;
  const fs::path part = to.parent_path() / ("." + to.filename().string() + ".installing");
  if (!fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec)) {
    fs::remove(part, ec);
    return false;
  }
  fs::rename(part, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(part, ignored);
    return false;
  }
  return true;
}

void InstallDistribution(const fs::path& source, const fs::path& target, const CopyFile& copy) {
  for (const char* name : kInstallList) copy(source / name, target / name);
}

}  // namespace orbek::startscreen
