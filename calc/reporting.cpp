/*
 * Writes run-log lines with a progress step, and debug-log lines that append a number printed to
 * 10 significant digits, joining the two texts into a newly owned buffer.
 */
#include "calc/reporting.h"

#include <cstdio>
#include <cstring>

#include "calc/faults.h"

namespace orbek::calc {

void Log(const char* line) {
  ThrowIfFault();
  programflow(line);
  countup();
}

void rundebugmessage(const char* text, long double value) {
  char digits[32];
  // Narrowed to double first, so 1e12L prints as 1e+12.
  std::snprintf(digits, sizeof digits, "%.10g", static_cast<double>(value));
  const auto line = ConcatStrings(text, digits);
  ::rundebugmessage(line.get());
}

std::unique_ptr<char[]> ConcatStrings(const char* first, const char* second) {
  const std::size_t n1 = std::strlen(first);
  const std::size_t n2 = std::strlen(second);
  auto joined = std::make_unique<char[]>(n1 + n2 + 1);
  std::memcpy(joined.get(), first, n1);
  // The n2 + 1 bytes carry second's terminator, which ends the joined text.
  std::memcpy(joined.get() + n1, second, n2 + 1);
  return joined;
}

}  // namespace orbek::calc
