#pragma once
// J_n(z) and J'_n(z) of integer order and complex argument for the library: the shared series and
// large-argument expansion with the library's policy (double, the standard complex library's
// functions, the library's pi, J_n(0) defined).

#include "core/numerics/bessel_j.h"
#include "core/numerics/standard_bessel_policy.h"
#include "library/stages/library_state.h"

namespace orbek::library {

inline Complex BesselJ(int n, const Complex& z) { return numerics::BesselJ<numerics::StandardBesselPolicy>(n, z); }

//! dJ_n/dz.
inline Complex BesselJPrime(int n, const Complex& z) {
  return numerics::BesselJPrime<numerics::StandardBesselPolicy>(n, z);
}

}  // namespace orbek::library
