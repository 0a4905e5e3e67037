/*
 * Writes result files through one ofstream. Value, Text, Padded and EndRow format their text and
 * pass it to Write, which drops it when the file is not open. Close reports whether everything
 * written reached the file.
 */
#include "output/result_stream.h"

#include <cstdio>

#include "calc/numerics/number_format.h"

namespace orbek::output {

bool ResultStream::Open(const char* path) {
  file_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  return file_.is_open();
}

void ResultStream::Write(const std::string& text) {
  // Writes to a file that did not open are lost, as the passes expect.
  if (file_.is_open()) file_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void ResultStream::Value(long double x) { Write(numerics::FormatNumber(x) + ","); }

void ResultStream::Text(const char* literal) { Write(std::string(literal) + ","); }

void ResultStream::Padded(long double x) {
  char field[64];
  // %30s pads the number to at least 30 characters, and a longer one widens the field. snprintf
  // stops at 63 characters plus the terminator.
  std::snprintf(field, sizeof field, "%30s ", numerics::FormatNumber(x).c_str());
  Write(field);
}

void ResultStream::EndRow() { Write("\r\n"); }

bool ResultStream::Close() {
  if (!file_.is_open()) return true;
  file_.close();
  return !file_.fail();
}

}  // namespace orbek::output
