#pragma once
// The file-name stub: the prefix of every result file's name and of the run's inputs file, which
// are written (and read back by the plot page) in the output folder. The stub is a name, not a
// path: a '/' would place the files elsewhere ("../x" in the parent folder, "/x" anywhere), and a
// NUL would cut the name short where the system reads it (".bashrc" + NUL + "Input.csv"). Every
// other character may stand in a file name, and "." or ".." cannot be the whole name, because a
// fixed name always follows the stub.

#include <string_view>

namespace orbek::run {

//! True when the stub keeps the names it starts in the output folder: no '/' and no NUL.
constexpr bool IsFileStub(std::string_view stub) {
  return stub.find('/') == std::string_view::npos && stub.find('\0') == std::string_view::npos;
}

//! The rule a refused stub breaks, after the name of the field.
inline constexpr const char* FILE_STUB_RULE =
    "must hold no '/' and no NUL character, as the files it names are in the output folder";

}  // namespace orbek::run
