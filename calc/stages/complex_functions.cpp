#include "calc/stages/complex_functions.h"

#include "calc/stages/double_elementary.h"

namespace orbek::calc {

long double Abs(const Complex& z) { return DSqrt(Norm(z)); }

long double Arg(const Complex& z) {
  // atan2(+-0, -0) would be +-pi; the origin has argument 0 by convention.
  if (z.re == 0 && z.im == 0) return 0;
  return DAtan2(z.im, z.re);
}

Complex ExpOfDoubleParts(double re, double im) {
  // e^re stays the double it is across the sine and cosine, and widens in the products.
  const double scale = static_cast<double>(DExp(re));
  return {scale * DCos(im), scale * DSin(im)};
}

Complex Log(const Complex& z) {
  // At z = 0 the logarithm is -inf and raises the division-by-zero flag: the powers are outside
  // their domain there, and the caller's fault test sees it.
  return {DLog(Abs(z)), Arg(z)};
}

Complex Sqrt(const Complex& z) {
  // The fourth root of re^2 + im^2 as two double square roots.
  const long double rho = DSqrt(DSqrt(Norm(z)));
  const long double half = Arg(z) / 2;
  return {rho * DCos(half), rho * DSin(half)};
}

Complex Cos(const Complex& z) {
  return {DCos(z.re) * DCosh(z.im), -(DSin(z.re) * DSinh(z.im))};
}

Complex Sin(const Complex& z) {
  return {DSin(z.re) * DCosh(z.im), DCos(z.re) * DSinh(z.im)};
}

}  // namespace orbek::calc
