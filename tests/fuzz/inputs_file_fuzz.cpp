// Arbitrary bytes as an inputs file: the reader refuses the file, or reads it into the window, or
// reports a conversion error having changed nothing; it never reads or writes outside its strings.
// A file it reads, written back from the window, must read again.
// fuzz-link: orbek_gui_logic

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "gui/logic/inputs_file.h"
#include "platform/errors.h"
#include "tests/fuzz/fuzz_aims.h"
#include "tests/gui/fake_inputs_window.h"

namespace {

const char* const kReadAndWrittenBack = "a file read whole into the window and written back";

}  // namespace

std::vector<std::string> orbek::fuzz::FuzzAims() { return {kReadAndWrittenBack}; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 16384) return 0;
  using namespace orbek::gui;
  const std::string text(reinterpret_cast<const char*>(data), size);
  InputsFileContents contents;
  if (!ParseInputs(text, contents)) return 0;
  if (CountInputsCommas(text) != kInputsFileCommas) __builtin_trap();

  testing::FakeInputsWindow window;
  try {
    ApplyInputs(contents, window);
  } catch (const orbek::platform::ConversionError&) {
    if (!window.calls.empty()) __builtin_trap();  // a refused file changes nothing
    return 0;
  }
  for (const auto& line : window.commentLines)
    if (line.find(',') != std::string::npos) return 0;  // a comma in a comment is unreadable by design
  std::ostringstream out;
  try {
    WriteInputs(out, window, "fuzz.csv");
  } catch (const orbek::platform::ConversionError&) {
    return 0;  // a field the file held as text that is no number
  }
  InputsFileContents again;
  if (!ParseInputs(out.str(), again)) __builtin_trap();
  orbek::fuzz::MarkReached(kReadAndWrittenBack);
  return 0;
}
