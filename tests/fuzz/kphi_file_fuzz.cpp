// Arbitrary bytes as the user's Kphi file, read by its reader (KphiLine) and taken on as the launch
// takes them: no line, and the launch refuses the file; a line, and it goes through the launch's
// check and the evaluator (formula_launch.h). The line read must be the file's first line that
// does not begin with "rem" and is longer than 4 characters with its line end, a line the file ends
// (LF, or CR LF read as one line end), given with "\n" as its end.
// fuzz-link: orbek_gui_logic orbek_formula

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gui/logic/kphi_file.h"
#include "gui/logic/small_text_file.h"
#include "tests/fuzz/formula_launch.h"
#include "tests/fuzz/fuzz_aims.h"

namespace {

const char* const kPastRem = "a formula read past a rem line, accepted and evaluated";
const char* const kPastShort = "a formula read past a line too short to be one, accepted and evaluated";
const char* const kEndedByCrLf = "a formula ended by CR LF, accepted and evaluated";
const char* const kEndedByLf = "a formula ended by LF, accepted and evaluated";
const char* const kUnendedLast = "a formula on the unended last line, left unread: the file holds none";
const char* const kRefused = "a formula line read and refused by the launch check";

// A line of the file: its text without the line end, and how the file ends it.
struct FileLine {
  std::string_view text;
  bool ended;
  bool crlf;
};

std::vector<FileLine> Lines(std::string_view bytes) {
  std::vector<FileLine> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back({bytes, false, false});
      break;
    }
    std::string_view text = bytes.substr(0, end);
    const bool crlf = !text.empty() && text.back() == '\r';
    if (crlf) text.remove_suffix(1);
    lines.push_back({text, true, crlf});
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

bool IsRemLine(const FileLine& l) { return l.text.starts_with("rem"); }
// "abc" and its line end are 4 characters whichever the end: too short.
bool IsLongEnough(const FileLine& l) { return l.text.size() + 1 > 4; }

}  // namespace

std::vector<std::string> orbek::fuzz::FuzzAims() {
  return {kPastRem, kPastShort, kEndedByCrLf, kEndedByLf, kUnendedLast, kRefused};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The window refuses a larger file unread.
  if (size > orbek::gui::SMALL_TEXT_FILE_MAX_BYTES) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string line = orbek::gui::KphiLine(bytes);

  const std::vector<FileLine> lines = Lines(bytes);
  const auto read = std::find_if(lines.begin(), lines.end(),
                                 [](const FileLine& l) { return l.ended && !IsRemLine(l) && IsLongEnough(l); });
  if (line != (read == lines.end() ? std::string() : std::string(read->text) + "\n")) __builtin_trap();
  if (read == lines.end()) {
    const FileLine* last = lines.empty() ? nullptr : &lines.back();
    if (last && !last->ended && !IsRemLine(*last) && IsLongEnough(*last)) orbek::fuzz::MarkReached(kUnendedLast);
    return 0;
  }

  if (!orbek::fuzz::CheckedAndEvaluated(line)) {
    orbek::fuzz::MarkReached(kRefused);
    return 0;
  }
  for (auto skipped = lines.begin(); skipped != read; ++skipped)
    orbek::fuzz::MarkReached(IsRemLine(*skipped) ? kPastRem : kPastShort);
  orbek::fuzz::MarkReached(read->crlf ? kEndedByCrLf : kEndedByLf);
  return 0;
}
