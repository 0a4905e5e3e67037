#pragma once
// The folder of the running program (from /proc/self/exe): where the help documents and the
// calculation library are looked for, never the current directory, which is the user's output folder.

#include <filesystem>

namespace orbek::platform {

std::filesystem::path ProgramFolder();

}  // namespace orbek::platform
