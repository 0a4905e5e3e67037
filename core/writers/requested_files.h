#pragma once
// The result files a run asks for, and the run-log line of a cancelled or failed run that names
// every requested file it left unwritten: a cancel records no error, so the banner alone would not
// tell a stopped run from a complete one, and after a failure the error gate drops files that have
// no failure line of their own; nor would either say which of the earlier files of these names are
// still the old ones.

#include <algorithm>
#include <string>
#include <vector>

#include "core/run/errors.h"
#include "core/run/outflags.h"
#include "core/writers/field_map_writers.h"

namespace orbek::writers {

//! The files that outflags and the two groups' flags (zpflags, rpflags: seven each) select, each
//! prefix + its fixed name, in the order the engines write them.
template <typename Flag>
std::vector<std::string> RequestedFiles(const std::string& prefix, unsigned outflags, const Flag* zpflags,
                                        const Flag* rpflags) {
  std::vector<std::string> names;
  const auto add = [&](unsigned flag, const char* name) {
    if (outflags & flag) names.push_back(prefix + name);
  };
  const auto addGroup = [&](unsigned flag, const Flag* flags, bool alongR) {
    if (!(outflags & flag) || !flags) return;
    const auto group = FieldMapFileNames(prefix, alongR);
    for (int i = 0; i < kFieldMapFiles; ++i)
      if (flags[i] != 0) names.push_back(group[i]);
  };
  add(run::RnB, "RnB.csv");
  add(run::RPr, "Pr.csv");
  add(run::RPz, "Pz.csv");
  addGroup(run::BEzp, zpflags, true);
  addGroup(run::BErp, rpflags, false);
  add(run::Skj, "S-Pk.csv");
  add(run::Snj, "S.prn");
  return names;
}

//! The line at the end of a run's outputs that names the requested files it did not write, whose
//! earlier files stay as they were: after a cancel run::CANCELLED_PREFIX and the names, after a
//! failure (errflags not 0) run::NOT_WRITTEN_PREFIX and the names. Empty for a run that neither was
//! cancelled nor failed, and when it wrote every one (the cancel came after the last).
inline std::string UnwrittenFilesLine(bool cancelled, unsigned errflags, const std::vector<std::string>& requested,
                                      const std::vector<std::string>& written) {
  const char* prefix = cancelled ? run::CANCELLED_PREFIX : errflags != 0 ? run::NOT_WRITTEN_PREFIX : nullptr;
  if (!prefix) return {};
  std::string unwritten;
  for (const std::string& name : requested)
    if (std::find(written.begin(), written.end(), name) == written.end())
      unwritten += (unwritten.empty() ? "" : ", ") + name;
  return unwritten.empty() ? unwritten : prefix + unwritten;
}

}  // namespace orbek::writers
