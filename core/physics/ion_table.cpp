#include "core/physics/ion_table.h"

#include <cctype>

namespace orbek::physics {

namespace {

struct IonRule {
  IonEntry entry;
  char first;       //!< the first character, lower-cased
  char second;      //!< the second character
  char secondAlt;   //!< the other case of the second character (the same for a digit)
};

// In the order of the tests: "H2" before "He", "Ne" before "N2".
constexpr IonRule kIonTable[] = {
    {{"H2", 2, 1}, 'h', '2', '2'},
    {{"He", 4, 2}, 'h', 'e', 'E'},
    {{"Ne", 20, 3}, 'n', 'e', 'E'},
    {{"Ar", 40, 4}, 'a', 'r', 'R'},
    {{"N2", 28, 5}, 'n', '2', '2'},
};

}  // namespace

const IonEntry* FindIon(const char* ion) {
  // The length is tested before the second character is read: "A" and "" match nothing.
  if (ion[0] == '\0' || ion[1] == '\0') return nullptr;
  const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(ion[0])));
  for (const IonRule& rule : kIonTable)
    if (first == rule.first && (ion[1] == rule.second || ion[1] == rule.secondAlt)) return &rule.entry;
  return nullptr;
}

std::vector<std::string> IonNames() {
  std::vector<std::string> names;
  for (const IonRule& rule : kIonTable) names.emplace_back(rule.entry.name);
  return names;
}

}  // namespace orbek::physics
