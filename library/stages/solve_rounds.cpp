#include "library/stages/solve_rounds.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/threads/stage_threads.h"
#include "library/stages/k_solve.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"
#include "library/stages/solving.h"

namespace orbek::library {

namespace {

// Reports at once, on the calling thread.
class ImmediateReport final : public KReport {
 public:
  explicit ImmediateReport(double k) : k_(k) {}
  void Started(const char* line) override {
    Flow(line, k_);
    Step();
  }
  void RowDone() override { Step(); }
  bool Cancelled() override { return CancelRequested(); }
  void Failed(const SolverFailure& failure) override { ReportSolverFailure(k_, failure); }
  void SolverMessages(const std::vector<std::string>& messages) override { ReportSolverMessages(k_, messages); }

 private:
  double k_;
};

// What the solve of one k point of a round reported, in the order it reported it: the start, the
// rows, a failure, then what ended it (a cancel or an exception), if anything did.
class RecordedReport final : public KReport {
 public:
  void Started(const char* line) override { line_ = line; }
  void RowDone() override { ++rows_; }
  bool Cancelled() override { return stopped_ = CancelSeen(point); }
  void Failed(const SolverFailure& failure) override { failure_ = failure; }
  void SolverMessages(const std::vector<std::string>& messages) override { messages_ = messages; }

  // Gives the reports on the calling thread; false when the loop ends at this k point.
  bool Replay() const {
    if (line_) ImmediateReport(point.k).Started(line_);
    for (int i = 0; i < rows_; ++i) Step();
    if (failure_) ReportSolverFailure(point.k, *failure_);
    ReportSolverMessages(point.k, messages_);
    return !stopped_ && !error;
  }

  KPoint point;
  bool held = false;         // the k point's rows from before the round are in its slot
  std::exception_ptr error;  // what the solve threw

 private:
  const char* line_ = nullptr;
  int rows_ = 0;
  std::optional<SolverFailure> failure_;
  std::vector<std::string> messages_;
  bool stopped_ = false;
};

// The rows of k point j and their count of doubles.
double* KPointRows(int j, std::size_t& count) {
  Table<double>& table = j <= lib.grids.split ? lib.solutions.V12 : lib.solutions.V3;
  count = RadialPoints() * table.columns();
  return FirstSolutionRow(table, j);
}

// Slot `slot` of the held rows.
double* Slot(std::size_t slot) { return lib.solutions.heldRows[slot * RadialPoints()]; }

void Hold(int j, std::size_t slot) {
  std::size_t count;
  const double* rows = KPointRows(j, count);
  std::copy_n(rows, count, Slot(slot));
}

void PutBack(int j, std::size_t slot) {
  std::size_t count;
  double* rows = KPointRows(j, count);
  std::copy_n(Slot(slot), count, rows);
}

// The k point of a round that its cell c solves. The threads take the cells in order, and the
// exact k points cost ten to forty times an asymptotic one, more the larger their k: those go first,
// from the split down, so that the round does not wait for a dear one begun last.
int KPointOfCell(int first, int last, int c) {
  const int lastExact = std::min(last, lib.grids.split);
  if (lastExact < first) return first + c;
  const int exact = lastExact - first + 1;
  return c < exact ? lastExact - c : first + c;
}

// One round: k points first..last. False when the loop ends in it.
bool SolveRoundOf(int first, int last) {
  const auto count = static_cast<std::size_t>(last - first) + 1;
  SolveRound round;
  std::vector<RecordedReport> records(count);
  threads::ParallelFor(count, [&](std::size_t c) {
    const int j = KPointOfCell(first, last, static_cast<int>(c));
    const auto n = static_cast<std::size_t>(j - first);
    RecordedReport& record = records[n];
    record.point = {lib.grids.k_v[j], j, &round};
    if (round.StoppedBefore(j)) return;
    Hold(j, n);
    record.held = true;
    try {
      SolveK(record.point, record);
    } catch (...) {
      record.error = std::current_exception();
    }
  });
  for (std::size_t n = 0; n < count; ++n) {
    if (records[n].Replay()) continue;
    for (std::size_t later = n + 1; later < count; ++later)
      if (records[later].held) PutBack(first + static_cast<int>(later), later);
    if (records[n].error) std::rethrow_exception(records[n].error);
    return false;
  }
  return true;
}

}  // namespace

std::size_t RoundKPoints(std::size_t radii, std::size_t kPoints) {
  const std::size_t slotBytes = radii * V12_COLUMNS * sizeof(double);
  return std::max<std::size_t>(1, std::min(kPoints, HELD_ROWS_BYTES / slotBytes));
}

bool SolveKPointsInOrder() {
  for (int j = 0; j <= lib.p.nk; ++j) {
    const KPoint point{lib.grids.k_v[j], j, nullptr};
    ImmediateReport report(point.k);
    if (!SolveK(point, report)) return false;
  }
  return true;
}

bool SolveKPointsInRounds() {
  const auto slots = static_cast<int>(lib.solutions.heldRows.rows() / RadialPoints());
  for (int first = 0; first <= lib.p.nk; first += slots)
    if (!SolveRoundOf(first, std::min(lib.p.nk, first + slots - 1))) return false;
  return true;
}

}  // namespace orbek::library
