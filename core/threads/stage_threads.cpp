#include "core/threads/stage_threads.h"

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/fp_check.h"
#include "platform/usable_cores.h"

namespace orbek::threads {

namespace {

using stage_threads_detail::Body;

// Chunks per thread and loop: small enough that a thread whose cells are dear (series against
// asymptotic Bessel forms) does not hold the others up, large enough to keep the shared counter cool.
constexpr std::size_t kChunksPerThread = 16;

// The helper threads of the stage loops. One loop at a time, started by the calling thread, which
// works on it too; the helpers sleep on the round word in between. A loop waits for its cells, not
// for its helpers: a helper that wakes late (on a busy machine) finds the round closed and sleeps on,
// so that the calling thread never waits for a thread that has nothing to do. Created at the first
// loop that needs them (or the first after a change of the thread count), joined at process end.
class StagePool {
 public:
  StagePool() = default;
  StagePool(const StagePool&) = delete;
  StagePool& operator=(const StagePool&) = delete;
  ~StagePool() { Stop(); }

  // The number of helpers asked for last; the system may have granted fewer.
  unsigned Wanted() const { return wanted_; }

  // Joins the present helpers and starts `helpers` new ones; as many as the system grants.
  void Resize(unsigned helpers) {
    Stop();
    wanted_ = helpers;
    for (unsigned n = 0; n < helpers; ++n) {
      try {
        helpers_.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        break;
      }
    }
  }

  void Run(std::size_t count, Body body, void* context) {
    // Round r is open while the word is 2r + 1; the helpers read the loop below only inside an open
    // round, and the previous round's helpers have all left (Close).
    body_ = body;
    context_ = context;
    count_ = count;
    chunk_ = std::max<std::size_t>(1, count / ((helpers_.size() + 1) * kChunksPerThread));
    next_.store(0, std::memory_order_relaxed);
    done_.store(0, std::memory_order_relaxed);
    raised_.store(0, std::memory_order_relaxed);
    // Rounding and precision of the helpers are the calling thread's.
    std::fegetenv(&environment_);
    const std::uint64_t open = round_.load(std::memory_order_relaxed) + 1;
    round_.store(open);
    round_.notify_all();
    RunChunks();
    for (std::size_t d; (d = done_.load(std::memory_order_acquire)) != count;) done_.wait(d, std::memory_order_acquire);
    Close(open + 1);
    if (const int raised = raised_.load(std::memory_order_relaxed)) std::feraiseexcept(raised);
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  }

 private:
  void Work() {
    std::uint64_t seen = 0;
    for (;;) {
      round_.wait(seen);
      seen = round_.load();
      if (stopping_.load()) return;
      if ((seen & 1) == 0) continue;  // a round that closed before this helper woke
      inside_.fetch_add(1);
      // Still the round it woke for: the loop's fields are that round's until it leaves.
      if (round_.load() == seen) {
        std::fesetenv(&environment_);
        platform::ClearFpFaults();
        RunChunks();
        if (const int raised = std::fetestexcept(platform::FaultFlags())) {
          raised_.fetch_or(raised, std::memory_order_relaxed);
        }
      }
      inside_.fetch_sub(1, std::memory_order_release);
    }
  }

  // Closes the round (the word even again, without waking anybody) and waits for the helpers that
  // are still inside it; only a helper that woke just then can be, and it finds no cell left.
  void Close(std::uint64_t closed) {
    round_.store(closed);
    while (inside_.load() != 0) std::this_thread::yield();
  }

  void RunChunks() {
    for (;;) {
      const std::size_t begin = next_.fetch_add(chunk_, std::memory_order_relaxed);
      if (begin >= count_) return;
      const std::size_t end = std::min(count_, begin + chunk_);
      std::size_t cells = end - begin;
      try {
        body_(context_, begin, end);
      } catch (...) {
        // The first exception is rethrown on the calling thread; no further chunk starts, and the
        // cells nobody claimed count as done.
        const std::size_t unclaimed = next_.exchange(count_, std::memory_order_relaxed);
        if (unclaimed < count_) cells += count_ - unclaimed;
        const std::lock_guard<std::mutex> lock(errorMutex_);
        if (!error_) error_ = std::current_exception();
      }
      if (done_.fetch_add(cells, std::memory_order_acq_rel) + cells == count_) done_.notify_one();
    }
  }

  void Stop() {
    if (helpers_.empty()) return;
    stopping_.store(true);
    round_.fetch_add(2);
    round_.notify_all();
    for (std::thread& t : helpers_) t.join();
    helpers_.clear();
    stopping_.store(false);
  }

  std::vector<std::thread> helpers_;
  unsigned wanted_ = 0;
  // The loop of the open round, written by the calling thread while no helper is inside.
  Body body_ = nullptr;
  void* context_ = nullptr;
  std::size_t count_ = 0, chunk_ = 1;
  std::fenv_t environment_{};
  // Sequentially consistent where no order is given: a helper's entry (inside_, then round_) and
  // the calling thread's Close (round_, then inside_) must not pass each other.
  std::atomic<std::uint64_t> round_{0};  // 2r + 1 while round r is open, 2r + 2 once it closed
  std::atomic<unsigned> inside_{0};      // helpers inside an open round
  std::atomic<bool> stopping_{false};
  std::atomic<std::size_t> next_{0};     // first cell not yet claimed
  std::atomic<std::size_t> done_{0};     // cells finished
  std::atomic<int> raised_{0};           // fault flags the helpers raised in the round
  std::mutex errorMutex_;
  std::exception_ptr error_;
};

StagePool& Pool() {
  static StagePool pool;
  return pool;
}

std::atomic<unsigned> requestedThreads{0};

}  // namespace

void SetStageThreads(unsigned count) { requestedThreads.store(count, std::memory_order_relaxed); }

unsigned StageThreads() {
  const unsigned requested = requestedThreads.load(std::memory_order_relaxed);
  if (requested != 0) return requested;
  // A batch system or taskset may grant fewer processors than the machine has: more threads than
  // those would only take turns.
  return platform::UsableCores();
}

namespace stage_threads_detail {

void RunParallel(std::size_t count, Body body, void* context) {
  const unsigned threads = StageThreads();
  if (threads <= 1 || count < 2) {
    body(context, 0, count);
    return;
  }
  StagePool& pool = Pool();
  if (pool.Wanted() != threads - 1) pool.Resize(threads - 1);
  pool.Run(count, body, context);
}

}  // namespace stage_threads_detail

}  // namespace orbek::threads
