#pragma once
// The installation: the distribution's files copied from one folder into another.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orbek::startscreen {

//! Copies one file; the empty text when it did, else why it did not (the source is missing, a
//! folder is in the way, the system's reason).
using CopyFile = std::function<std::string(const std::filesystem::path& from, const std::filesystem::path& to)>;

//! Copies `from` to `to`, replacing a file of that name, so that an installation over an older
//! one brings every file up to date. The copy is written beside the target under a temporary
//! name and renamed over it when complete: a failed copy leaves the target as it was, and a
//! program that runs from the target folder keeps running. A copy onto the source itself has
//! nothing to do and succeeds; a missing source and every error change nothing and say why.
std::string CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

//! A file of the distribution that was not installed, and why.
struct CopyFailure {
  std::string name, reason;
  bool operator==(const CopyFailure&) const = default;
};

//! Copies each file of kInstallList, in its order, from `source` to `target`; a file that cannot
//! be copied is skipped and the next one is copied. Creates no folder. Returns the files that were
//! not copied, in list order: none when the installation is complete.
std::vector<CopyFailure> InstallDistribution(const std::filesystem::path& source, const std::filesystem::path& target,
                                             const CopyFile& copy = CopyReplacing);

//! What the start screen says when an installation into `target` has ended.
struct InstallReport {
  std::string text;
  bool complete;
};
InstallReport ReportInstallation(const std::filesystem::path& target, const std::vector<CopyFailure>& failures);

}  // namespace orbek::startscreen
