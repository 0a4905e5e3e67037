#include "calc/bessel.h"
#include "calc/complex_functions.h"
#include "calc/double_elementary.h"
#include "calc/numerics/special_functions.h"

namespace orbek::calc {

namespace {

constexpr int kHankelTerms = 10;

// The expansions take pi as the double 3.14159265358979 (15 digits) in every constant.
constexpr long double PI = 3.14159265358979;
constexpr long double TWO_OVER_PI = 2.0 / 3.14159265358979;  // the double quotient
constexpr long double QUARTER_PI = 3.14159265358979 / 4;

// sqrt(2/(pi z)), the common factor of both Hankel functions.
Complex HankelPrefactor(const Complex& z) { return Sqrt(Complex(TWO_OVER_PI, 0) / z); }

// n pi/2, the order's part of the phase chi = z - n pi/2 - pi/4.
long double OrderPhase(int n) { return n * PI * 0.5; }

// (2z)^(2k), with the k = 0 power exactly 1.
Complex EvenPower(const Complex& two_z, int k) { return k == 0 ? Complex(1, 0) : Pow(two_z, 2 * k); }

}  // namespace

long double HankelSymbol(int n, int k) {
  long double product = 1;
  for (int j = 1; j <= 2 * k; ++j) product *= (n + k) + 0.5 - j;
  return product / numerics::factorial(k);
}

Complex BesselJLarge(int n, const Complex& z) {
  const Complex pre = HankelPrefactor(z);
  const Complex chi(z.re - OrderPhase(n) - QUARTER_PI, z.im);
  const Complex c = Cos(chi);
  const Complex d = Sin(chi);
  const Complex two_z = 2 * z;
  Complex sum;
  for (int k = 0; k < kHankelTerms; ++k) {
    const Complex C = c * HankelSymbol(n, 2 * k) - d * HankelSymbol(n, 2 * k + 1) / two_z;
    const Complex term = C / EvenPower(two_z, k);
    if (k % 2 == 0) {
      sum += term;
    } else {
      sum -= term;
    }
  }
  return pre * sum;
}

Complex ScaledBesselJLarge(int n, const Complex& z) {
  const Complex pre = HankelPrefactor(z);
  const int s = UpperHalfSign(z);
  const long double phi = OrderPhase(n) + QUARTER_PI;
  // e^(i s z) e^(-+ i chi) = e^(i s phi): the growing exponential cancels exactly.
  const Complex E = Complex(DCos(s * phi), DSin(s * phi)) / Complex(2, 0);
  const Complex half_i_over_z = Complex(0, 0.5) / z;
  const Complex two_z = 2 * z;
  Complex sum;
  for (int k = 0; k < kHankelTerms; ++k) {
    const Complex A = HankelSymbol(n, 2 * k) - (s * HankelSymbol(n, 2 * k + 1)) * half_i_over_z;
    const Complex term = (A * E) / EvenPower(two_z, k);
    if (k % 2 == 0) {
      sum += term;
    } else {
      sum -= term;
    }
  }
  return pre * sum;
}

}  // namespace orbek::calc
