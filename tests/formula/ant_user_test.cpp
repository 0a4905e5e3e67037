// The Ant_User export as the calculation library reaches it: by its mangled name, with doubles.

#include <gtest/gtest.h>
#include <dlfcn.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "formula/ant_user.h"
#include "formula/formula.h"
#include "platform/export_names.h"
#include "platform/exports.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::formula {
namespace {

using AntUserFunction = AntUserValue (*)(double, double, double, double, double, double, double);

// Each test reaches Ant_User through dlsym on the program's global scope, the way the calculation
// library does, so the table's mangled name and the symbol the program exports are checked
// together before any formula runs.
class AntUserExport : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder is a singleton shared by all tests; clearing it here keeps run-log lines from
    // an earlier test out of this one's count.
    orbek::testing::Recorder::Instance().Clear();
    // Bound the way the library binds it: from the program's global scope, by the mangled name.
    void* program = dlopen(nullptr, RTLD_NOW);
    ASSERT_NE(program, nullptr);
    // The export names table is expected to end with Ant_User; pinning the decorated form fails
    // here, instead of binding some other export, if the table is reordered.
    const auto& name = platform::kExportNames.back();
    ASSERT_EQ(name.decorated, "@Ant_User$qddddddd");
    ant_user_ = reinterpret_cast<AntUserFunction>(dlsym(program, std::string(name.mangled).c_str()));
    ASSERT_NE(ant_user_, nullptr) << dlerror();
  }
  // The formula is global state, so each test leaves the empty text behind, which itself counts as
  // a failing formula.
  void TearDown() override { SetAntUserFormula(""); }

  AntUserFunction ant_user_ = nullptr;
};

TEST_F(AntUserExport, ReturnsTheFormulaValueInDouble) {
  // With k = 3 the value is 2 * 3 + 1 = 7; the other arguments never appear in the text, so even
  // 1e300 must leave it unchanged.
  SetAntUserFormula("(2*k)+(1)\r\n");
  for (const double other : {0.0, -7.5, 1e300}) {
    const AntUserValue v = ant_user_(3, other, other, other, other, other, other);
    EXPECT_EQ(v.re, 7.0);
    EXPECT_EQ(v.im, 0.0);
  }
  // q1 = 1.5 times 2i gives 0 + 3i.
  SetAntUserFormula("(q1)*(2i)\n");
  const AntUserValue v = ant_user_(0.2, 1.5, 0, 0, 0, 1, 0.3);
  EXPECT_EQ(v.re, 0.0);
  EXPECT_EQ(v.im, 3.0);
}

TEST_F(AntUserExport, EqualsTheEngineEvaluationRoundedToDouble) {
  const std::string f = "((k*LA)/(m))+(q2*sin(k+1i))-(cos(q3*q4))\n";
  SetAntUserFormula(f);
  const double k = 0.7, q1 = 0.1, q2 = -1.3, q3 = 0.45, q4 = 2.2, m = 3, LA = 0.35;
  Kphi1_Def context(k, q1, q2, q3, q4, m, LA);
  const Complex z = EvaluateFormula(context, f);
  const AntUserValue v = ant_user_(k, q1, q2, q3, q4, m, LA);
  // Equality is exact: the export's double result must be the long double evaluation rounded once,
  // with no separate double arithmetic.
  EXPECT_EQ(v.re, static_cast<double>(z.re));
  EXPECT_EQ(v.im, static_cast<double>(z.im));
}

TEST_F(AntUserExport, FailureGivesNanPairAndOneRunLogLinePerRun) {
  // The four texts fail in different ways: empty, a zero divisor, an operator with nothing before
  // it, and a sine of an argument with an imaginary part of 1000.
  for (const char* f : {"", "(k)/(0)\n", "-(k)\n", "(sin(k*1000i))\n"}) {
    SCOPED_TRACE(f);
    orbek::testing::Recorder::Instance().Clear();
    SetAntUserFormula(f);
    for (const double k : {1.0, 2.0, 3.0}) {
      const AntUserValue v = ant_user_(k, 0, 0, 0, 0, 1, 0.5);
      EXPECT_TRUE(std::isnan(v.re));
      EXPECT_TRUE(std::isnan(v.im));
    }
    const auto log = orbek::testing::Recorder::Instance().RunLog();
    ASSERT_EQ(log.size(), 1u);
    // Three failing calls give a single line naming the first wave number, k = 1.
    EXPECT_EQ(log[0], "ERROR! the user antenna formula failed: it could not be evaluated at k = 1");
  }
}

TEST_F(AntUserExport, FailureAtOneWaveNumberLeavesTheOthers) {
  SetAntUserFormula("(1)/(k)\n");
  EXPECT_TRUE(std::isnan(ant_user_(0, 0, 0, 0, 0, 1, 1).re));
  // A zero divisor at k = 0 does not poison later calls: 1 / 4 gives 0.25.
  EXPECT_EQ(ant_user_(4, 0, 0, 0, 0, 1, 1).re, 0.25);
}

TEST_F(AntUserExport, LeavesTheCallersFloatingPointFlags) {
  SetAntUserFormula("(k)/(0)\n");
  std::feclearexcept(FE_ALL_EXCEPT);
  ant_user_(1, 0, 0, 0, 0, 1, 1);
  // The failing division must not leave invalid, divide-by-zero or overflow raised in the caller's
  // environment.
  EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));

  SetAntUserFormula("(k)\n");
  std::feraiseexcept(FE_DIVBYZERO);
  EXPECT_EQ(ant_user_(2, 0, 0, 0, 0, 1, 1).re, 2.0);  // a flag the caller raised is no failure here
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace orbek::formula
