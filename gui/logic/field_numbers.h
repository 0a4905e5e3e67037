#pragma once
// Numbers read from the window's fields by their quantity names ("no0", "dk", "N", ...). A text
// that is not a number is a conversion error that names the field as the window labels it, so that
// the user knows which of some sixty fields to correct: "Nmin: 'abc' is not a valid floating point
// value".

#include <string>
#include <string_view>

namespace orbek::gui {

//! The name under which the window shows the quantity: its label without " =" ("Nmin" for "no0",
//! "Wave m" for "m"); a quantity labelled by its own name keeps it.
std::string FieldLabel(std::string_view key);

//! The number in the field's text; a text that is not one throws ConversionError naming the field.
long double FieldNumber(std::string_view key, std::string_view text);

//! The integer in the field's text; a text that is not one throws ConversionError naming the field.
int FieldInteger(std::string_view key, std::string_view text);

}  // namespace orbek::gui
