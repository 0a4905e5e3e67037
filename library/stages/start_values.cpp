/*
 * Computes the start values at the first grid radius lib.p.dr for the radial solvers. DispersionA
 * and DispersionB give the coefficients of the local quartic, ExactRoot solves it for the two
 * roots, and Polarisation gives E_z/b_z for a root. UniformExactSolution and
 * UniformAsymptoticSolution build the Bessel-function fields from these, and the StartValues
 * entries write them in the real layout. Every function reads lib.p and evaluates Dielectric anew
 * on each call.
 */
#include "library/stages/start_values.h"

#include "library/stages/bessel.h"
#include "library/stages/complex_functions.h"

namespace orbek::library {

namespace {

// Bessel order of every start value: m truncated toward zero.
int Order() { return static_cast<int>(lib.p.m); }

// R and L are S + D and S - D, the combinations that appear in A, B and both polarisation forms.
Complex R(const DielectricElements& e) { return e.S + e.D; }
Complex L(const DielectricElements& e) { return e.S - e.D; }

// p^2 = w u of one root, u = 1 - sqrt(1 - t) (sign -1) or 1 + sqrt(1 - t) (sign +1).
Complex ExactRoot(double k, int sign) {
  // p^2 = (B/2S)(1 ∓ sqrt(1 - 4SPA/B^2)) matches the quadratic formula for S p^4 - B p^2 + P A = 0
  // in p^2, with sign choosing the minus or plus branch.
  const DielectricElements e = Dielectric(lib.p.dr);
  const Complex A = DispersionA(k);
  const Complex B = DispersionB(k);
  const Complex t = (((4 * e.S) * e.P) * A) / (B * B);
  const Complex root = Sqrt(1 - t);
  const Complex u = sign < 0 ? 1 - root : 1 + root;
  const Complex w = DivideParts(B, 2) / e.S;
  return PositiveRealPart(Sqrt(w * u));
}

// E_z/B_z of solution s: two forms of one polarisation, each well conditioned on its own root.
Complex Polarisation(int s, double k, const Complex& ps, const DielectricElements& e) {
  const LibraryParams& p = lib.p;
  const double k0sq = p.k0 * p.k0;
  // Any s other than 1 takes the second form, so s = 2 and every other value behave alike.
  if (s == 1) return ((p.omega * k) * e.D) / ((ps * ps) * e.S + e.P * (k * k - k0sq * e.S));
  return (p.c_light * (e.S * (k * k + ps * ps) - (k0sq * R(e)) * L(e))) / (((p.k0 * k) * e.P) * e.D);
}

// y must hold 2n doubles: for n = 4, v[2].re goes to y[2] and v[2].im to y[6].
template <std::size_t n>
void StoreRealLayout(const std::array<Complex, n>& v, double* y) {
  for (std::size_t i = 0; i < n; ++i) {
    y[i] = v[i].re;
    y[n + i] = v[i].im;
  }
}

}  // namespace

// k is the only variable here; the elements are always those at dr, whatever radius the caller is
// at.
Complex DispersionA(double k) {
  const DielectricElements e = Dielectric(lib.p.dr);
  const double K2 = k * k, k0sq = lib.p.k0 * lib.p.k0;
  return (K2 - k0sq * L(e)) * (K2 - k0sq * R(e));
}

Complex DispersionB(double k) {
  const DielectricElements e = Dielectric(lib.p.dr);
  const double K2 = k * k, k0sq = lib.p.k0 * lib.p.k0;
  return k0sq * (R(e) * L(e) + e.P * e.S) - K2 * (e.S + e.P);
}

Complex ExactRoot1(double k) { return ExactRoot(k, -1); }
Complex ExactRoot2(double k) { return ExactRoot(k, +1); }

Complex AsymptoticRoot(double k, const DielectricElements& e) {
  const double K2 = k * k, k0sq = lib.p.k0 * lib.p.k0;
  return PositiveRealPart(Sqrt(((k0sq * R(e) - K2) * (K2 - k0sq * L(e))) / (K2 - k0sq * e.S)));
}

Complex AsymptoticRoot(double k, double r) { return AsymptoticRoot(k, Dielectric(r)); }

std::array<Complex, 4> UniformExactSolution(int s, double k, double r) {
  const LibraryParams& p = lib.p;
  const DielectricElements e = Dielectric(p.dr);
  const double c = p.c_light, k0sq = p.k0 * p.k0, K2 = k * k, mr = p.m / r;
  const Complex A = DispersionA(k);
  const Complex ps = s == 1 ? ExactRoot1(k) : ExactRoot2(k);
  const Complex g = Polarisation(s, k, ps, e);
  // Only the Bessel order is truncated; mr and the D terms below use m itself, so a non-integer m
  // enters both ways.
  const Complex Js = BesselJ(Order(), ps * r);
  // The chain rule gives d/dr J_n(p r) = p J_n'(p r), the radial slope used for E_phi and b_phi.
  const Complex dJs = ps * BesselJPrime(Order(), ps * r);
  // F = k^2 - k0^2 S is shared by the E_phi and b_phi expressions.
  const Complex F = K2 - k0sq * e.S;
  std::array<Complex, 4> Y;
  Y[3] = Js;
  Y[1] = DivideParts(g * Js, c);
  Y[0] = DivideParts((Complex(p.omega) / A) * (F * dJs + ((mr * k0sq) * e.D) * Js) +
                         (Complex(k) / A) * (((k0sq * e.D) * g) * dJs + ((mr * F) * g) * Js),
                     c);
  Y[2] = (Complex(p.k0) / (c * A)) * (((K2 * e.S - (k0sq * R(e)) * L(e)) * g) * dJs + (((mr * K2) * e.D) * g) * Js) +
         (Complex(k) / A) * ((k0sq * e.D) * dJs + (mr * F) * Js);
  return Y;
}

std::array<Complex, 2> UniformAsymptoticSolution(double k, double r) {
  const LibraryParams& p = lib.p;
  const DielectricElements e = Dielectric(p.dr);
  const double c = p.c_light, k0sq = p.k0 * p.k0;
  const Complex q = AsymptoticRoot(k, e);
  const Complex Jq = BesselJ(Order(), q * r);
  // dJq is J_n' of the argument without the factor q; the division by q in minusOmegaOverQ
  // supplies the slope's scaling.
  const Complex dJq = BesselJPrime(Order(), q * r);
  // -omega as the product -c k0.
  const Complex minusOmegaOverQ = Complex(-(c * p.k0)) / q;
  const Complex ratio = (k0sq * e.D) / (k * k - k0sq * e.S);
  return {Jq, DivideParts(minusOmegaOverQ * (dJq + ((Complex(p.m) / (q * r)) * ratio) * Jq), c)};
}

// These write 8, 8 and 4 reals respectively, all real parts before all imaginary parts.
void ExactStartValues1(double* y, double k) { StoreRealLayout(UniformExactSolution(1, k, lib.p.dr), y); }
void ExactStartValues2(double* y, double k) { StoreRealLayout(UniformExactSolution(2, k, lib.p.dr), y); }
void AsymptoticStartValues(double* y, double k) { StoreRealLayout(UniformAsymptoticSolution(k, lib.p.dr), y); }

}  // namespace orbek::library
