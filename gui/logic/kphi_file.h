#pragma once
// The user antenna formula file: its first usable line is the formula.

#include <optional>
#include <string>

namespace orbek::gui {

//! The formula line of the file, its line end included as "\n" (a CR LF reads as one line end): the
//! first line that does not begin with "rem" (case-sensitive) and is longer than 4 characters with
//! its line end. Empty when there is none; a last line without a line end is never taken. nullopt
//! when the file cannot be opened.
std::optional<std::string> ReadKphiLine(const std::string& path);

}  // namespace orbek::gui
