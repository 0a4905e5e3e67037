// Arbitrary text into the formula check and the evaluator: every text is checked and evaluated, and
// each call must return or throw the evaluator's range error, within bounded time and memory and
// without touching memory outside its strings. A text the check accepts must evaluate.
// fuzz-link: orbek_formula

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/formula_launch.h"
#include "tests/fuzz/fuzz_aims.h"

namespace {

const char* const kAcceptedAndEvaluated = "a formula accepted by the check and evaluated";

}  // namespace

std::vector<std::string> orbek::fuzz::FuzzAims() { return {kAcceptedAndEvaluated}; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Formula lines are short; longer inputs only slow the search down.
  if (size > 2048) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (orbek::fuzz::CheckedAndEvaluated(text)) orbek::fuzz::MarkReached(kAcceptedAndEvaluated);
  return 0;
}
