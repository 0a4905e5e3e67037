// The check the launch makes before a run: formulas that evaluate as written pass, and every other
// text is named with its position.

#include <gtest/gtest.h>

#include <string>

#include "formula/formula.h"
#include "tests/formula/formula_fixture.h"

namespace orbek::formula {
namespace {

// Every text here passes with both LF and CRLF endings, and std::nullopt means no problem was
// found.
TEST(FormulaProblem, AcceptsFormulasThatEvaluateAsWritten) {
  const char* const cases[] = {
      "(2*k)+(1)",          "((2*k)+(1))",        "(k+1)*(2)",        "(1)+(k)*(2)",
      "(k)-(1)",            "(-3)",               "(-k)",             "(2i)",
      "(k*2i)",             "(PIi)",              "(-2PI)",           "(PI2)",
      "(2PI*k)",            "(q1/2)",             "((k)*(m))",        "((k)+1)",
      "((-LA)*(q4))",       "(((k*m)+(1))*(q1))", "(sin(k))",         "(cos(k*LA))",
      "(sin((k*LA)+(1)))",  "(2*sin(k))",         "(k+cos(k))",       "(sin(k)+cos(k))",
      "(cos(k)*sin(k))",    "(2)+(sin(k*LA))",    "(sin(k))*(sin(k))", "(q1)*(2i)",
      "(sin(cos(k)))",      "(2147483647)",       "(k/q2)-(q3*-q4)",  "(sin(k+1i))",
  };
  for (const char* f : cases) {
    for (const char* end : {"\n", "\r\n"}) {
      SCOPED_TRACE(std::string(f) + (end[0] == '\r' ? " CRLF" : " LF"));
      EXPECT_EQ(FormulaProblem(std::string(f) + end), std::nullopt);
    }
  }
}

TEST(FormulaProblem, AcceptsDeepNestingWithLongReferences) {
  // Sixty levels; the four-character sides "(q1)" take indexes up to 117.
  std::string f = "((k)+(m))";
  // Each pass wraps the text in one more level and adds a "(q1)" side, giving sixty levels in all.
  for (int n = 2; n <= 60; ++n) f = "(" + f + "+(q1))";
  EXPECT_EQ(FormulaProblem(f + "\n"), std::nullopt);
  // The accepted text must also evaluate as written: k + m + 59 * q1 = 3 + 7 + 88.5 = 98.5.
  EXPECT_EQ(testing::Evaluate(f).re, testing::kK + testing::kM + 59 * testing::kQ1);
}

TEST(FormulaProblem, NamesTheProblemAndItsPosition) {
  struct Case {
    const char* formula;
    // Only a substring is matched, so the surrounding wording of a message can change without
    // breaking these cases.
    const char* message_part;  // a part of the message that names the problem
  };
  // Positions count from 1, so in "(k) + (1)" the blank after ")" is position 4. The cases cover
  // texts the evaluator reads differently than written, such as the last operand losing its
  // character without a line end, a sign inside a group, and operators hidden by a call, along
  // with plain lexical errors.
  const Case cases[] = {
      {"", "empty"},
      {"\n", "empty"},
      {"(2*k)+(1)", "no line end"},
      {"(k) + (1)\n", "position 4: blank"},
      {"(2.5)\n", "position 3: decimal point"},
      {"(k^2)\n", "position 3: character '^'"},
      {"(k))\n", "position 4: ')' without"},
      {"((k)\n", "position 1: '(' is not closed"},
      {"-(k)\n", "position 1: operator '-' has no operand before it"},
      {"(k)*-(1)\n", "position 5: operator '-' has no operand before it"},
      {"(k)+\n", "position 4: operator '+' has no operand after it"},
      {"2*k+1\n", "position 1: operand \"2\" must be in parentheses"},
      {"(k+1)*2\n", "position 7: operand \"2\""},
      {"(k)(m)\n", "one group"},
      {"()\n", "position 1: empty parentheses"},
      {"(2k)\n", "position 2: \"2k\" is not a term"},
      {"(q12)\n", "\"q12\" is not a term"},
      {"(x)\n", "character 'x'"},
      {"(k-1)\n", "position 3: '-' inside a group is a sign"},
      {"(i)\n", "write (1i)"},
      {"(0PI)\n", "\"0PI\" is read as PI"},
      {"(2PI3)\n", "digits on both sides of PI"},
      {"(99999999999)\n", "beyond 2147483647"},
      {"((2)*(k))\n", "position 2: a number in parentheses inside a group reads as 0"},
      {"((k)+(1))\n", "position 6: a number in parentheses"},
      {"((k+1))\n", "one pair of parentheses too many"},
      {"(((k)))\n", "only a name may stand in parentheses"},
      {"(k+2*q1)\n", "position 2: in a group with more than one operator each side is in parentheses"},
      {"(((k*m)+(1)))\n", "one pair of parentheses too many"},
      {"(sin(k)*2)\n", "position 8: operator '*' after a sin or cos call is not seen"},
      {"(sin(k)*sin(k))\n", "position 8: operator '*' is hidden"},
      {"(2+sin(k*LA))\n", "position 9: operator '*' inside a call's argument"},
      {"(-sin(k))\n", "position 3: a sin or cos call begins its term"},
      {"(2*k*sin(k))\n", "position 4: a group with a sin or cos call holds one operator"},
      {"(sin)\n", "position 2: sin must be followed by its argument"},
      {"(sink)\n", "sin must be followed"},
      {"(sin(k)k)\n", "stands alone in its group"},
      {"(cos(sin(k)))\n", "evaluated as a sine"},
      {"(sin((k)+(1)))\n", "position 10: a number in parentheses"},
      {"(S7)\n", "character 'S'"},
      {"(k)\n(m)\n", "position 4: line end inside"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    const auto problem = FormulaProblem(c.formula);
    ASSERT_TRUE(problem.has_value());
    // The full message is printed when the part is missing, so a changed wording shows at once.
    EXPECT_NE(problem->find(c.message_part), std::string::npos) << *problem;
  }
}

// A term of the text is quoted by its start: a formula file of 15000 digits gave a message of 15050
// characters.
TEST(FormulaProblem, QuotesALongTermByItsStart) {
  // The term holds 15000 digits, far beyond the 2147483647 bound.
  const auto problem = FormulaProblem("(" + std::string(15000, '9') + ")\n");
  ASSERT_TRUE(problem.has_value());
  // Only the first 57 digits are quoted, followed by "...", which keeps the message short whatever
  // the length of the term.
  EXPECT_EQ(*problem, "position 2: the integer in \"" + std::string(57, '9') + "...\" is beyond 2147483647");
}

TEST(FormulaProblem, RefusesNestingBeyondItsBound) {
  // With 101 opening parentheses the 101st sits at position 101, one level past the bound of 100.
  const std::string deep = std::string(101, '(') + "k" + std::string(101, ')') + "\n";
  const auto problem = FormulaProblem(deep);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("position 101: parentheses nested deeper than 100"), std::string::npos) << *problem;
}

TEST(FormulaProblem, RefusesAnOperandWithMoreGroupsThanItsShortestSideCanName) {
  // In ((((k)+(m))+(m))...+(m)) the n-th "(m)" side takes index 2n - 3; from 100 on "S100" no
  // longer fits its three characters, and the evaluator would read the digits as a number.
  std::string f = "((k)+(m))";
  // The loop stops at n = 52, whose side takes index 2 * 52 - 3 = 101; n = 51 gives 99, the last
  // index whose "S99" fits three characters.
  for (int n = 2; n <= 52; ++n) f = "(" + f + "+(m))";
  const auto problem = FormulaProblem(f + "\n");
  ASSERT_TRUE(problem.has_value());
  // The text has no other fault, so the only message must name the group count.
  EXPECT_NE(problem->find("too many groups"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace orbek::formula
