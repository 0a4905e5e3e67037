// Reduction of the formula's operands, group by group, and the left fold over the operators.

#include "formula/formula.h"
#include "formula/reduction.h"

namespace orbek::formula {

namespace {

// A valid text reduces each parenthesis at most twice and nests one reduction per parenthesis level
// (the checker allows 100 levels); the bounds below leave room for that and stop anything else.
constexpr long kStepsPerCharacter = 4;
constexpr long kStepsAtLeast = 16;
constexpr int kMaxDepth = 400;

class DepthGuard {
 public:
  explicit DepthGuard(Kphi1_Def& context) : context_(context) {
    if (++context_.depth > kMaxDepth) throw FormulaRangeError("formula nested too deeply");
  }
  ~DepthGuard() { --context_.depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  Kphi1_Def& context_;
};

bool IsFoldOperator(char c) { return c == '*' || c == '+' || c == '-' || c == '/'; }

bool IsGroupOperator(char c) { return c == '*' || c == '/' || c == '+'; }

// The reader keeps the line end as the last character; a CR LF line end counts as one.
void DropLineEnd(std::string& operand) {
  if (operand.empty()) return;
  const bool lf = operand.back() == '\n';
  operand.pop_back();
  if (lf && !operand.empty() && operand.back() == '\r') operand.pop_back();
}

Complex Fold(const Complex& accumulator, char op, const Complex& value) {
  switch (op) {
    case '+': return accumulator + value;
    case '-': return accumulator - value;
    case '*': return accumulator * value;
    default: return accumulator / value;  // a zero divisor: NaN and the invalid flag
  }
}

}  // namespace

char& CharAt(std::string& operand, long pos) {
  if (pos < 1 || pos > static_cast<long>(operand.size()))
    throw FormulaRangeError("formula position " + std::to_string(pos) + " outside its operand");
  return operand[pos - 1];
}

std::string SpanText(const std::string& operand, long from, long to) {
  if (from > to) return {};
  if (from < 1 || to > static_cast<long>(operand.size()))
    throw FormulaRangeError("formula span " + std::to_string(from) + ".." + std::to_string(to) +
                            " outside its operand");
  return operand.substr(from - 1, to - from + 1);
}

void SplitTopLevel(std::vector<std::string>& operands, Kphi1_Def& context, const std::string& text) {
  std::string operand;
  int depth = 0;
  for (const char c : text) {
    operand += c;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && IsFoldOperator(c)) {
      operand.pop_back();
      context.operators += c;
      operands.push_back(std::move(operand));
      operand.clear();
    }
  }
  operands.push_back(std::move(operand));
}

long CountOperators(const Kphi1_Def&, std::string& operand, long from, long to) {
  // A group with a sine or cosine is evaluated whole: its argument is reduced by the call itself.
  const std::string head = SpanText(operand, from, to - 1);
  if (head.find("sin") != std::string::npos || head.find("cos") != std::string::npos) return 1;
  long n = 0;
  for (long p = from; p <= to; ++p) n += IsGroupOperator(CharAt(operand, p));  // "-" is a sign here
  return n;
}

long FindSplitPoint(const Kphi1_Def&, std::string& operand, long from, long to) {
  int depth = 0;
  for (long p = from; p <= to; ++p) {
    const char c = CharAt(operand, p);
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 1 && IsGroupOperator(c)) return p;
  }
  return to + 1;
}

void ReduceGroup(Kphi1_Def& context, std::string& operand, long from, long to) {
  EvaluateGroup(context, SpanText(operand, from, to));
  // The reference keeps the span's length, so the split points found before the sides were reduced
  // stay valid; digits longer than the span are written right-aligned, over the "S" and before it.
  const std::string digits = std::to_string(context.counter);
  const long width = static_cast<long>(digits.size());
  CharAt(operand, from) = 'S';
  for (long p = from + 1; p <= to - width; ++p) CharAt(operand, p) = '0';
  for (long i = 0; i < width; ++i) CharAt(operand, to - width + 1 + i) = digits[i];
  ++context.counter;
}

void ReduceSpan(Kphi1_Def& context, std::string& operand, long from, long to) {
  const DepthGuard guard(context);
  // Each pass reduces both sides of the first operator directly inside the span and then looks at
  // the whole span again, whose sides are now references.
  for (;;) {
    if (--context.steps_left < 0) throw FormulaRangeError("formula does not reduce");
    if (CountOperators(context, operand, from, to) <= 1) {
      ReduceGroup(context, operand, from, to);
      return;
    }
    const long b = FindSplitPoint(context, operand, from, to);
    ReduceSpan(context, operand, from + 1, b - 1);
    ReduceSpan(context, operand, b + 1, to - 1);
  }
}

void EvaluateFormula(Complex& result, Kphi1_Def& context, const std::string& text) {
  context.depth = 0;
  context.steps_left = kStepsPerCharacter * static_cast<long>(text.size()) + kStepsAtLeast;
  std::vector<std::string> operands;
  SplitTopLevel(operands, context, text);
  DropLineEnd(operands.back());

  Complex accumulator;
  for (std::size_t n = 0; n < operands.size(); ++n) {
    std::string& operand = operands[n];
    ReduceSpan(context, operand, 1, static_cast<long>(operand.size()));
    const Complex value = context.results.back();  // ReduceSpan always stores one value
    accumulator = n == 0 ? value : Fold(accumulator, context.operators[n - 1], value);
    // Every operand numbers its references from 0.
    context.counter = 0;
    context.results.clear();
  }
  context.operators.clear();
  result = accumulator;
}

Complex EvaluateFormula(Kphi1_Def& context, const std::string& text) {
  Complex result;
  EvaluateFormula(result, context, text);
  return result;
}

}  // namespace orbek::formula
