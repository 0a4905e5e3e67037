#pragma once
// The user antenna formula: evaluation for the engines, validation for the launch.
//
// The language is positional: parenthesised operands joined by "+", "-", "*", "/" and folded from
// left to right without precedence; inside a group at most one operator; the names k, q1 to q4, m and
// LA, multiples of PI, integers, the imaginary mark "i", and sin and cos of an operand. The text is
// the formula line as the file reader keeps it, line end (LF or CR LF) included: the last character
// of the text is taken for the line end and dropped, whatever it is.

#include <optional>
#include <string>

#include "core/numerics/extended_complex.h"
#include "formula/formula_error.h"
#include "formula/kphi1_def.h"

namespace orbek::formula {

//! Evaluates the formula with the values of the context into result. Throws FormulaRangeError on a
//! text it cannot evaluate structurally; a zero divisor or an overflow only raises the floating-point
//! flags (a quotient by zero is 0/0). Text that passes FormulaProblem never throws.
void EvaluateFormula(Complex& result, Kphi1_Def& context, const std::string& text);

//! The same, returning the value.
Complex EvaluateFormula(Kphi1_Def& context, const std::string& text);

//! Why the formula cannot be evaluated as written, naming the position (counted from 1) and the
//! offending term; nothing when it evaluates as written. The launch refuses a run on a problem, so
//! that no calculation starts on a current the user did not write.
std::optional<std::string> FormulaProblem(const std::string& text);

}  // namespace orbek::formula
