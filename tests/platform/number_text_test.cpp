// The strict number parser and the two number formats of the window.

#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/errors.h"

namespace orbek::platform {
namespace {

TEST(StrictNumberParser, AcceptsDecimalForms) {
  // EXPECT_EQ compares exactly, so each parse must round to the same long double as the literal in
  // the case.
  struct Case { const char* text; long double want; };
  // Values are exact in binary or compared with the compiler's own long double literal.
  const Case cases[] = {
      {"0", 0},           {"5", 5},          {"-0.63", -0.63L},   {"+2", 2},          {"1e12", 1e12L},
      {"1E12", 1e12L},    {"1.356e+07", 1.356e7L}, {" 0.05 ", 0.05L}, {"\t3\t", 3},    {".5", 0.5L},
      {"5.", 5},          {"-1e-5", -1e-5L}, {"1e4000", 1e4000L}, {"0.145", 0.145L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto v = ParseDecimal(c.text);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, c.want);
  }
}

// Every text must fail both ways, as an empty optional from ParseDecimal and as a ConversionError
// from StrToFloat. "1e4000" is accepted above but "1e5000" is refused here, so a value the parser
// cannot hold is refused rather than read as infinity.
TEST(StrictNumberParser, RefusesEverythingElse) {
  // Texts that strtold would take ("nan", "inf", hex) and texts met while typing ("1e", "-").
  for (const char* text : {"", " ", "-", "+", ".", "1e", "1e+", "e5", "nan", "NAN", "inf", "-inf", "infinity",
                           "0x10", "0x1p3", "1,5", "1.5.2", "1 2", "12abc", "abc", "1e5000", "--1", "1e1.5",
                           "\xc2\xa0" "1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseDecimal(text).has_value());
    EXPECT_THROW(StrToFloat(text), ConversionError);
  }
}

// A beginning is a text that more characters could still make a number: empty and blank texts, a
// lone sign or point, or a mantissa followed by e and an optional sign. A complete number is not a
// beginning, even "1e5000", which is refused as a value, and neither is any text after a trailing
// blank.
TEST(StrictNumberParser, TellsANumberStillBeingTypedFromText) {
  // Every beginning of "-1.5e-12" that is not a number yet, and the other sign and exponent forms.
  for (const char* text : {"", "  ", "-", "+", ".", "-.", " +.", "-1.5e", "-1.5e-", "1e", "1E+", ".5e", "5.e-"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(IsNumberBeginning(text));
  }
  // Complete numbers, and texts that no further character makes a number.
  for (const char* text : {"1", "-1.5", "1e1", "1e5000", "e", "e5", "1x", "1e5 ", "1 ", "1e ", "- 1", "1.5.", "--",
                           "1e--", "nan", "0x", "1,"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsNumberBeginning(text));
  }
}

// Zero and negative zero compare equal, so only signbit shows that the minus sign was kept.
TEST(StrictNumberParser, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
  EXPECT_FALSE(std::signbit(StrToFloat("0")));
}

// The limits of int parse, and 2147483648, one beyond the top, throws. Spaces around the digits
// are accepted but a trailing carriage return is not, and neither is a point, an exponent or a hex
// prefix.
TEST(StrictIntegerParser, AcceptsOnlyPlainIntegers) {
  EXPECT_EQ(StrToInt("5"), 5);
  EXPECT_EQ(StrToInt(" -1 "), -1);
  EXPECT_EQ(StrToInt("+7"), 7);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  EXPECT_EQ(StrToInt("-2147483648"), std::numeric_limits<int>::min());
  for (const char* text : {"", "1.5", "1e3", "0x1A", "$1A", "2147483648", "99999999999999999999", "1 2", "-", "0\r"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StrToInt(text), ConversionError);
  }
}

// Values are rounded to 15 significant digits first and the notation follows the rounded exponent,
// so 999999999999999.9 becomes 1E15 just like 1e15. Exponents from -5 to 14 print plainly (1e-5,
// 123456789012345), and the rest use E. Trailing zeros are dropped (pi/2 gives 1.5707963267949),
// and negative zero prints as 0.
TEST(FloatToStrFormat, FifteenDigitsAndTheExponentOfTheRoundedValue) {
  struct Case { long double x; const char* want; };
  const Case cases[] = {
      {1e12L, "1000000000000"},
      {1e15L, "1E15"},
      {999999999999999.9L, "1E15"},
      {1e16L, "1E16"},
      {1e-5L, "0.00001"},
      {1e-6L, "1E-6"},
      {3.141592653589793 / 5, "0.628318530717959"},
      {-3.141592653589793 / 5, "-0.628318530717959"},
      {3.141592653589793 / 2, "1.5707963267949"},
      {3.141592653589793 / 1e-20, "3.14159265358979E20"},
      {-0.63L, "-0.63"},
      {0.5L, "0.5"},
      {-0.615L, "-0.615"},
      {0.0L, "0"},
      {-0.0L, "0"},
      {123456789012345.0L, "123456789012345"},
      {1.5e-7L, "1.5E-7"},
      {-2.5e20L, "-2.5E20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(FloatToStr(c.x), c.want);
  }
}

// As with printf %g, the default precision is 6, the exponent has a sign and at least two digits
// (1e-05), and negative zero keeps its sign. The second argument sets the precision, so 10 digits
// give 0.0123456789.
TEST(InputsFileNumberFormat, IsPrintfG) {
  struct Case { double x; const char* want; };
  const Case cases[] = {{1e12, "1e+12"},    {1.0, "1"},           {0.0512345678, "0.0512346"}, {1e-5, "1e-05"},
                        {-0.0, "-0"},       {1234567, "1.23457e+06"}, {1.356e7, "1.356e+07"}, {-0.63, "-0.63"},
                        {0.0123456789012, "0.0123457"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(FormatG(c.x), c.want);
  }
  EXPECT_EQ(FormatG(0.0123456789012, 10), "0.0123456789");
}

}  // namespace
}  // namespace orbek::platform
