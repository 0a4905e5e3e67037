// The Ant_User export: the user antenna current for the calculation library.
//
// The library has no error channel on this call and tests no floating-point flags, so a failure is
// turned into a quiet NaN pair here: it propagates into the library's results instead of passing for
// a plausible current, and the run log says once per run what happened. The caller's flags are
// left as they were.

#include "formula/ant_user.h"

#include <atomic>
#include <cfenv>
#include <limits>

#include "core/run/log_texts.h"
#include "formula/formula.h"
#include "platform/exports.h"
#include "platform/fp_check.h"

namespace orbek::formula {

namespace {

// Written by the launch before the worker thread starts, only read while it runs.
std::string AntUserFormula;
std::atomic<bool> failure_reported{false};

// A failure line of the run log, the window appending k.
void ReportFailure(double k) noexcept {
  if (failure_reported.exchange(true)) return;
  try {
    std::string line = run::FailureLine("the user antenna formula", "it could not be evaluated at k = ");
    programflow(line.data(), k);
  } catch (...) {
    // Nothing may pass into the library; the NaN pair still marks the failure.
  }
}

}  // namespace

void SetAntUserFormula(const std::string& text) {
  AntUserFormula = text;
  failure_reported = false;
}

}  // namespace orbek::formula

AntUserValue Ant_User(double k, double q1, double q2, double q3, double q4, double m, double LA) noexcept {
  using namespace orbek;
  std::fexcept_t caller_flags;
  std::fegetexceptflag(&caller_flags, FE_ALL_EXCEPT);
  AntUserValue value{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  bool failed = true;
  try {
    platform::FpFaultScope scope;
    formula::Kphi1_Def context(k, q1, q2, q3, q4, m, LA);
    Complex z;
    formula::EvaluateFormula(z, context, formula::AntUserFormula);
    const AntUserValue converted{static_cast<double>(z.re), static_cast<double>(z.im)};
    if (!scope.Raised()) {
      value = converted;
      failed = false;
    }
  } catch (...) {
    // The range error of a text that cannot be evaluated, or a failed allocation: reported below.
  }
  if (failed) formula::ReportFailure(k);
  std::fesetexceptflag(&caller_flags, FE_ALL_EXCEPT);
  return value;
}
