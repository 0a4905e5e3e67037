#pragma once
// The library's complex functions beside the textbook arithmetic of its Complex: the principal
// values of the standard complex library (glibc's, signed zeros honoured on the cuts), as its Bessel
// functions take them, and the choice of the root with a non-negative real part.

#include <complex>

#include "core/numerics/complex.h"
#include "core/numerics/standard_bessel_policy.h"
#include "library/stages/library_state.h"

namespace orbek::library {

using numerics::DivideParts;
using Standard = numerics::StandardBesselPolicy;

//! Principal square root: Re >= 0.
inline Complex Sqrt(const Complex& z) { return Standard::Sqrt(z); }
//! Principal logarithm: Im in (-pi, pi].
inline Complex Log(const Complex& z) { return Standard::FromStd(std::log(Standard::ToStd(z))); }
//! e^(Re z) (cos Im z + i sin Im z).
inline Complex Exp(const Complex& z) { return Standard::Exp(z); }

//! z when Re z >= 0, otherwise -z (both parts negated; also when Re z is not a number): of the two
//! signs of a wave number, the one that decays or propagates outwards.
inline Complex PositiveRealPart(const Complex& z) { return z.re >= 0 ? z : -z; }

}  // namespace orbek::library
