/*
 * Sums the Hankel expansion of J_n(z) for large |z| already multiplied by e^(i s z), so that only
 * a phase in the order remains and no exponential of Im z is formed.
 */
#include "calc/bessel.h"
#include "calc/double_elementary.h"
#include "calc/extended_bessel_policy.h"
#include "calc/numerics/bessel_j.h"

namespace orbek::calc {

Complex ScaledBesselJLarge(int n, const Complex& z) {
  using Policy = ExtendedBesselPolicy;
  const Complex pre = numerics::HankelPrefactor<Policy>(z);
  const int s = UpperHalfSign(z);
  const long double phi = Policy::OrderPhase(n) + Policy::QUARTER_PI;
  // e^(i s z) e^(-+ i chi) = e^(i s phi): the growing exponential cancels exactly.
  const Complex E = Complex(DCos(s * phi), DSin(s * phi)) / Complex(2, 0);
  const Complex half_i_over_z = Complex(0, 0.5) / z;
  const Complex two_z = 2 * z;
  Complex sum;
  for (int k = 0; k < numerics::BESSEL_ASYMPTOTIC_TERMS; ++k) {
    // A pairs the even symbol with the odd one times i/(2z), signed by the half plane; successive
    // terms alternate in sign.
    const Complex A = HankelSymbol(n, 2 * k) - (s * HankelSymbol(n, 2 * k + 1)) * half_i_over_z;
    const Complex term = (A * E) / numerics::EvenPower<Policy>(two_z, k);
    if (k % 2 == 0) {
      sum += term;
    } else {
      sum -= term;
    }
  }
  return pre * sum;
}

}  // namespace orbek::calc
