#pragma once
// The evaluator's one failure of its own.

#include <stdexcept>
#include <string>

namespace orbek::formula {

//! The range error: the evaluation reached a text position outside its operand, a reference named a
//! value that was never stored, or the text would not let the evaluation end. Floating-point faults
//! of the arithmetic are not thrown; they stay in the flags for the caller's test.
class FormulaRangeError : public std::out_of_range {
 public:
  explicit FormulaRangeError(const std::string& what) : std::out_of_range(what) {}
};

}  // namespace orbek::formula
