#pragma once
// The gamma function, its logarithm and the factorial, in the form of the classic published
// special-function routines, and the fatal error of those routines.
//
// The three functions compute in double precision and widen their result. They serve the power
// series and the large-argument expansion of the complex Bessel functions, and the calculation
// library uses the same algorithms. The modified Bessel functions of the same family are in
// calc/modified_bessel.h.

namespace orbek::calc {

//! ln Gamma(x) for x > 0 by the six-term Lanczos series (gamma = 5); |error| < 2e-10 in Gamma.
long double ln_gamma(double x);

//! Gamma(x) = exp(ln Gamma(x)) for x > 0.
long double gamma_fn(double x);

//! n! for n >= 0: a table of doubles for n <= 32, filled on demand and kept for the process
//! (exact up to 22!); exp(ln Gamma(n + 1)) above. Not thread-safe: only the engine's worker calls it.
long double factorial(int n);

//! Reports a fatal error of the special functions on stderr and ends the process with status 1.
[[noreturn]] void math_fatal(const char* message);

}  // namespace orbek::calc
