// Arbitrary text into the formula check and the evaluator: every text is checked and evaluated, and
// each call must return or throw the evaluator's range error, within bounded time and memory and
// without touching memory outside its strings. A text the check accepts must evaluate.
// fuzz-link: orbek_formula

#include <cstddef>
#include <cstdint>
#include <string>

#include "formula/formula.h"
#include "tests/fuzz/fuzz_aims.h"

namespace {

const char* const kAcceptedAndEvaluated = "a formula accepted by the check and evaluated";

}  // namespace

std::vector<std::string> orbek::fuzz::FuzzAims() { return {kAcceptedAndEvaluated}; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Formula lines are short; longer inputs only slow the search down.
  if (size > 2048) return 0;
  using namespace orbek::formula;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto problem = FormulaProblem(text);
  if (problem && problem->empty()) __builtin_trap();  // a refusal must say why

  Kphi1_Def context(0.7, 1.3, -0.4, 2.5, 0.9, 2, 0.35);
  try {
    orbek::Complex value;
    EvaluateFormula(value, context, text);
    if (!problem) orbek::fuzz::MarkReached(kAcceptedAndEvaluated);
  } catch (const FormulaRangeError&) {
    if (!problem) __builtin_trap();
  }
  return 0;
}
