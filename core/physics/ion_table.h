#pragma once
// The ions of the engines: mass number and gas column of the neutral rate table, recognised by the
// first two characters of the ion name.

#include <string>
#include <vector>

namespace orbek::physics {

struct IonEntry {
  const char* name;  //!< the window's name of the ion
  int ionA;          //!< mass number
  int ionCol;        //!< column of NeutralRateTable, 1..5
};

//! The entry for an ion name, or nullptr when no entry matches. The first character is compared
//! lower-cased ('h', 'n', 'a'), the second is a digit or a letter of either case; further characters
//! are ignored. A name shorter than two characters matches nothing.
const IonEntry* FindIon(const char* ion);

//! The names of the ions in the order of the table ("H2", "He", "Ne", "Ar", "N2"): the window's list.
std::vector<std::string> IonNames();

}  // namespace orbek::physics
