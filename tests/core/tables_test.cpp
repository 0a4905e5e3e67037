// The tables both engines read: the ion table, the neutral rate table and the error messages.

#include <gtest/gtest.h>

#include <limits>

#include "core/physics/ion_table.h"
#include "core/physics/neutral_rate_table.h"
#include "core/run/errors.h"

namespace orbek::physics {
namespace {

TEST(IonTable, KnowsTheFiveGasesByTheirFirstTwoCharacters) {
  struct Case { const char* ion; int ionA, ionCol; };
  const Case found[] = {{"Ar", 40, 4}, {"AR", 40, 4}, {"Argon", 40, 4}, {"h2", 2, 1}, {"HE", 4, 2},
                        {"Ne", 20, 3}, {"N2", 28, 5}, {"H2x", 2, 1}};
  for (const Case& c : found) {
    SCOPED_TRACE(c.ion);
    const IonEntry* entry = FindIon(c.ion);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ionA, c.ionA);
    EXPECT_EQ(entry->ionCol, c.ionCol);
  }
  for (const char* ion : {"Xe", "A", "", "Hx", "2H"}) EXPECT_EQ(FindIon(ion), nullptr) << ion;
}

TEST(NeutralRateTable, KeepsItsTabulatedValues) {
  for (int n = 0; n < NEUTRAL_RATE_ROWS; ++n) EXPECT_EQ(NeutralRateTable[n][0], n / 10.0);
  struct Spot { int row, col; double value; };
  const Spot spots[] = {
      {1, 1, 1.035e-06}, {2, 1, 15.19},  // the jump between 0.1 and 0.2 eV
      {91, 3, 2.899},    {92, 3, 2.899},  // Ne repeats a value
      {30, 4, 8.995},    {100, 5, 11.82}, {0, 4, 0}, {50, 2, 5.644}, {73, 5, 12.58},
  };
  for (const Spot& s : spots) {
    SCOPED_TRACE(::testing::Message() << s.row << "," << s.col);
    EXPECT_EQ(NeutralRateTable[s.row][s.col], s.value);
  }
}

// Beyond the table the nearest row, and row 0 for a NaN, in either number type.
TEST(NeutralRateTable, IndexHoldsEveryRowValueInsideTheTable) {
  struct Case { double row; int index; };
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{30, 30}, Case{100, 100}, Case{101, 100}, Case{1e300, 100}}) {
    EXPECT_EQ(NeutralRateIndex(c.row), c.index) << c.row;
  }
  EXPECT_EQ(NeutralRateIndex(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(NeutralRateIndex(std::numeric_limits<long double>::infinity()), NEUTRAL_RATE_ROWS - 1);
}

}  // namespace
}  // namespace orbek::physics

namespace orbek::run {
namespace {

// Twelve messages, the twelfth the library's ODE failure; no code reads past the table.
TEST(ErrorMessages, TheBoundedLookupGivesEachCodeItsText) {
  EXPECT_EQ(ErrorMessages.size(), 12u);
  EXPECT_STREQ(ErrorMessage(COMPUTE_ERROR),
               "Error encountered while computing. May be caused by inappropriate input values");
  EXPECT_STREQ(ErrorMessage(SOLVER_ERROR),
               "Error encountered while solving the wave equations. May be caused by inappropriate input values");
  EXPECT_STREQ(ErrorMessage(FILE_NOT_WRITTEN), "File not written");
  for (int code : {int{NO_ERROR}, 12, 1000, std::numeric_limits<int>::min()}) {
    EXPECT_STREQ(ErrorMessage(code), "Executed unreachable code") << code;
  }
}

}  // namespace
}  // namespace orbek::run
