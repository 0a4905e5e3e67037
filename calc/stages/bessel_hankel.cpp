/*
 * Forms the scaled Hankel expansion of e^(i s z) J_n(z). ScaledExpansionPhase gives the phase left
 * of the order, ScaledAsymptoticSum adds the ten terms from the symbols and argument powers, and
 * ScaledBesselJLarge builds every piece for a single call.
 */
#include "calc/stages/bessel_hankel.h"

#include "calc/stages/bessel.h"
#include "calc/stages/double_elementary.h"

namespace orbek::calc {

using Policy = ExtendedBesselPolicy;

Complex ScaledExpansionPhase(int n, int s) {
  const long double phi = Policy::OrderPhase(n) + Policy::QUARTER_PI;
  // e^(i s z) e^(-+ i chi) = e^(i s phi): the growing exponential cancels exactly.
  return Complex(DCos(s * phi), DSin(s * phi)) / Complex(2, 0);
}

Complex ScaledAsymptoticSum(const numerics::HankelSymbols<long double>& symbol, const Complex& E, int s,
                            const numerics::ExpansionArgument<Policy>& a, const Complex& half_i_over_z) {
  // Faults recorded while the symbols were built are raised here, so the caller's fault test sees
  // them.
  numerics::RaiseFaults(symbol.faults);
  Complex sum;
  for (int k = 0; k < numerics::BESSEL_ASYMPTOTIC_TERMS; ++k) {
    const Complex A = symbol[2 * k] - (s * symbol[2 * k + 1]) * half_i_over_z;
    const Complex term = (A * E) / a.even_power[static_cast<std::size_t>(k)];
    // The (-1)^k sign of each term alternates by adding even k and subtracting odd k.
    if (k % 2 == 0) {
      sum += term;
    } else {
      sum -= term;
    }
  }
  return a.prefactor * sum;
}

Complex ScaledBesselJLarge(int n, const Complex& z) {
  const int s = UpperHalfSign(z);
  return ScaledAsymptoticSum(numerics::MakeHankelSymbols<long double>(n), ScaledExpansionPhase(n, s), s,
                             numerics::MakeExpansionArgument<Policy>(z), HalfIOverZ(z));
}

}  // namespace orbek::calc
