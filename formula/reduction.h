#pragma once
// The steps of the evaluation, shared by the operand reduction and the group evaluation.
//
// Positions inside an operand count from 1 and spans from..to include both ends. Every access by
// position is guarded: a reference that does not fit its span is written before the span's start,
// and an invalid text can produce spans outside the operand, so the guard is what keeps every write
// inside the operand string.

#include <cstddef>
#include <string>
#include <vector>

#include "core/numerics/extended_complex.h"
#include "core/physics/constants.h"
#include "formula/kphi1_def.h"

namespace orbek::formula {

//! The value of pi that "PI" terms stand for.
constexpr long double kPi = physics::DOUBLE_PI;

//! The character at a position of the operand; FormulaRangeError outside 1..length.
char& CharAt(std::string& operand, long pos);
//! The characters from..to of the operand (empty when from > to); FormulaRangeError outside it.
std::string SpanText(const std::string& operand, long from, long to);

//! Cuts the text into operands at the operators outside parentheses, appending those to operators.
void SplitTopLevel(std::vector<std::string>& operands, Kphi1_Def& context, const std::string& text);
//! Reduces the span from..to of the operand to a reference to its value, the last of results.
void ReduceSpan(Kphi1_Def& context, std::string& operand, long from, long to);
//! Operators "*", "/", "+" of the span; 1 for a span holding a sine or cosine call.
long CountOperators(const Kphi1_Def& context, std::string& operand, long from, long to);
//! The first operator directly inside the span's opening parenthesis; to + 1 when there is none.
long FindSplitPoint(const Kphi1_Def& context, std::string& operand, long from, long to);
//! Evaluates the span as one group and writes "S", zeros and the index of its value over it.
void ReduceGroup(Kphi1_Def& context, std::string& operand, long from, long to);

//! Appends the value of a group (its first and last character dropped unread) to results.
void EvaluateGroup(Kphi1_Def& context, const std::string& group);
//! The value of one term; imaginary is its imaginary mark.
Complex EvaluateTerm(Kphi1_Def& context, const std::string& term, bool imaginary);
//! True when a character at 0-based first..end-1 is "i".
bool HasImaginaryUnit(const std::string& text, std::size_t first, std::size_t end);
//! 0-based index of the split character of a group's inner text, npos when no operator counts.
std::size_t GroupSplit(const std::string& inner);
//! Leading blanks, a sign, decimal digits; no digits read as 0, and a value beyond the int range
//! saturates at its limit instead of wrapping.
int ReadInteger(const std::string& text);

}  // namespace orbek::formula
