#pragma once
// J_n(z) and J'_n(z) of integer order and complex argument for the library.
//
// Interim: until the shared double J_n is in calc/numerics, the engine's extended-precision J_n,
// rounded to double. J_n(0) is taken as its limit (1 for n = 0, else 0).

#include "calc/bessel.h"
#include "library/library_state.h"

namespace orbek::library {

namespace interim {
inline Complex Rounded(const orbek::Complex& z) {
  return {static_cast<double>(z.re), static_cast<double>(z.im)};
}
}  // namespace interim

inline Complex BesselJ(int n, const Complex& z) {
  if (z.re == 0 && z.im == 0) return n == 0 ? 1 : 0;
  return interim::Rounded(calc::BesselJ(n, orbek::Complex(z.re, z.im)));
}

inline Complex BesselJPrime(int n, const Complex& z) {
  if (z.re == 0 && z.im == 0) return (n == 1 || n == -1) ? Complex(n == 1 ? 0.5 : -0.5) : Complex(0);
  return interim::Rounded(calc::BesselJPrime(n, orbek::Complex(z.re, z.im)));
}

}  // namespace orbek::library
