#pragma once
// The folder of the running program (from /proc/self/exe): where the help documents and the
// calculation library are looked for, never the current directory, which is the user's output folder.

#include <filesystem>
#include <string>

namespace orbek::platform {

std::filesystem::path ProgramFolder();

//! A folder typed as a shell user types it: a leading "~" alone or "~/" stands for the home folder
//! `home` ("~" gives home, "~/runs" home + "/runs"). Anything else is unchanged: "~user", "a/~",
//! "~runs", and every text when `home` is empty.
std::string HomeExpanded(const std::string& folder, const std::string& home);

}  // namespace orbek::platform
