#include "gui/logic/inputs_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "gui/logic/antenna_types.h"
#include "gui/logic/field_numbers.h"
#include "gui/logic/small_text_file.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/quoted_value.h"

namespace orbek::gui {

using platform::FormatG;

namespace {

bool IsEditKey(std::string_view key) {
  return key != "ant" && key != "ion" && key != "Automatic" && key != "Uniform Density" && key != "dno increm." &&
         key != "dBo increm.";
}

std::string_view StripCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The file holds doubles. A number that the window holds in extended precision beyond their range
// would be written "inf", which no reader takes back as a number: it is refused by name as a text that
// is no number is. One that rounds to a subnormal or to 0 is a double still, and is written.
double FileNumber(std::string_view key, const std::string& text) {
  const double x = static_cast<double>(FieldNumber(key, text));
  if (!std::isfinite(x))
    throw platform::ConversionError(FieldLabel(key) + ": " + platform::QuotedValue(text, '\'') +
                                    " is beyond the range of the inputs file's numbers");
  return x;
}

// The scan increment is a radio index, 0 linear or 1 logarithmic; a hand-edited value beyond them
// would leave the scan stepping undefined, so it is clamped.
int IncrementIndex(int index) { return std::clamp(index, 0, 1); }

}  // namespace

std::array<std::string, 52> InputsValues(const InputsWindow& window) {
  std::array<std::string, 52> values;
  for (std::size_t i = 0; i < kInputKeys.size(); ++i) {
    const std::string_view key = kInputKeys[i];
    std::string& v = values[i];
    if (key == "ant") {
      v = std::to_string(window.antennaIndex());
    } else if (key == "Nt") {
      v = std::to_string(FieldInteger(key, window.editText(key)));
    } else if (key == "ion") {
      v = window.ionText();
    } else if (key == "Automatic") {
      v = window.cavityPage() == CAVITY_UNBOUNDED ? "FALSE" : "TRUE";
    } else if (key == "Uniform Density") {
      const int page = window.profilePage();
      v = page == PROFILE_UNIFORM ? "Uniform" : page == PROFILE_STFA ? "STFA" : "Poly";
    } else if (key == "dno increm." || key == "dBo increm.") {
      v = std::to_string(window.incrementIndex(key));
    } else {
      v = FormatG(FileNumber(key, window.editText(key)));
    }
  }
  return values;
}

void WriteInputs(std::ostream& out, const InputsWindow& window, std::string_view ownName) {
  const auto values = InputsValues(window);
  out << kInputsKeyLine << "\r\n";
  out << ownName << ",";
  for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
  out << "\r\n";
  for (const auto& line : window.comments()) out << '"' << line << '"' << "\r\n";
}

int CountInputsCommas(std::string_view text) {
  int commas = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ',') continue;
    if (i + 1 < text.size() && text[i + 1] == ',') return 0;
    ++commas;
  }
  return commas;
}

bool ParseInputs(std::string_view text, InputsFileContents& contents) {
  if (CountInputsCommas(text) != kInputsFileCommas) return false;
  // Line 1, the key line, is skipped whatever it holds.
  std::size_t lineEnd = text.find('\n');
  if (lineEnd == std::string_view::npos) return false;
  std::string_view rest = text.substr(lineEnd + 1);

  lineEnd = rest.find('\n');
  std::string_view valueLine = StripCr(rest.substr(0, lineEnd));
  rest = lineEnd == std::string_view::npos ? std::string_view{} : rest.substr(lineEnd + 1);
  // The stored file name up to the first comma is not used.
  const std::size_t nameEnd = valueLine.find(',');
  if (nameEnd == std::string_view::npos) return false;
  valueLine.remove_prefix(nameEnd + 1);
  // A file whose commas sit in the comments instead of the value line would shift every value into
  // the wrong field: refuse it rather than fill the window with it.
  if (std::count(valueLine.begin(), valueLine.end(), ',') != static_cast<long>(kInputKeys.size()) - 1) return false;
  for (std::size_t i = 0; i < kInputKeys.size(); ++i) {
    const std::size_t comma = valueLine.find(',');
    contents.values[i] = std::string(valueLine.substr(0, comma));
    // An empty field is what ",," refuses; at the end of the line (a cut file) it is the same fault.
    if (contents.values[i].empty()) return false;
    valueLine = comma == std::string_view::npos ? std::string_view{} : valueLine.substr(comma + 1);
  }

  contents.comments.clear();
  while (!rest.empty()) {
    lineEnd = rest.find('\n');
    std::string_view line = StripCr(rest.substr(0, lineEnd));
    rest = lineEnd == std::string_view::npos ? std::string_view{} : rest.substr(lineEnd + 1);
    // An empty line at the end of the file ends the reading: it is no comment (the writer quotes
    // every comment, an empty one too), and kept it would come back in every later save.
    if (line.empty() && rest.find_first_not_of("\r\n") == std::string_view::npos) break;
    // Each comment was written between two double quotes, which go.
    contents.comments.emplace_back(line.size() < 2 ? std::string_view{} : line.substr(1, line.size() - 2));
  }
  return true;
}

void ApplyInputs(const InputsFileContents& contents, InputsWindow& window) {
  auto field = [&](std::string_view key) -> const std::string& {
    const auto it = std::find(kInputKeys.begin(), kInputKeys.end(), key);
    return contents.values[static_cast<std::size_t>(it - kInputKeys.begin())];
  };
  // Every conversion first, so that a bad field leaves the whole window as it was.
  const bool densityScan = FieldNumber("dno", field("dno")) != 0;
  const bool fieldScan = FieldNumber("dBo", field("dBo")) != 0;
  const int ant = AntennaIndexInList(FieldInteger("ant", field("ant")));
  const int dnoIncrem = IncrementIndex(FieldInteger("dno increm.", field("dno increm.")));
  const int dBoIncrem = IncrementIndex(FieldInteger("dBo increm.", field("dBo increm.")));

  for (std::size_t i = 0; i < kInputKeys.size(); ++i) {
    const std::string_view key = kInputKeys[i];
    const std::string& v = contents.values[i];
    if (IsEditKey(key)) window.setEditText(key, v);
    if (key == "dno") {
      window.setEditEnabled("nox", densityScan);
    } else if (key == "dBo") {
      window.setEditEnabled("Box", fieldScan);
    } else if (key == "ant") {
      window.setAntennaIndex(ant);
      // The rule of the antenna list, without its status text and without Nt's enabled state.
      const AntennaRule rule = AntennaRuleFor(ant);
      window.setEditEnabled("LA", rule.LAEnabled);
      window.setEditText("m", std::string(rule.m));
      window.setEditEnabled("m", rule.mEnabled);
    } else if (key == "ion") {
      window.selectIon(v);
    } else if (key == "Automatic") {
      window.setCavityPage(!v.empty() && (v[0] == 't' || v[0] == 'T') ? CAVITY_BOUNDED : CAVITY_UNBOUNDED);
    } else if (key == "Uniform Density") {
      const char c = v.empty() ? '\0' : v[0];
      window.setProfilePage(c == 'u' || c == 'U'   ? PROFILE_UNIFORM
                            : c == 's' || c == 'S' ? PROFILE_STFA
                                                   : PROFILE_POLYNOMIAL);
    } else if (key == "dno increm.") {
      window.setIncrementIndex(key, dnoIncrem);
    } else if (key == "dBo increm.") {
      window.setIncrementIndex(key, dBoIncrem);
    }
  }
  window.setComments(contents.comments);
}

bool WriteInputsFile(const std::string& path, bool quiet, const InputsWindow& window, platform::Dialogs& dialogs) {
  auto writeFailed = [&] {
    dialogs.message("Error encountered in writing file! Output file may already exist and read-only. Please check.",
                    "File IO Error", platform::Icon::Warning);
  };
  const std::size_t slash = path.find_last_of('/');
  const std::string_view ownName = slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
  // The whole text first: a field that is no number must not cost the user a good file of that
  // name, which opening it for writing would already empty.
  std::ostringstream text;
  text.imbue(std::locale::classic());
  try {
    WriteInputs(text, window, ownName);
  } catch (const platform::ConversionError& e) {
    dialogs.message("The inputs file \"" + path + "\" was not written: " + e.what() +
                        ". A file of that name is left as it was.",
                    "Invalid Input", platform::Icon::Warning);
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    writeFailed();
    return true;
  }
  out << text.str();
  out.close();
  // A write that fails after the open (a full disk) is a failure too, not a success.
  if (!out) {
    writeFailed();
    return true;
  }
  // A comma in a comment or in the file's name, or an empty field, makes the file one that the
  // reader refuses: say so instead of reporting success.
  InputsFileContents check;
  if (!ParseInputs(text.str(), check)) {
    dialogs.message("The inputs file was written, but it cannot be read back: a comment or the file name holds a "
                    "comma, or a field is empty.",
                    "File IO Error", platform::Icon::Warning);
    return true;
  }
  if (!quiet)
    dialogs.message("Input parameters written to file successfully", "File IO success", platform::Icon::Information);
  return true;
}

void ReadInputsFile(const std::string& path, InputsWindow& window, platform::Dialogs& dialogs) {
  const platform::FileRead read = ReadSmallTextFile(path);
  if (read.status == platform::FileReadStatus::CannotOpen) {
    dialogs.message("The specified file doesn't exist.  Try again.", "Invalid file path", platform::Icon::Warning);
    window.focusFileStub();
    return;
  }
  if (read.status != platform::FileReadStatus::Read) {
    dialogs.message(
        platform::ReadRefusal(read, "The file \"" + path + "\"", SMALL_TEXT_FILE_MAX_BYTES,
                              "an inputs file holds its values and a few comment lines"),
        "File IO Error", platform::Icon::Warning);
    return;
  }
  const std::string& text = read.bytes;
  InputsFileContents contents;
  if (!ParseInputs(text, contents)) {
    dialogs.message("The input file is corrupt or empty.", "Error", platform::Icon::Warning);
    return;
  }
  ApplyInputs(contents, window);
  dialogs.message("Input parameters read from file successfully", "File IO success", platform::Icon::Information);
}

}  // namespace orbek::gui
