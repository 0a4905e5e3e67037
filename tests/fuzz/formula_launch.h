#pragma once
// A formula line through the launch's check and the evaluation the engines make of it, as the
// formula targets run it: every text is checked and evaluated, a refusal must say why, and the
// evaluator's range error is allowed only for a text the check refuses.

#include <string>

#include "formula/formula.h"

namespace orbek::fuzz {

//! True when the check accepts the text (and it evaluated); traps on a broken promise.
inline bool CheckedAndEvaluated(const std::string& text) {
  using namespace orbek::formula;
  const auto problem = FormulaProblem(text);
  if (problem && problem->empty()) __builtin_trap();  // a refusal must say why

  Kphi1_Def context(0.7, 1.3, -0.4, 2.5, 0.9, 2, 0.35);
  try {
    Complex value;
    EvaluateFormula(value, context, text);
  } catch (const FormulaRangeError&) {
    if (!problem) __builtin_trap();
  }
  return !problem;
}

}  // namespace orbek::fuzz
