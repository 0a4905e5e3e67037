// Random formulas of the documented language against their documented meaning.
//
// Each formula is generated together with its value, computed from the structure that produced it:
// a left fold over the top-level operands, one operator per group, names, integers, multiples of PI,
// the mark i, sin and cos. The evaluator, which only sees the text, must agree, and the check the
// launch makes must accept every formula of the language.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "formula/formula.h"
#include "tests/formula/formula_fixture.h"

namespace orbek::formula {
namespace {

using namespace testing;

struct Piece {
  std::string text;
  Complex value;
  bool call = false;  // holds a sin or cos call
};

constexpr long double kPi = 3.141592653589793;

Complex Combine(const Complex& a, char op, const Complex& b) {
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
  }
}

Complex CallValue(bool sine, const Complex& z) {
  const double x = static_cast<double>(z.re), y = static_cast<double>(z.im);
  const long double sx = std::sin(x), cx = std::cos(x), chy = std::cosh(y), shy = std::sinh(y);
  return sine ? Complex(sx * chy, cx * shy) : Complex(cx * chy, -(sx * shy));
}

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  Piece Formula() {
    Piece f = Operand(3);
    for (int n = Pick(4); n > 0; --n) {
      const char op = "+-*/"[Pick(4)];
      const Piece next = Operand(3);
      f = {f.text + op + next.text, Combine(f.value, op, next.value), f.call || next.call};
    }
    return f;
  }

 private:
  std::mt19937 rng_;

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  char GroupOperator() { return "*/+"[Pick(3)]; }

  Piece Term() {
    const bool negative = Pick(3) == 0;
    const std::string sign = negative ? "-" : "";
    switch (Pick(3)) {
      case 0: {
        static const char* const names[] = {"k", "q1", "q2", "q3", "q4", "m", "LA"};
        const long double values[] = {kK, kQ1, kQ2, kQ3, kQ4, kM, kLA};
        const int i = Pick(7);
        return {sign + names[i], Complex(negative ? -values[i] : values[i], 0)};
      }
      case 1: {
        const int n = 1 + Pick(20);
        const bool imaginary = Pick(3) == 0;
        const long double v = negative ? -n : n;
        return {sign + std::to_string(n) + (imaginary ? "i" : ""), imaginary ? Complex(0, v) : Complex(v, 0)};
      }
      default: {
        const int n = Pick(4);  // 0: PI alone
        const std::string digits = n == 0 ? "" : std::to_string(n);
        const bool imaginary = Pick(3) == 0;
        const std::string text = Pick(2) ? digits + "PI" : "PI" + digits;
        const long double v = (negative ? -1 : 1) * (n == 0 ? 1 : n) * kPi;
        return {sign + text + (imaginary ? "i" : ""), imaginary ? Complex(0, v) : Complex(v, 0)};
      }
    }
  }

  // A group whose body holds at least one operator and no call.
  Piece OperatorGroup(int depth) {
    const char op = GroupOperator();
    if (depth == 0 || Pick(2)) {
      const Piece a = Term(), b = Term();
      return {"(" + a.text + op + b.text + ")", Combine(a.value, op, b.value)};
    }
    // Two or more operators: both sides in parentheses, at least one side holding an operator.
    const Piece a = OperatorGroup(depth - 1);
    const Piece b = Pick(2) ? OperatorGroup(depth - 1) : Simple();
    return Pick(2) ? Piece{"(" + a.text + op + b.text + ")", Combine(a.value, op, b.value)}
                   : Piece{"(" + b.text + op + a.text + ")", Combine(b.value, op, a.value)};
  }

  Piece Simple() {
    const Piece t = Term();
    return {"(" + t.text + ")", t.value};
  }

  Piece NoCallOperand(int depth) { return Pick(3) == 0 ? Simple() : OperatorGroup(depth); }

  Piece Call(int depth, bool sine) {
    const Piece argument = NoCallOperand(depth);
    return {(sine ? "sin" : "cos") + argument.text, CallValue(sine, argument.value), true};
  }

  Piece Operand(int depth) {
    if (depth == 0 || Pick(3) != 0) return NoCallOperand(depth);
    const char op = GroupOperator();
    const bool sine = Pick(2);
    switch (Pick(3)) {
      case 0: {
        const Piece c = Call(depth - 1, sine);
        return {"(" + c.text + ")", c.value, true};
      }
      case 1: {
        const Piece t = Term(), c = Call(depth - 1, sine);
        return {"(" + t.text + op + c.text + ")", Combine(t.value, op, c.value), true};
      }
      default: {  // one of each kind: a second call of the first kind would hide the operator
        const Piece a = Call(depth - 1, sine), b = Call(depth - 1, !sine);
        return {"(" + a.text + op + b.text + ")", Combine(a.value, op, b.value), true};
      }
    }
  }
};

bool Finite(const Complex& z) { return std::isfinite(z.re) && std::isfinite(z.im); }

TEST(FormulaLanguage, RandomFormulasEvaluateToTheirMeaning) {
  Generator generate(20261216);
  int compared = 0, refused_with_call = 0;
  for (int n = 0; n < 4000; ++n) {
    const Piece f = generate.Formula();
    SCOPED_TRACE(f.text);
    const auto problem = FormulaProblem(f.text + "\n");
    if (problem) {
      // Only a call may be refused: an operator in its argument that outranks the group's own.
      ASSERT_TRUE(f.call) << *problem;
      ++refused_with_call;
      continue;
    }
    const Complex z = Evaluate(f.text);
    if (!Finite(f.value)) continue;  // a divisor that happens to be 0
    ++compared;
    EXPECT_EQ(z.re, f.value.re);
    EXPECT_EQ(z.im, f.value.im);
  }
  EXPECT_GT(compared, 3000);
  RecordProperty("refused_with_call", refused_with_call);
}

}  // namespace
}  // namespace orbek::formula
