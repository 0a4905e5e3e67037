#include "gui/logic/kphi_file.h"

#include <fstream>

namespace orbek::gui {

std::optional<std::string> ReadKphiLine(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  char ch;
  while (in.get(ch)) {
    if (ch != '\n') {
      line += ch;
      continue;
    }
    // The CR of a CR LF belongs to the line end: "abc\r\n" is as short as "abc\n".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line += '\n';
    if (line.compare(0, 3, "rem") != 0 && line.size() > 4) return line;
    line.clear();
  }
  return std::string();
}

}  // namespace orbek::gui
