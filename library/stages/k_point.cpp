/*
 * Keeps the serial order of the cancel flag for the solves of one round. A test point counts a set
 * flag unless a later k point's hook raised it, and records the first k point that stopped. The
 * free functions send a k point's tests and hook calls through its round, or straight to the flag
 * and the hooks when it has none.
 */
#include "library/stages/k_point.h"

#include "library/stages/library_state.h"

namespace orbek::library {

namespace {

void LowerTo(std::atomic<int>& value, int to) {
  int now = value.load(std::memory_order_relaxed);
  // On failure compare_exchange_weak reloads now, so competing calls keep the smallest value: 7
  // then 3 leaves 3.
  while (to < now && !value.compare_exchange_weak(now, to, std::memory_order_relaxed)) {
  }
}

}  // namespace

SolveRound::SolveRound() : hooked_(lib.hooks.startValues != nullptr || lib.hooks.afterRhs != nullptr) {}

bool SolveRound::CancelSeen(int j) {
  std::unique_lock<std::mutex> lock(turns_, std::defer_lock);
  if (hooked_) lock.lock();
  if (!CancelRequested()) return false;
  const int raiser = raiser_.load(std::memory_order_relaxed);
  // With the raiser at 4, k point 2 takes the flag as clear and k point 6 takes it as set.
  if (raiser != NONE && raiser > j) return false;  // raised later in the serial order
  LowerTo(firstStopped_, j);
  return true;
}

int SolveRound::TakeFlag() {
  int* flag = lib.p.cancelflag;
  return flag ? std::atomic_ref<int>(*flag).exchange(0) : 0;
}

// A cancel from the window that came in the meantime stays.
void SolveRound::RestoreFlag(int value) {
  if (int* flag = lib.p.cancelflag; flag && value != 0) std::atomic_ref<int>(*flag).fetch_or(value);
}

bool CancelSeen(const KPoint& point) { return point.round ? point.round->CancelSeen(point.j) : CancelRequested(); }

void StartValuesHook(const KPoint& point, double* y, int n) {
  if (!lib.hooks.startValues) return;
  const auto call = [&] { lib.hooks.startValues(point.k, y, n); };
  if (point.round)
    point.round->CallHook(point.j, call);
  else
    call();
}

void AfterRhsHook(const KPoint& point, double r, double* ydot, int n) {
  if (!lib.hooks.afterRhs) return;
  const auto call = [&] { lib.hooks.afterRhs(point.k, r, ydot, n); };
  if (point.round)
    point.round->CallHook(point.j, call);
  else
    call();
}

}  // namespace orbek::library
