#include "platform/usable_cores.h"

#include <sched.h>

#include <gtest/gtest.h>

namespace orbek::platform {
namespace {

// The count follows the affinity mask, as taskset or a batch system sets it, not the machine.
TEST(UsableCores, FollowsTheAffinityMask) {
  cpu_set_t granted;
  ASSERT_EQ(sched_getaffinity(0, sizeof granted, &granted), 0);
  EXPECT_EQ(UsableCores(), static_cast<unsigned>(CPU_COUNT(&granted)));

  int first = 0;
  while (!CPU_ISSET(first, &granted)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(UsableCores(), 1u);
  ASSERT_EQ(sched_setaffinity(0, sizeof granted, &granted), 0);
}

}  // namespace
}  // namespace orbek::platform
