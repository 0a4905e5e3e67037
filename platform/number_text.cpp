#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/errors.h"
#include "platform/quoted_value.h"

namespace orbek::platform {

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Moves i past [sign] digits [. digits]; \return the number of digits passed.
std::size_t SkipMantissa(std::string_view t, std::size_t& i) {
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  return digits;
}

// True when the whole text is [sign] digits [. digits] [(e|E) [sign] digits], with a digit in the
// mantissa; from_chars alone would also take "inf", "nan" and forms without a digit after "e".
bool IsStrictDecimal(std::string_view t) {
  std::size_t i = 0;
  if (SkipMantissa(t, i) == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == t.size();
}

}  // namespace

bool IsNumberBeginning(std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  std::size_t i = 0;
  const std::size_t mantissaDigits = SkipMantissa(t, i);
  if (i == t.size()) return mantissaDigits == 0;  // "", "-", ".", "-." still need a digit
  if (mantissaDigits == 0 || (t[i] != 'e' && t[i] != 'E')) return false;
  ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  return i == t.size();  // "1e", "1e-": the exponent's digits are still to come
}

std::optional<long double> ParseDecimal(std::string_view text) {
  std::string_view t = TrimBlanks(text);
  if (!IsStrictDecimal(t)) return std::nullopt;
  // from_chars takes no leading "+"; the sign is applied afterwards so that "-0" stays -0.
  bool negative = false;
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  long double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return negative ? -value : value;
}

long double StrToFloat(std::string_view text) {
  if (const auto value = ParseDecimal(text)) return *value;
  throw ConversionError(QuotedValue(text, '\'') + " is not a valid floating point value");
}

int StrToInt(std::string_view text) {
  std::string_view t = TrimBlanks(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const std::size_t firstDigit = i;
  while (i < t.size() && IsDigit(t[i])) ++i;
  long long value = 0;
  bool ok = i == t.size() && i > firstDigit && i - firstDigit <= 18;
  if (ok) {
    for (std::size_t j = firstDigit; j < i; ++j) value = value * 10 + (t[j] - '0');
    if (t.front() == '-') value = -value;
    ok = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  }
  if (!ok) throw ConversionError(QuotedValue(text, '\'') + " is not a valid integer value");
  return static_cast<int>(value);
}

std::string FloatToStr(long double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0) return "0";
  // Rounding first and reading the exponent of the rounded value: 999999999999999.9 rounds to 1E15
  // and must take the scientific form, which %.15g (switching at -4 and before rounding) gets wrong.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14Le", x);
  std::string_view s(buffer);
  const bool negative = s.front() == '-';
  if (negative) s.remove_prefix(1);
  const std::size_t ePos = s.find('e');
  std::string digits;
  for (char ch : s.substr(0, ePos))
    if (IsDigit(ch)) digits += ch;
  const int exponent = std::atoi(std::string(s.substr(ePos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0) {
      out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
      out += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
      out += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
  } else {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += "E" + std::to_string(exponent);
  }
  return out;
}

std::string FormatG(double x, int precision) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", precision, x);
  return buffer;
}

}  // namespace orbek::platform
