// ComputeStages allocates nothing: every stage array is sized once per run by AllocateAll and reused
// by every scan point. This executable counts every operator new while a calculation runs; its
// engine callbacks (below) discard what they get, so that only the engine's own allocations count.

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "calc/stages/engine_state.h"
#include "calc/run/run_control.h"
#include "platform/exports.h"
#include "tests/calc/wave_run.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Every form of operator new counts; malloc and free do the work.
void* CountedAllocation(std::size_t size) noexcept {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* CountedOrThrow(std::size_t size) {
  if (void* p = CountedAllocation(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedOrThrow(size); }
void* operator new[](std::size_t size) { return CountedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
// g++ sees free() of what its own operator new returned once a delete is inlined into the standard
// allocator, and calls it a mismatch: here both sides are replaced, and malloc owns every block.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

// ---- engine callbacks that keep nothing ----
void countup() {}
void countmin() {}
void countmax() {}
void programflow(const char*) {}
void programflow(char*, double) {}
void debugmessage(char*) {}
void debugmessage(char*, double) {}
void RsetBTN() {}
void rundebugmessage_runstart() {}
void rundebugmessage(const char*) {}

namespace orbek::calc {
namespace {

using testing::WaveInputs;
using testing::WaveRun;

TEST(ComputeStagesAllocation, TheCounterSeesAnAllocation) {
  allocations = 0;
  counting = true;
  std::vector<long double> row(1000, 1.0L);
  volatile long double read = row[500];
  counting = false;
  (void)read;
  EXPECT_EQ(allocations.load(), 1);
}

// The built-in antenna types. With the user formula the evaluator builds a context with lists of its
// own for every value it returns, so that case is not allocation-free and is left out.
TEST(ComputeStagesAllocation, NoStageAllocatesWhileComputing) {
  struct Case { const char* name; WaveInputs in; };
  WaveInputs defaults, helix, bounded;
  helix.ant = 6;
  helix.Nt = 3;
  bounded.Automatic = true;
  bounded.km0 = bounded.dk = 3.141592653589793;
  bounded.kmx = 20 * bounded.dk;
  for (const Case& c : {Case{"defaults", defaults}, Case{"t-turn helix", helix}, Case{"bounded", bounded}}) {
    SCOPED_TRACE(c.name);
    WaveRun run(c.in);  // one calculation: the run's arrays are allocated by now
    ASSERT_EQ(run.errflags, 0u);
    allocations = 0;
    counting = true;
    ComputeStages();  // a second point reuses every array
    counting = false;
    EXPECT_EQ(engine.p.errflags, 0u);
    EXPECT_EQ(allocations.load(), 0);
  }
}

}  // namespace
}  // namespace orbek::calc
