#include "calc/stage_threads.h"

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/fp_check.h"

namespace orbek::calc {

namespace {

using stage_threads_detail::Body;

// Chunks per thread and loop: small enough that a thread whose cells are dear (series against
// asymptotic Bessel forms) does not hold the others up, large enough to keep the shared counter cool.
constexpr std::size_t kChunksPerThread = 4;

// The helper threads of the stage loops. One loop at a time, started by the calling thread, which
// works on it too; the helpers sleep on the loop counter in between. Created at the first loop that
// needs them (or the first after a change of the thread count) and joined when the process ends.
class StagePool {
 public:
  StagePool() = default;
  StagePool(const StagePool&) = delete;
  StagePool& operator=(const StagePool&) = delete;
  ~StagePool() { Stop(); }

  unsigned Helpers() const { return static_cast<unsigned>(helpers_.size()); }

  // The number of helpers asked for last; the system may have granted fewer.
  unsigned Wanted() const { return wanted_; }

  // Joins the present helpers and starts `helpers` new ones; as many as the system grants.
  void Resize(unsigned helpers) {
    Stop();
    wanted_ = helpers;
    const unsigned seen = loop_.load(std::memory_order_relaxed);
    for (unsigned n = 0; n < helpers; ++n) {
      try {
        helpers_.emplace_back([this, seen] { Work(seen); });
      } catch (const std::system_error&) {
        break;
      }
    }
  }

  void Run(std::size_t count, Body body, void* context) {
    body_ = body;
    context_ = context;
    count_ = count;
    chunk_ = std::max<std::size_t>(1, count / ((Helpers() + 1) * kChunksPerThread));
    next_.store(0, std::memory_order_relaxed);
    raised_.store(0, std::memory_order_relaxed);
    // Rounding and precision of the helpers are the calling thread's.
    std::fegetenv(&environment_);
    pending_.store(Helpers(), std::memory_order_relaxed);
    loop_.fetch_add(1, std::memory_order_release);
    loop_.notify_all();
    RunChunks();
    for (unsigned p; (p = pending_.load(std::memory_order_acquire)) != 0;) pending_.wait(p, std::memory_order_acquire);
    if (const int raised = raised_.load(std::memory_order_relaxed)) std::feraiseexcept(raised);
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  }

 private:
  void Work(unsigned seen) {
    for (;;) {
      loop_.wait(seen, std::memory_order_acquire);
      seen = loop_.load(std::memory_order_acquire);
      if (stopping_) return;
      std::fesetenv(&environment_);
      platform::ClearFpFaults();
      RunChunks();
      if (const int raised = std::fetestexcept(platform::FaultFlags())) {
        raised_.fetch_or(raised, std::memory_order_relaxed);
      }
      if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) pending_.notify_one();
    }
  }

  void RunChunks() {
    for (;;) {
      const std::size_t begin = next_.fetch_add(chunk_, std::memory_order_relaxed);
      if (begin >= count_) return;
      try {
        body_(context_, begin, std::min(count_, begin + chunk_));
      } catch (...) {
        // The first exception is rethrown on the calling thread; nobody starts a further chunk.
        next_.store(count_, std::memory_order_relaxed);
        const std::lock_guard<std::mutex> lock(errorMutex_);
        if (!error_) error_ = std::current_exception();
      }
    }
  }

  void Stop() {
    if (helpers_.empty()) return;
    stopping_ = true;
    loop_.fetch_add(1, std::memory_order_release);
    loop_.notify_all();
    for (std::thread& t : helpers_) t.join();
    helpers_.clear();
    stopping_ = false;
  }

  std::vector<std::thread> helpers_;
  unsigned wanted_ = 0;
  // The loop of the present round, written by the calling thread before it counts the round up.
  Body body_ = nullptr;
  void* context_ = nullptr;
  std::size_t count_ = 0, chunk_ = 1;
  std::fenv_t environment_{};
  bool stopping_ = false;
  std::atomic<unsigned> loop_{0};     // rounds started; the helpers wait for the next
  std::atomic<std::size_t> next_{0};  // first cell not yet claimed
  std::atomic<unsigned> pending_{0};  // helpers still working on the round
  std::atomic<int> raised_{0};        // fault flags the helpers raised in the round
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
  return std::max(1u, std::thread::hardware_concurrency());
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

}  // namespace orbek::calc
