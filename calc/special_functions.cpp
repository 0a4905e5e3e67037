#include "calc/special_functions.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orbek::calc {

long double ln_gamma(double x) {
  // Lanczos (1964), gamma = 5, six terms; coefficients as published with the classic routine.
  static constexpr double cof[6] = {76.18009172947146,     -86.50532032941677,
                                    24.01409824083091,     -1.231739572450155,
                                    0.1208650973866179e-2, -0.5395239384953e-5};
  double t = x + 5.5;
  t -= (x + 0.5) * std::log(t);
  double ser = 1.000000000190015;
  double y = x;
  for (double c : cof) ser += c / ++y;
  return std::log(2.5066282746310005 * ser / x) - t;
}

long double gamma_fn(double x) { return std::exp(static_cast<double>(ln_gamma(x))); }

namespace {

// 0! ... 32! as doubles; entries above factorial_top are filled on first use and kept for the
// process, so the table only grows.
constexpr int kFactorialTableSize = 33;
double factorial_table[kFactorialTableSize] = {1.0, 1.0, 2.0, 6.0, 24.0};
int factorial_top = 4;

}  // namespace

long double factorial(int n) {
  assert(n >= 0 && "factorial of a negative number");
  if (n >= kFactorialTableSize) return std::exp(static_cast<double>(ln_gamma(n + 1.0)));
  while (factorial_top < n) {
    const int j = ++factorial_top;
    factorial_table[j] = j * factorial_table[j - 1];
  }
  return factorial_table[n];
}

void math_fatal(const char* message) {
  std::fprintf(stderr, "Math library run-time error...\n%s\n...now exiting to system...\n", message);
  std::fflush(stderr);
  // From the worker thread: no static destructors, no atexit handlers (the window still runs).
  std::_Exit(1);
}

}  // namespace orbek::calc
