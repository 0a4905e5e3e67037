#pragma once
// The pieces of the scaled large-argument expansion e^(i s z) J_n(z) (calc/stages/bessel.h) that its one-order
// form and the pair of a stage share.

#include "calc/stages/extended_bessel_policy.h"
#include "core/numerics/bessel_j.h"
#include "core/numerics/extended_complex.h"

namespace orbek::calc {

//! e^(i s phi)/2 with phi = n pi/2 + pi/4, the phase that remains of e^(i s z) times the Hankel
//! function that decays with it.
Complex ScaledExpansionPhase(int n, int s);

//! (0 + 0.5i)/z, the factor of (n, 2k + 1) in every term.
inline Complex HalfIOverZ(const Complex& z) { return Complex(0, 0.5) / z; }

//! The scaled expansion for n >= 0 from the order's symbols, its phase E for s = UpperHalfSign(z),
//! the record of z and (0 + 0.5i)/z: sqrt(2/(pi z)) sum_(k=0..9) (-1)^k [(n, 2k) - i s (n, 2k + 1)/(2z)]
//! E / (2z)^(2k).
Complex ScaledAsymptoticSum(const numerics::HankelSymbols<long double>& symbol, const Complex& E, int s,
                            const numerics::ExpansionArgument<ExtendedBesselPolicy>& a,
                            const Complex& half_i_over_z);

}  // namespace orbek::calc
