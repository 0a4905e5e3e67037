/*
 * Forms run-log texts: the message of the exception a handler is catching, and owned joins of two
 * C strings.
 */
#include "core/run/log_texts.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace orbek::run {

std::string HandledExceptionMessage() {
  try {
    // Rethrows the exception being handled so the catches below can read it; outside a handler
    // this calls std::terminate.
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of unknown kind";
  }
}

std::unique_ptr<char[]> ConcatStrings(const char* first, const char* second) {
  const std::size_t n1 = std::strlen(first);
  const std::size_t n2 = std::strlen(second);
  auto joined = std::make_unique<char[]>(n1 + n2 + 1);
  std::memcpy(joined.get(), first, n1);
  // Copies n2 + 1 bytes so that the second string's terminating NUL also ends the joined text.
  std::memcpy(joined.get() + n1, second, n2 + 1);
  return joined;
}

std::unique_ptr<char[]> WithLogValue(const char* text, double value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.10g", value);
  return ConcatStrings(text, digits);
}

}  // namespace orbek::run
