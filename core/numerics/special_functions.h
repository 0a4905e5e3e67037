#pragma once
// The gamma function, its logarithm and the factorial, in the form of the classic published
// special-function routines, and the fatal error of those routines.
//
// The three functions compute in double precision whatever Real is and convert their result to
// Real: the built-in engine takes them as long double (the default), the calculation library as
// double. They serve the power series and the large-argument expansion of the complex Bessel
// functions. The modified Bessel functions of the same family are in core/numerics/modified_bessel.h.

#include <array>
#include <cassert>
#include <cmath>

namespace orbek::numerics {

//! Reports a fatal error of the special functions on stderr ("Math library run-time error...", the
//! message, "...now exiting to system...") and ends the process with status 1, from whatever
//! thread, without static destructors or atexit handlers.
[[noreturn]] void math_fatal(const char* message);

namespace special_functions_detail {

// Lanczos (1964), gamma = 5, six terms; coefficients as published with the classic routine.
inline constexpr double kLanczos[6] = {76.18009172947146,     -86.50532032941677, 24.01409824083091,
                                       -1.231739572450155,    0.1208650973866179e-2, -0.5395239384953e-5};

inline constexpr int kFactorialTableSize = 33;

// 0! ... 32! as the products j (j - 1)! in double: exact up to 22!, one rounding per product above.
// Filled once, at compile time, and never written: nothing is shared between runs or threads.
inline constexpr std::array<double, kFactorialTableSize> kFactorialTable = [] {
  std::array<double, kFactorialTableSize> table{};
  table[0] = 1;
  for (int j = 1; j < kFactorialTableSize; ++j) table[j] = j * table[j - 1];
  return table;
}();

}  // namespace special_functions_detail

//! ln Gamma(x) for x > 0 by the six-term Lanczos series (gamma = 5); |error| < 2e-10 in Gamma.
template <typename Real = long double>
Real ln_gamma(double x) {
  double t = x + 5.5;
  t -= (x + 0.5) * std::log(t);
  double ser = 1.000000000190015;
  double y = x;
  for (double c : special_functions_detail::kLanczos) ser += c / ++y;
  return static_cast<Real>(std::log(2.5066282746310005 * ser / x) - t);
}

//! Gamma(x) = exp(ln Gamma(x)) for x > 0.
template <typename Real = long double>
Real gamma_fn(double x) {
  return static_cast<Real>(std::exp(ln_gamma<double>(x)));
}

//! n! for n >= 0: the table of doubles for n <= 32, exp(ln Gamma(n + 1)) above.
template <typename Real = long double>
Real factorial(int n) {
  using special_functions_detail::kFactorialTable;
  assert(n >= 0 && "factorial of a negative number");
  if (n >= special_functions_detail::kFactorialTableSize) return static_cast<Real>(std::exp(ln_gamma<double>(n + 1.0)));
  return static_cast<Real>(kFactorialTable[n]);
}

}  // namespace orbek::numerics
