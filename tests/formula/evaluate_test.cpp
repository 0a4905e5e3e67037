// The formula evaluator: the worked examples, the left fold, terms, calls, failures and line ends.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "formula/formula.h"
#include "platform/fp_check.h"
#include "tests/formula/formula_fixture.h"

namespace orbek::formula {
namespace {

using testing::Evaluate;
using testing::kK;
using testing::kLA;
using testing::kM;
using testing::kQ1;

constexpr long double kPi = 3.141592653589793;
// sin and cos are computed in double precision, so values agree to double rounding, not beyond.
constexpr long double kRelTol = 4e-16;

struct Case {
  const char* formula;  // without the line end
  long double re, im;
};

void ExpectValues(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->formula);
    const Complex z = Evaluate(c->formula);
    EXPECT_NEAR(z.re, c->re, kRelTol * std::max(1.0L, std::fabs(c->re)));
    EXPECT_NEAR(z.im, c->im, kRelTol * std::max(1.0L, std::fabs(c->im)));
  }
}

long double Sin(long double x) { return std::sin(static_cast<double>(x)); }

TEST(FormulaEvaluation, WorkedExamplesGiveTheirValues) {
  const Case cases[] = {
      {"(2*k)+(1)", 2 * kK + 1, 0},
      {"((2*k)+(1))", 2 * kK + 1, 0},
      {"(k+1)*(2)", (kK + 1) * 2, 0},
      {"((k*m)+(1))+((k*m)+(1))", 2 * (kK * kM + 1), 0},  // each operand numbers from 0 again
      {"(((k*m)+(1))*(q1))", (kK * kM + 1) * kQ1, 0},
      {"(k)-(1)", kK - 1, 0},
      {"(k-1)", -kK, 0},  // inside a group "-" is a sign
      {"(1/2)", 0.5, 0},
      {"(2.5)", 2, 0},
      {"(1e3)", 1, 0},
      {"(2-3)", 2, 0},
      {"(-3)", -3, 0},
      {"(-k)", -kK, 0},
      {"((k)*(m))", kK * kM, 0},
      {"((2)*(k))", 0, 0},  // a number in parentheses inside a group reads as 0
      {"((k)+(1))", kK, 0},
      {"((k)+1)", kK + 1, 0},
      {"(k+2*q1)", 0, 0},
      {"(2k)", kK, 0},  // terms go by the keyword they contain
      {"(km)", kK, 0},
      {"(q12)", kQ1, 0},
      // Bare operands and blanks: every group loses its first and last character unread.
      {"2*k+1", 0, 0},
      {"(k+1)*2", 0, 0},
      {"(k) + (1)", kK, 0},
      {" (2)", 0, 0},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(FormulaEvaluation, FoldsLeftToRightWithoutPrecedence) {
  const Case cases[] = {
      {"(1)+(k)*(2)", (1 + kK) * 2, 0},
      {"(k)-(1)-(1)", kK - 2, 0},
      {"(k)/(2)/(3)", kK / 6, 0},
      {"(2)*(k)+(1)", 2 * kK + 1, 0},
      {"(1)-(k)/(2)", (1 - kK) / 2, 0},
      {"(1i)*(1i)", -1, 0},
      {"(1)/(1i)", 0, -1},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(FormulaTerms, MultiplesOfPi) {
  const Case cases[] = {
      {"(PI)", kPi, 0},     {"(2PI)", 2 * kPi, 0},   {"(PI2)", 2 * kPi, 0},  {"(-PI)", -kPi, 0},
      {"(-2PI)", -2 * kPi, 0}, {"(0PI)", kPi, 0},    {"(2PI3)", 23 * kPi, 0}, {"(2PI*k)", 2 * kPi * kK, 0},
      {"(PIi)", 0, kPi},    {"(-2PIi)", 0, -2 * kPi},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(FormulaTerms, ImaginaryMarkActsOnIntegersAndPiOnly) {
  const Case cases[] = {
      {"(2i)", 0, 2},       {"(1i)", 0, 1},       {"(i)", 0, 0},  // "i" alone reads as the integer 0
      {"(k*2i)", 0, 2 * kK}, {"(-3i)", 0, -3},     {"(q1*1i)", 0, kQ1},
      {"(i2)", 0, 0},  // the integer reading stops at the "i"
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(FormulaTerms, IntegerOverflowSaturates) {
  const Case cases[] = {
      {"(99999999999)", 2147483647, 0},
      {"(-99999999999)", -2147483648.0L, 0},
      {"(99999999999PI)", 2147483647 * kPi, 0},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

TEST(FormulaCalls, OperatorCountsOnlyBeforeTheFirstCall) {
  const Case cases[] = {
      {"(sin(k))", Sin(kK), 0},
      {"(cos(k*LA))", std::cos(static_cast<double>(kK * kLA)), 0},
      {"(sin((k*LA)+(1)))", Sin(kK * kLA + 1), 0},
      {"(2*sin(k))", 2 * Sin(kK), 0},
      {"(k+cos(k))", kK + std::cos(static_cast<double>(kK)), 0},
      {"(sin(k)+cos(k))", Sin(kK) + std::cos(static_cast<double>(kK)), 0},
      {"(sin(k))*(sin(k))", Sin(kK) * Sin(kK), 0},
      {"(2)+(sin(k*LA))", 2 + Sin(kK * kLA), 0},
      // A call before the operator makes the group one term: the argument "(k)*2" is k times 0.
      {"(sin(k)*2)", 0, 0},
      {"(sin(k)*sin(k))", 0, 0},
      // "*" outranks the "+": the group splits inside the call's argument.
      {"(2+sin(k*LA))", 0, 0},
  };
  ExpectValues(std::begin(cases), std::end(cases));
}

// Complex sine and cosine; the values come from tests/formula/trig_reference.py (mpmath, 30 digits).
TEST(FormulaCalls, ComplexSineAndCosineMatchMpmath) {
  struct TrigCase {
    const char* formula;
    long double re, im;
  };
  const TrigCase cases[] = {
#include "tests/formula/trig_reference.inc"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    const Complex z = Evaluate(c.formula);
    const long double scale = std::hypot(c.re, c.im);
    EXPECT_NEAR(z.re, c.re, 4e-16L * scale);
    EXPECT_NEAR(z.im, c.im, 4e-16L * scale);
  }
}

TEST(FormulaEvaluation, ReferencesBeyondNineKeepTheirValues) {
  // (((k)+(m))+(m))+... : the three-character sides "(m)" take indexes up to 21, written as "S21".
  std::string f = "((k)+(m))";
  for (int n = 2; n <= 12; ++n) f = "(" + f + "+(m))";
  EXPECT_EQ(Evaluate(f).re, kK + 12 * kM);
}

TEST(FormulaLineEnd, LfAndCrLfAreOneLineEnd) {
  Kphi1_Def a = testing::Context(), b = testing::Context();
  EXPECT_EQ(EvaluateFormula(a, "((2*k)+(1))\n").re, 2 * kK + 1);
  EXPECT_EQ(EvaluateFormula(b, "((2*k)+(1))\r\n").re, 2 * kK + 1);
}

TEST(FormulaLineEnd, WithoutLineEndTheLastCharacterIsLost) {
  Kphi1_Def context = testing::Context();
  EXPECT_EQ(EvaluateFormula(context, "(2*k)+(1)").re, 2 * kK);  // the last operand reads "(1"
}

TEST(FormulaFailures, StructuralErrorsThrowTheRangeError) {
  const char* const cases[] = {
      "",         "\n",        "-(k)\n",   "(k)*-(1)\n", "(k)+\n", "(sin)\n",
      "(S7)\n",  // a reference to a value never stored
      "(k)**(1)\n",
  };
  for (const char* f : cases) {
    SCOPED_TRACE(f);
    Kphi1_Def context = testing::Context();
    EXPECT_THROW(EvaluateFormula(context, f), FormulaRangeError);
  }
}

TEST(FormulaFailures, ZeroDivisorRaisesInvalidOperation) {
  for (const char* f : {"(k)/(0)\n", "(k/0)\n", "(1)/((k*0)+(0))\n"}) {
    SCOPED_TRACE(f);
    Kphi1_Def context = testing::Context();
    std::feclearexcept(FE_ALL_EXCEPT);
    const Complex z = EvaluateFormula(context, f);
    EXPECT_TRUE(std::fetestexcept(FE_INVALID));
    EXPECT_TRUE(std::isnan(z.re));
  }
}

TEST(FormulaFailures, ContextIsEmptyAfterEvaluation) {
  Kphi1_Def context = testing::Context();
  EvaluateFormula(context, "((k*m)+(1))+(sin(k))\n");
  EXPECT_EQ(context.counter, 0);
  EXPECT_TRUE(context.results.empty());
  EXPECT_TRUE(context.operators.empty());
}

TEST(FormulaTermination, PathologicalTextsEndWithTheirValueOrTheRangeError) {
  // Texts whose spans never reduce, deep nestings and long runs: each call ends, overflows no stack,
  // and gives the value its reading implies or the range error of a span beyond its operand.
  struct Pathological {
    std::string formula;
    bool rangeError;
    long double re;  // the value when there is no range error; the imaginary part is 0
  };
  const long double kKM = kK * kM;
  const Pathological cases[] = {
      // The bare sides of a group with two operators read as empty terms: 0 * (0 * 0).
      {"(k*m*q1)\n", false, 0},
      // Bare top-level operands lose their only character: 0 * 0 * 0 * 0.
      {"k*m*q1*q2\n", false, 0},
      // One group whose inner text holds the name k.
      {std::string(100000, '(') + "k" + std::string(100000, ')') + "\n", false, kK},
      // An inner text of parentheses only reads as the integer 0.
      {std::string(50000, '(') + "\n", false, 0},
      // Below depth 0 the "*" does not split: one group, ")))..." times "(k".
      {std::string(50000, ')') + "*(k)\n", false, 0},
      // The operators split into empty sides until a reference is written beyond the operand.
      {"(" + std::string(20000, '+') + ")\n", true, 0},
      // The argument of the sine is one deep group around k.
      {"(sin" + std::string(3000, '(') + "k" + std::string(3000, ')') + ")\n", false, Sin(kK)},
      // Each nested call's argument loses its last character until a call has none.
      {[] {
         std::string s;
         for (int i = 0; i < 2000; ++i) s += "(sin(";
         return s + "\n";
       }(),
       true, 0},
      // Written by the rules, many levels: (km km + km km)(2 km + (k + m)^2).
      {"((((k*m)*(k*m))+((k*m)*(k*m)))*(((k*m)+(k*m))+((k+m)*(k+m))))\n", false,
       (kKM * kKM + kKM * kKM) * ((kKM + kKM) + (kK + kM) * (kK + kM))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula.substr(0, 40));
    Kphi1_Def context = testing::Context();
    if (c.rangeError) {
      EXPECT_THROW(EvaluateFormula(context, c.formula), FormulaRangeError);
      continue;
    }
    const Complex z = EvaluateFormula(context, c.formula);
    EXPECT_EQ(z.re, c.re);
    EXPECT_EQ(z.im, 0);
  }
}

}  // namespace
}  // namespace orbek::formula
