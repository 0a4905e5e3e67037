#pragma once
// The installation: the distribution's files copied from one folder into another.

#include <filesystem>
#include <functional>

namespace orbek::startscreen {

//! Copies one file; false when it did not (the source is missing, the target unwritable, ...).
using CopyFile = std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)>;

//! Copies `from` to `to`, replacing a file of that name, so that an installation over an older
//! one brings every file up to date. The copy is written beside the target under a temporary
//! name and renamed over it when complete: a failed copy leaves the target as it was, and a
//! program that runs from the target folder keeps running. A missing source, a copy onto the
//! source itself and every error give false and change nothing.
bool CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

//! Copies each file of kInstallList, in its order, from `source` to `target`; a file that cannot
//! be copied is skipped and the next one is copied. Nothing is reported: the caller shows no
//! message either way. Creates no folder.
void InstallDistribution(const std::filesystem::path& source, const std::filesystem::path& target,
                         const CopyFile& copy = CopyReplacing);

}  // namespace orbek::startscreen
