/*
 * Copies each file named in kInstallList from a source folder into a target folder, then turns the
 * failures into the closing message. InstallDistribution calls the given copier once per name and
 * keeps a CopyFailure for every non-empty answer. CopyReplacing, the default copier, writes a
 * hidden temporary file beside the target and renames it over the target. ReportInstallation
 * builds the text and the complete flag from that failure list.
 */
#include "startscreen/installer.h"

#include <system_error>

#include "startscreen/distribution.h"

namespace orbek::startscreen {

namespace fs = std::filesystem;

std::string CopyReplacing(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // An error while checking also gives false, so an unreadable source is reported as missing.
  if (!fs::is_regular_file(from, ec))
    return "it is not in the folder of the distribution, " + from.parent_path().string();
  // Installing into the distribution's own folder: the file is where it should be.
  if (fs::equivalent(from, to, ec)) return {};
  if (fs::is_directory(to, ec)) return "a folder of that name is in the way";
  // Example: a target of dir/a.txt is first written as dir/.a.txt.installing.
  const fs::path part = to.parent_path() / ("." + to.filename().string() + ".installing");
  // Overwriting lets a temporary file left by an earlier failed run be replaced.
  if (!fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec)) {
    std::error_code ignored;
    // The partial copy is removed under its own error code, so the copy's reason is the one
    // returned.
    fs::remove(part, ignored);
    return ec.message();
  }
  fs::rename(part, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(part, ignored);
    return ec.message();
  }
  return {};
}

std::vector<CopyFailure> InstallDistribution(const fs::path& source, const fs::path& target, const CopyFile& copy) {
  std::vector<CopyFailure> failures;
  for (const char* name : kInstallList)
    if (std::string reason = copy(source / name, target / name); !reason.empty())
      failures.push_back({name, std::move(reason)});
  return failures;
}

InstallReport ReportInstallation(const fs::path& target, const std::vector<CopyFailure>& failures) {
  if (failures.empty()) return {"The installation of ORBEK into \"" + target.string() + "\" is complete.", true};
  std::string text = "The installation of ORBEK into \"" + target.string() + "\" is not complete. Not copied:";
  for (const CopyFailure& f : failures) text += "\n" + f.name + ": " + f.reason + ".";
  // Example: with two of five files failing, the sentence is added; when every file fails, it is
  // left out.
  if (failures.size() < kInstallList.size()) text += "\nThe other files were copied.";
  return {text, false};
}

}  // namespace orbek::startscreen
