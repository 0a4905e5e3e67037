/*
 * Maps quantity keys to the window's labels by a linear search of a fixed table. Numbers are read
 * through the platform converters, and a ConversionError is rethrown with the label prefixed.
 */
#include "gui/logic/field_numbers.h"

#include <array>
#include <utility>

#include "platform/errors.h"
#include "platform/number_text.h"

namespace orbek::gui {

namespace {

// The quantities whose label is not their own name (gui/inputs_page.cpp).
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kLabels = {{
    {"m", "Wave m"}, {"Nt", "Turns/gap"}, {"km0", "Kmin"}, {"kmx", "Kmax"}, {"zx", "Zmax"},
    {"z0", "Zmin"}, {"no0", "Nmin"}, {"nox", "Nmax"}, {"Bo0", "Bmin"}, {"Box", "Bmax"},
    {"tt", "t"}, {"Pgc", "Pg0"}, {"Tec", "Te0"},
}};

// Only ConversionError is rewrapped, and any other exception passes unchanged. For example, key
// "no0" with text "abc" gives "Nmin: " followed by the converter's message.
template <class Convert>
auto Converted(std::string_view key, std::string_view text, Convert convert) {
  try {
    return convert(text);
  } catch (const platform::ConversionError& e) {
    throw platform::ConversionError(FieldLabel(key) + ": " + e.what());
  }
}

}  // namespace

std::string FieldLabel(std::string_view key) {
  for (const auto& [k, label] : kLabels)
    if (k == key) return std::string(label);
  // A key that is not in the table, such as "dk", is its own label.
  return std::string(key);
}

long double FieldNumber(std::string_view key, std::string_view text) {
  return Converted(key, text, [](std::string_view t) { return platform::StrToFloat(t); });
}

int FieldInteger(std::string_view key, std::string_view text) {
  return Converted(key, text, [](std::string_view t) { return platform::StrToInt(t); });
}

}  // namespace orbek::gui
