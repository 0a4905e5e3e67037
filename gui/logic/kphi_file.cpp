/*
 * Reads the user antenna formula file through the small-text-file reader and returns either its
 * formula line or the text of a box refusing the file.
 */
#include "gui/logic/kphi_file.h"

#include "gui/logic/small_text_file.h"

namespace orbek::gui {

std::string KphiLine(std::string_view text) {
  std::string line;
  for (const char ch : text) {
    if (ch != '\n') {
      line += ch;
      continue;
    }
    // The CR of a CR LF belongs to the line end: "abc\r\n" is as short as "abc\n".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line += '\n';
    // The size includes the appended "\n": "abcd\n" is 5 and is taken, "abc\n" is 4 and skipped;
    // any line starting "rem", such as "remark x", is skipped too.
    if (line.compare(0, 3, "rem") != 0 && line.size() > 4) return line;
    line.clear();
  }
  return std::string();
}

KphiFile ReadKphiFile(const std::string& path) {
  const platform::FileRead read = ReadSmallTextFile(path);
  switch (read.status) {
    case platform::FileReadStatus::Read:
      // A readable file with no usable line still gives a line, the empty string, and no refusal.
      return {KphiLine(read.bytes), {}};
    case platform::FileReadStatus::CannotOpen:
      return {std::nullopt,
              "Error encountered in reading the Kphi file! Please make sure input file name is valid."};
    default:
      return {std::nullopt, platform::ReadRefusal(read, "The Kphi file \"" + path + "\"", SMALL_TEXT_FILE_MAX_BYTES,
                                                  "a formula file holds a few lines")};
  }
}

}  // namespace orbek::gui
