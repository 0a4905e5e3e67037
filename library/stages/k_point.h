#pragma once
// The k point that one solve of the radial wave equations integrates: what its right-hand sides
// read besides the run state, and how its test points and the test hooks see the cancel flag.
//
// On the stage threads the k points of a round are solved at once, each solve testing the flag at
// its own test points, so that a cancel from the window stops every solve at its next test. The
// round keeps the serial order of a cancel that a test hook raises from within a solve (a
// right-hand side that cancels in the middle of a k): in the serial loop it came after every test
// of the k points before that one, so their solves take the flag as clear from then on, and only
// the solve that raised it and those of later k points see it. While hooks are set, their calls
// and the test points of the round take turns, so that no test sees the flag between the hook's
// write and the record of who wrote it.

#include <atomic>
#include <climits>
#include <mutex>

namespace orbek::library {

//! The cancel view of the solves of one round on the stage threads.
class SolveRound {
 public:
  SolveRound();
  //! A test point of the solve of k point j: whether it takes the flag as set.
  bool CancelSeen(int j);
  //! Calls the test hook call() for the solve of k point j, noting whether it raised the flag.
  template <typename Call>
  void CallHook(int j, Call&& call) {
    const std::lock_guard<std::mutex> lock(turns_);
    const int before = TakeFlag();
    call();
    const int raised = TakeFlag();
    if (raised != 0 && j < raiser_.load(std::memory_order_relaxed)) raiser_.store(j, std::memory_order_relaxed);
    RestoreFlag(before | raised);
  }
  //! Whether a solve before k point j has stopped at a cancel: j's solve then counts for nothing.
  bool StoppedBefore(int j) const { return firstStopped_.load(std::memory_order_relaxed) < j; }

 private:
  static constexpr int NONE = INT_MAX;
  int TakeFlag();
  void RestoreFlag(int value);

  const bool hooked_;                    // test hooks are set: their calls and the tests take turns
  std::mutex turns_;
  std::atomic<int> raiser_{NONE};        // the first k point whose hook raised the flag
  std::atomic<int> firstStopped_{NONE};  // the first k point whose solve stopped at a cancel
};

//! One k point of a calculation as its solve sees it.
struct KPoint {
  double k = 0;                 //!< wave number [m^-1]
  int j = 0;                    //!< its index on the k grid
  SolveRound* round = nullptr;  //!< its round on the stage threads; null on the calling thread alone
};

//! A test point of the solve of the k point.
bool CancelSeen(const KPoint& point);
//! The test hooks of lib.hooks, called for the k point (each only when it is set).
void StartValuesHook(const KPoint& point, double* y, int n);
void AfterRhsHook(const KPoint& point, double r, double* ydot, int n);

}  // namespace orbek::library
