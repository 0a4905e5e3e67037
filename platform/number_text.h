#pragma once
// Numbers read from and written into the window's fields, always in the C locale.
//
// Reading is strict: optional blanks, an optional sign, digits with at most one decimal point (at
// least one digit), an optional exponent "e" or "E" with an optional sign and digits, optional blanks.
// "nan", "inf", hexadecimal numbers and comma decimals are conversion errors, as is a value beyond
// the range of long double.

#include <optional>
#include <string>
#include <string_view>

namespace orbek::platform {

//! The number in the text, or nullopt when the text is not a decimal number of the strict form.
std::optional<long double> ParseDecimal(std::string_view text);

//! True when the text is not a number yet but becomes one as characters are typed after it: blanks
//! only, a sign, a point, or a mantissa whose exponent lacks its digits ("-", ".", "1e", "1e-", " +.").
//! A complete number, or a text that no further typing can make a number ("1x", "1e5 "), is not.
bool IsNumberBeginning(std::string_view text);

//! Like ParseDecimal, but a text that is not a number throws ConversionError.
long double StrToFloat(std::string_view text);

//! An integer field: optional blanks, an optional sign, digits, optional blanks, within 32 bits.
//! Anything else (a fraction, an exponent, hexadecimal) throws ConversionError.
int StrToInt(std::string_view text);

//! The window's general number format: rounded to 15 significant digits, fixed notation without
//! trailing zeros when the decimal exponent X of the rounded value has -5 <= X < 15, else the
//! mantissa, "E" and X without "+" or leading zeros ("1E15", "1E-6", "3.14159265358979E20").
//! Negative zero is written "0".
std::string FloatToStr(long double x);

//! printf's %.<precision>g of a double, in the C locale ("1e+12", "0.0512346", "-0").
std::string FormatG(double x, int precision = 6);

}  // namespace orbek::platform
