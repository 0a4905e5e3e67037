#pragma once
// The user antenna formula file: its first usable line is the formula.

#include <optional>
#include <string>
#include <string_view>

namespace orbek::gui {

//! The formula line of the file's text, its line end included as "\n" (a CR LF reads as one line
//! end): the first line that does not begin with "rem" (case-sensitive) and is longer than 4
//! characters with its line end. Empty when there is none; a last line without a line end is never
//! taken.
std::string KphiLine(std::string_view text);

//! The Kphi file read: its formula line (KphiLine), or the box that refuses the file.
struct KphiFile {
  std::optional<std::string> line;
  std::string refusal;
};

//! Reads the file as a small text file (gui/logic/small_text_file.h).
KphiFile ReadKphiFile(const std::string& path);

}  // namespace orbek::gui
