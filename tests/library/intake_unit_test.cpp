// The library's intake: every argument reaches the member of its name, with a distinct value in each
// (a swapped pair or a member of the wrong type shows); the few that it takes otherwise each have
// their own check.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "core/run/antennas_and_profiles.h"
#include "library/run/run_control.h"
#include "tests/library/library_fixture.h"
#include "tests/support/distinct_arguments.h"

namespace orbek::testing {
namespace {

using library::LibraryParams;

class LibraryIntake : public LibraryFixture {
 protected:
  //! The arguments with distinct numbers and coefficients, through the intake alone (the checks
  //! would refuse them).
  ClhdeArguments Read(int profile) {
    library::ResetLibraryState();
    EXPECT_TRUE(library::BindCallbacks());
    run.profcoef = {0.25, 0.5, 0.75, 1.25, 1.5, 1.75};
    ClhdeArguments a = ToArguments(run);
    SetDistinctNumbers(a);
    a.profile = profile;
    library::ReadParameters(a);
    return a;
  }
};

TEST_F(LibraryIntake, EveryArgumentReachesItsField) {
  const ClhdeArguments a = Read(run::STFA_DENSITY);
#define ORBEK_EXPECT_COPIED(type, name) EXPECT_EQ(p.name, a.name) << #name;
  ORBEK_CLHDE_ARGUMENT_LIST(ORBEK_EXPECT_COPIED, ORBEK_ARGUMENT_SKIPPED, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_EXPECT_COPIED

  // The arguments taken otherwise: each needs its check below.
  const std::set<std::string> checkedBelow = {"spare1", "spare2", "spare3", "profcoef", "ei", "KphiFormula"};
#define ORBEK_EXPECT_CHECKED(type, name) EXPECT_TRUE(checkedBelow.count(#name)) << #name << " is not checked";
  ORBEK_CLHDE_ARGUMENT_LIST(ORBEK_ARGUMENT_SKIPPED, ORBEK_EXPECT_CHECKED, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_EXPECT_CHECKED
  // The spares and the formula's text are not read (ProfileCoefficientsAreThoseOfTheProfile takes
  // profcoef); ei with the bounded cavity.
  ASSERT_NE(a.Automatic, 0);
  EXPECT_EQ(p.ei, a.ei);
  // What the intake derives: the first calculation's point and the axial range as its check compares it.
  EXPECT_EQ(p.no, a.no0);
  EXPECT_EQ(p.Bo, a.Bo0);
  EXPECT_EQ(p.z0x100, a.z0 * 100);
  EXPECT_EQ(p.zx100, a.zx * 100);
}

// profcoef holds the coefficients of the run's profile, from its first: s, tt, fa, or a6 down to a1;
// the other profile's stay 0, and a uniform run reads none.
TEST_F(LibraryIntake, ProfileCoefficientsAreThoseOfTheProfile) {
  const std::array<double LibraryParams::*, 9> coefficients = {
      &LibraryParams::s,  &LibraryParams::tt, &LibraryParams::fa, &LibraryParams::a6, &LibraryParams::a5,
      &LibraryParams::a4, &LibraryParams::a3, &LibraryParams::a2, &LibraryParams::a1};
  struct Case {
    int profile;
    std::size_t first, count;  // its coefficients in the array above
  };
  const Case cases[] = {{run::STFA_DENSITY, 0, 3}, {run::POLYNOMIAL_DENSITY, 3, 6}, {run::UNIFORM_DENSITY, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    const ClhdeArguments a = Read(c.profile);
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
      const bool its = j >= c.first && j < c.first + c.count;
      EXPECT_EQ(p.*coefficients[j], its ? a.profcoef[j - c.first] : 0) << j;
    }
  }
}

}  // namespace
}  // namespace orbek::testing
