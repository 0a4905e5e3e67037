#pragma once
// The library's complex functions beside the textbook arithmetic of its Complex: the principal
// values of the standard complex library (glibc's, signed zeros honoured on the cuts), and the
// choice of the root with a non-negative real part.

#include <complex>

#include "library/library_state.h"

namespace orbek::library {

inline std::complex<double> ToStd(const Complex& z) { return {z.re, z.im}; }
inline Complex FromStd(const std::complex<double>& z) { return {z.real(), z.imag()}; }

//! Principal square root: Re >= 0.
inline Complex Sqrt(const Complex& z) { return FromStd(std::sqrt(ToStd(z))); }
//! Principal logarithm: Im in (-pi, pi].
inline Complex Log(const Complex& z) { return FromStd(std::log(ToStd(z))); }
//! e^(Re z) (cos Im z + i sin Im z).
inline Complex Exp(const Complex& z) { return FromStd(std::exp(ToStd(z))); }

//! z when Re z >= 0, otherwise -z (both parts negated; also when Re z is not a number): of the two
//! signs of a wave number, the one that decays or propagates outwards.
inline Complex PositiveRealPart(const Complex& z) { return z.re >= 0 ? z : -z; }

//! Each part divided by the real d.
inline Complex DivideParts(const Complex& z, double d) { return {z.re / d, z.im / d}; }

}  // namespace orbek::library
