#include "library/stages/exact_pair.h"

#include <algorithm>
#include <cmath>

#include "library/stages/solving.h"
#include "library/stages/wave_equations.h"

namespace orbek::library {

namespace {

using Vector = std::array<double, ExactPair::SIZE>;

// Y = (E_phi/c, E_z/c, b_phi, b_z): E_z/c held EZ_TIGHTENING times tighter than the others.
constexpr std::array<double, ExactPair::SIZE / 2> TIGHTENING = {1, EZ_TIGHTENING, 1, 1};
constexpr ComplexErrorWeights WEIGHTS{TIGHTENING};

Vector Copy(std::span<const double> y) {
  Vector v;
  std::ranges::copy(y, v.begin());
  return v;
}

// Whether the norms are near the ends of the doubles.
bool OutOfRange(const Vector& y1, const Vector& y2) {
  const double norm = LargerNorm(y1.data(), y2.data());
  return norm > LARGEST_NORM || norm < SMALLEST_NORM;
}

// The change U after those already in change.
void Keep(RowBasisChange& change, const BasisChange& U) { change = {change.changed ? Then(change.T, U) : U, true}; }

}  // namespace

ExactPair::ExactPair(const KPoint& point, double r0, const double* y1, const double* y2, double step)
    : solution1_(ExactRhs, &point, r0, {y1, SIZE}, lib.p.reltol, RunTolerances<SIZE>(y1), WEIGHTS),
      solution2_(ExactRhs, &point, r0, {y2, SIZE}, lib.p.reltol, RunTolerances<SIZE>(y2), WEIGHTS),
      r_(r0),
      stretch_(step),
      minStretch_(MIN_STRETCH * step) {}

void ExactPair::Restart(double r, const Vector& y1, const Vector& y2) {
  solution1_.Restart(r, y1, RunTolerances<SIZE>(y1.data()));
  solution2_.Restart(r, y2, RunTolerances<SIZE>(y2.data()));
}

RowBasisChange ExactPair::AdvanceTo(double r, double* y1, double* y2) {
  RowBasisChange change;
  while (r_ < r) {
    // The last stretch ends on the radius itself, not a rounding short of it.
    const double target = r - r_ <= stretch_ * (1 + 1e-9) ? r : r_ + stretch_;
    const Vector start1 = Copy(solution1_.y()), start2 = Copy(solution2_.y());
    solution1_.AdvanceTo(target);
    solution2_.AdvanceTo(target);
    Vector end1 = Copy(solution1_.y()), end2 = Copy(solution2_.y());
    const double dependence = Dependence(end1.data(), end2.data());
    if (dependence > REDO_BOUND) {
      const double length = target - r_;
      if (length <= minStretch_ * (1 + 1e-9))
        throw SolverFailure{"", "the exact solutions lost their independence", target};
      // Short enough that the loss stays near the orthogonalising bound, at the rate just seen
      // (an infinite loss: a tenth).
      const double shorter = length * std::max(0.1, 0.8 * std::log(ORTHOGONALISE_BOUND) / std::log(dependence));
      stretch_ = std::max(shorter, minStretch_);
      Restart(r_, start1, start2);
      continue;
    }
    r_ = target;
    if (dependence > ORTHOGONALISE_BOUND) {
      Keep(change, Orthogonalise(end1.data(), end2.data()));
      solution1_.Restart(r_, end1, RunTolerances<SIZE>(end1.data()));
    }
    if (OutOfRange(end1, end2)) {
      Keep(change, Normalise(end1.data(), end2.data()));
      Restart(r_, end1, end2);
    }
  }
  std::ranges::copy(solution1_.y(), y1);
  std::ranges::copy(solution2_.y(), y2);
  return change;
}

std::vector<std::string> ExactPair::TakeMessages() {
  std::vector<std::string> messages = solution1_.TakeMessages();
  for (std::string& m : solution2_.TakeMessages()) messages.push_back(std::move(m));
  return messages;
}

}  // namespace orbek::library
