#pragma once
// The user antenna formula that the Ant_User export evaluates for the calculation library.

#include <string>

namespace orbek::formula {

//! Stores the formula text (line end included) of the next library run; called by the launch before
//! the worker starts. It also re-arms the run-log report of a failed evaluation. It is defined beside
//! Ant_User, so a program that calls it links the export that the library looks up by name.
void SetAntUserFormula(const std::string& text);

}  // namespace orbek::formula
