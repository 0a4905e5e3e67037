// Values from files and fields as the messages quote them: readable whatever bytes they hold, and
// short whatever their length.

#include "platform/quoted_value.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/number_text.h"

namespace orbek::platform {
namespace {

using namespace std::string_literals;

TEST(QuotedValue, ShowsEveryByteReadablyAndCutsLongValues) {
  struct Case {
    const char* name;
    std::string value, shown;
  };
  const std::string digits(15000, '9');
  const Case cases[] = {
      {"plain text", "4x9", "4x9"},
      {"empty", "", ""},
      // A UTF-16 file's "0": the zero bytes are shown, not taken for the end of the text.
      {"UTF-16", "\0" "0\0"s, "\\x000\\x00"},
      {"controls", "1\t2\r\n\x7f", "1\\x092\\x0d\\x0a\\x7f"},
      {"UTF-8 characters", "5\xc2\xb5m \xe2\x80\x93 \xf0\x9f\x98\x80", "5\xc2\xb5m \xe2\x80\x93 \xf0\x9f\x98\x80"},
      {"a lone lead byte", "\xc3(", "\\xc3("},
      {"a cut sequence at the end", "a\xe2\x80", "a\\xe2\\x80"},
      {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"a C1 control", "\xc2\x85", "\\xc2\\x85"},
      {"exactly the most", std::string(SHOWN_VALUE_MAX, 'a'), std::string(SHOWN_VALUE_MAX, 'a')},
      {"one more", std::string(SHOWN_VALUE_MAX + 1, 'a'), std::string(SHOWN_VALUE_MAX - 3, 'a') + "..."},
      {"15000 digits", digits, std::string(SHOWN_VALUE_MAX - 3, '9') + "..."},
      // The cut falls before a character, never inside an escape or a UTF-8 sequence.
      {"no half escape", std::string(55, 'a') + "\x01" + std::string(10, 'b'), std::string(55, 'a') + "..."},
      {"no half character", std::string(56, 'a') + "\xc2\xb5" + std::string(10, 'b'),
       std::string(56, 'a') + "\xc2\xb5" + "..."},
      {"all zero bytes", std::string(100, '\0'), [] {
         std::string s;
         for (int i = 0; i < 14; ++i) s += "\\x00";
         return s + "...";
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownValue(c.value), c.shown);
    EXPECT_EQ(QuotedValue(c.value, '\''), "'" + c.shown + "'");
  }
}

// The conversion messages of the fields and of the inputs file quote the text this way.
TEST(QuotedValue, ConversionMessagesQuoteTheirText) {
  const auto message = [](auto convert, const std::string& text) {
    try {
      convert(text);
    } catch (const ConversionError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  const auto toFloat = [](const std::string& t) { return StrToFloat(t); };
  const auto toInt = [](const std::string& t) { return StrToInt(t); };
  EXPECT_EQ(message(toFloat, "\0" "1\0"s), "'\\x001\\x00' is not a valid floating point value");
  EXPECT_EQ(message(toInt, "4x9"), "'4x9' is not a valid integer value");
  EXPECT_EQ(message(toInt, std::string(500, '7') + "x"),
            "'" + std::string(SHOWN_VALUE_MAX - 3, '7') + "...' is not a valid integer value");
}

}  // namespace
}  // namespace orbek::platform
