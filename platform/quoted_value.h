#pragma once
// A value from a file or a field as a message quotes it. Such a value can be anything: a UTF-16
// file's text is full of zero bytes, which would end the message there, and a line of a file can
// be thousands of characters long. A message shows it readably and short: every byte that is not
// a printable character as \xNN, and at most SHOWN_VALUE_MAX characters, "..." marking the cut.

#include <cstddef>
#include <string>
#include <string_view>

namespace orbek::platform {

//! The most characters a shown value takes, its escapes and the cut mark included.
inline constexpr std::size_t SHOWN_VALUE_MAX = 60;

//! The value as a message shows it: printable ASCII and well-formed UTF-8 characters as they are,
//! every other byte (controls, zero bytes, broken UTF-8) as \xNN; a value whose shown form is longer
//! than SHOWN_VALUE_MAX is cut before a character and "..." follows.
std::string ShownValue(std::string_view value);

//! ShownValue between two `quote` characters: 'abc', "(2*k)".
std::string QuotedValue(std::string_view value, char quote);

}  // namespace orbek::platform
