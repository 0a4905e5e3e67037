#pragma once
// The context values that the formula tests evaluate with: all distinct and none 0 or +-1, so that a
// name read in place of another, or read as a fixed value, changes the result.

#include <string>

#include "formula/formula.h"

namespace orbek::formula::testing {

constexpr long double kK = 3, kQ1 = 1.5, kQ2 = -0.25, kQ3 = 2, kQ4 = 0.75, kM = 7, kLA = 0.4;

inline Kphi1_Def Context() { return Kphi1_Def(kK, kQ1, kQ2, kQ3, kQ4, kM, kLA); }

//! The value of the formula text given without its line end, which is added here.
inline Complex Evaluate(const std::string& formula) {
  Kphi1_Def context = Context();
  return EvaluateFormula(context, formula + "\n");
}

}  // namespace orbek::formula::testing
