// The engines' stage tables in both instances, of reals and of complex values: zero when allocated,
// also over memory that an earlier run's table wrote and released, and an allocation that cannot be
// had ends in the engine's out-of-memory exit.

#include "core/numerics/stage_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "tests/core/both_instances.h"

namespace orbek::numerics {
namespace {

// The engines' exit ends the process; here it throws, so that the test sees the call.
struct OutOfMemoryCalled {};
void ThrowOutOfMemory() { throw OutOfMemoryCalled{}; }

template <typename T>
using TestTable = Table<T, &ThrowOutOfMemory>;
template <typename T>
using TestRow = Row<T, &ThrowOutOfMemory>;

template <typename T>
bool AllBytesZero(const T* entries, std::size_t n) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(entries);
  for (std::size_t b = 0; b < n * sizeof(T); ++b)
    if (bytes[b] != 0) return false;
  return true;
}

// Fills every entry of a table and of a row, releases them and allocates both again at the same
// sizes: a block of the heap comes back with what it held unless the allocation clears it. The
// small sizes are taken from the heap, the fine grid's (200 x 501) from fresh pages of the system.
template <typename T>
void ExpectZeroAfterAnEarlierRun(T written) {
  struct Size { std::size_t rows, columns; };
  for (const Size size : {Size{3, 5}, Size{7, 9}, Size{40, 60}, Size{200, 501}}) {
    SCOPED_TRACE(testing::Message() << size.rows << " x " << size.columns);
    TestTable<T> table;
    TestRow<T> row;
    for (int run = 0; run < 2; ++run) {
      table.Allocate(size.rows, size.columns);
      row.Allocate(size.rows * size.columns);
      ASSERT_TRUE(table.allocated() && row.allocated());
      EXPECT_TRUE(AllBytesZero(table[0], size.rows * size.columns)) << "run " << run;
      EXPECT_TRUE(AllBytesZero(row.begin(), row.size())) << "run " << run;
      EXPECT_EQ(table[size.rows - 1][size.columns - 1], T{});
      EXPECT_EQ(row[row.size() - 1], T{});
      for (std::size_t i = 0; i < size.rows; ++i)
        for (std::size_t j = 0; j < size.columns; ++j) table[i][j] = written;
      for (T& entry : row) entry = written;
      table.Free();
      row.Free();
      EXPECT_FALSE(table.allocated() || row.allocated());
      EXPECT_EQ(table.rows() + table.columns() + row.size(), 0u);
    }
  }
}

template <typename Real>
using StageTables = test::BothInstances<Real>;
TYPED_TEST_SUITE(StageTables, test::RealTypes);

TYPED_TEST(StageTables, AreZeroWhenAllocatedOverAnEarlierRunsEntries) {
  using Real = TypeParam;
  ExpectZeroAfterAnEarlierRun<Real>(-1.25);
  ExpectZeroAfterAnEarlierRun<Real>(std::numeric_limits<Real>::quiet_NaN());
  ExpectZeroAfterAnEarlierRun<BasicComplex<Real>>({-0.0, 3.5});
  // All-zero bytes are +0, not -0: a sign of zero picks a branch later on.
  TestRow<Real> row;
  row.Allocate(4);
  EXPECT_FALSE(std::signbit(row[3]));
}

// The sanitizers' allocators report an impossible size themselves instead of returning nothing.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TYPED_TEST(StageTables, AnAllocationThatCannotBeHadCallsTheOutOfMemoryExit) {
  using Complex = BasicComplex<TypeParam>;
  constexpr std::size_t kHuge = std::size_t{1} << 50;  // entries: petabytes, beyond any address space
  TestTable<Complex> table;
  EXPECT_THROW(table.Allocate(kHuge, 2), OutOfMemoryCalled);
  EXPECT_FALSE(table.allocated());
  EXPECT_EQ(table.rows(), 0u);
  table.Free();
  TestRow<TypeParam> row;
  EXPECT_THROW(row.Allocate(kHuge), OutOfMemoryCalled);
  EXPECT_FALSE(row.allocated());
  EXPECT_EQ(row.size(), 0u);
}
#endif

}  // namespace
}  // namespace orbek::numerics
