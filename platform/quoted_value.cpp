#include "platform/quoted_value.h"

namespace orbek::platform {

namespace {

constexpr std::string_view kCutMark = "...";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the printable character at the start of `t`: 1 for printable ASCII, 2 to 4 for a
// well-formed UTF-8 sequence (no overlong form, no surrogate, nothing beyond U+10FFFF) of a
// character from U+00A0 on; 0 for anything else, which is shown byte by byte.
std::size_t PrintableLength(std::string_view t) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
  const unsigned char c = byte(0);
  if (c >= 0x20 && c < 0x7F) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (c == 0xC2) {
    low = 0xA0;  // U+0080 to U+009F are control characters
    length = 2;
  } else if (c > 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  }
  if (length == 0 || t.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!IsContinuation(byte(i))) return 0;
  return length;
}

}  // namespace

std::string ShownValue(std::string_view value) {
  std::string shown;
  std::size_t characters = 0;
  // Where the text stands when the next character no longer leaves room for the cut mark.
  std::size_t cutAt = std::string::npos;
  while (!value.empty()) {
    std::size_t length = PrintableLength(value);
    std::size_t width = 1;
    std::string piece;
    if (length > 0) {
      piece = value.substr(0, length);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      const auto c = static_cast<unsigned char>(value.front());
      piece = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
      length = 1;
      width = piece.size();
    }
    if (cutAt == std::string::npos && characters + width > SHOWN_VALUE_MAX - kCutMark.size()) cutAt = shown.size();
    if (characters + width > SHOWN_VALUE_MAX) {
      shown.resize(cutAt);
      shown += kCutMark;
      return shown;
    }
    shown += piece;
    characters += width;
    value.remove_prefix(length);
  }
  return shown;
}

std::string QuotedValue(std::string_view value, char quote) { return quote + ShownValue(value) + quote; }

}  // namespace orbek::platform
