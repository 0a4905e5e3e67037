// The CVODE solve on systems with closed-form solutions, and each way it refuses: the failing call
// named, the integrator's diagnostic on the standard output, and nothing left allocated (the
// sanitizer build checks the last).
#include "library/stages/ode_solve.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>
#include <cmath>
#include <stdexcept>

namespace orbek::testing {
namespace {

using library::OdeSolve;
using library::SolverFailure;

constexpr double kOmega = 40;  // [1/m]

// y0' = -omega y1, y1' = omega y0: a rotation, y = (cos(omega r), sin(omega r)) from (1, 0) at 0.
void Rotation(const void*, double, const double* y, double* ydot) {
  ydot[0] = -kOmega * y[1];
  ydot[1] = kOmega * y[0];
}

void Throwing(const void*, double r, const double*, double*) {
  if (r > 0.5) throw std::runtime_error("right-hand side failed");
}

constexpr std::array<double, 2> kNoAbsoluteTolerance = {0, 0};
constexpr std::array<double, 2> kAbsoluteTolerance = {1e-14, 1e-14};

TEST(OdeSolve, FollowsTheClosedFormToTheTolerance) {
  OdeSolve solve(Rotation, nullptr, 0, std::array{1.0, 0.0}, 1e-10, kAbsoluteTolerance);
  // BDF's global error stays within a few hundred times the local tolerance over 10 turns.
  for (int i = 1; i <= 20; ++i) {
    const double r = i * 0.08;
    solve.AdvanceTo(r);
    EXPECT_NEAR(solve.y()[0], std::cos(kOmega * r), 1e-7) << r;
    EXPECT_NEAR(solve.y()[1], std::sin(kOmega * r), 1e-7) << r;
  }
  EXPECT_GT(solve.RhsEvaluations(), 100);
}

TEST(OdeSolve, NamesTheCallThatRefused) {
  const struct {
    const char* what;
    std::array<double, 2> y0;
    double reltol, r;
    const char* call;
    const char* flag;
  } cases[] = {
      // No absolute tolerance and a zero component: the error weight of that component is infinite.
      {"zero component", {1, 0}, 1e-10, 0.1, "CVode", "CV_ILL_INPUT"},
      // The set-up refuses, and the refusal comes with the first radius.
      {"negative tolerance", {1, 1}, -1, 0.1, "CVodeSVtolerances", "CV_ILL_INPUT"},
      // 4000 turns within one output radius exceed the 500 internal steps allowed.
      {"too far", {1, 1}, 1e-10, 600, "CVode", "CV_TOO_MUCH_WORK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    OdeSolve solve(Rotation, nullptr, 0, c.y0, c.reltol, kNoAbsoluteTolerance);
    try {
      solve.AdvanceTo(c.r);
      ADD_FAILURE() << "no refusal";
    } catch (const SolverFailure& failure) {
      EXPECT_EQ(failure.call, c.call);
      EXPECT_EQ(failure.flag, c.flag);
    }
    // The solver's own message is the solve's, for the debug log; nothing reaches the terminal.
    EXPECT_EQ(::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout(), "");
    const std::vector<std::string> messages = solve.TakeMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().starts_with("[CVODE ERROR] ")) << messages.back();
    EXPECT_TRUE(solve.TakeMessages().empty());
  }
}

TEST(OdeSolve, PassesOnWhatTheRightHandSideThrew) {
  OdeSolve solve(Throwing, nullptr, 0, std::array{1.0, 1.0}, 1e-10, kAbsoluteTolerance);
  EXPECT_THROW(solve.AdvanceTo(1), std::runtime_error);
}

}  // namespace
}  // namespace orbek::testing
