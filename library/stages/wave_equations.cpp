/*
 * Builds the complex coefficient matrices of the exact and asymptotic radial equations at a radius
 * r from Dielectric(r) and lib.p. ExactRhs and AsymptoticRhs cast the opaque point to a KPoint,
 * take its k, and multiply the real form of the matrix by the real-layout state. Each right-hand
 * side rebuilds its matrix on every call and then calls AfterRhsHook.
 */
#include "library/stages/wave_equations.h"

#include "library/stages/complex_functions.h"
#include "library/stages/dielectric.h"
#include "library/stages/start_values.h"

namespace orbek::library {

namespace {

// The entry (row, c) of the real form of the n x n complex matrix M.
template <std::size_t n>
double RealEntry(const std::array<std::array<Complex, n>, n>& M, std::size_t row, std::size_t c) {
  // row % n and c % n select the complex entry, and the quadrant picks its part; for n = 4, row 1
  // and c 6 read M[1][2] and return -im.
  const Complex& z = M[row % n][c % n];
  if ((row < n) == (c < n)) return z.re;
  return row < n ? -z.im : z.im;
}

template <std::size_t n>
void RealProduct(const KPoint& point, const std::array<std::array<Complex, n>, n>& M, double r, const double* y,
                 double* ydot) {
  // The product has 2n rows by 2n columns, summed left to right, so the rounding order is fixed.
  for (std::size_t row = 0; row < 2 * n; ++row) {
    double sum = 0;
    for (std::size_t c = 0; c < 2 * n; ++c) sum += RealEntry(M, row, c) * y[c];
    ydot[row] = sum;
  }
  // The hook runs only after all 2n entries of ydot are written.
  AfterRhsHook(point, r, ydot, static_cast<int>(2 * n));
}

}  // namespace

ExactMatrix ExactCoefficients(double k, double r) {
  const LibraryParams& p = lib.p;
  const DielectricElements e = Dielectric(r);
  const double m = p.m, k0 = p.k0, k0sq = k0 * k0;
  // u and mm divide by r, so r = 0 makes them non-finite.
  const double u = m * k / (k0 * r);
  const double mm = m * m / (k0sq * r * r);  // m^2/(k0^2 r^2)
  const Complex DS = e.D / e.S;
  // M{} leaves M[0][1], M[1][1] and M[2][3] at zero, the entries that are never assigned.
  ExactMatrix M{};
  M[0][0] = DivideParts(-(1 + m * DS), r);
  M[0][2] = Complex(u) / e.S;
  M[0][3] = k0 * (1 - Complex(mm) / e.S);
  M[1][0] = -(k * DS);
  M[1][2] = -(k0 * (1 - Complex(k * k / k0sq) / e.S));
  M[1][3] = -(Complex(u) / e.S);
  M[2][0] = u;
  M[2][1] = k0 * (e.P - mm);
  M[2][2] = -1 / r;
  M[3][0] = k0 * ((k * k / k0sq + e.D * e.D / e.S) - e.S);
  M[3][1] = -u;
  M[3][2] = -(k * DS);
  M[3][3] = (m * e.D) / (e.S * r);
  return M;
}

AsymptoticMatrix AsymptoticCoefficients(double k, double r) {
  const LibraryParams& p = lib.p;
  const DielectricElements e = Dielectric(r);
  const double m = p.m, k0 = p.k0, k0sq = k0 * k0;
  const Complex Delta = k * k - k0sq * e.S;
  // q uses the elements at r, so q^2 in M[0][1] changes with radius.
  const Complex q = AsymptoticRoot(k, e);
  AsymptoticMatrix M{};
  M[0][0] = -(((m / r) * k0sq) * e.D) / Delta;
  M[0][1] = DivideParts(-(q * q), k0);
  M[1][0] = k0 * (1 + Complex(m * m) / ((r * r) * Delta));
  M[1][1] = DivideParts(((m * k0sq) * e.D) / Delta - 1, r);
  return M;
}

// point must address a KPoint; only its k is used to build the matrix.
void ExactRhs(const void* point, double r, const double* y, double* ydot) {
  const KPoint& kPoint = *static_cast<const KPoint*>(point);
  RealProduct(kPoint, ExactCoefficients(kPoint.k, r), r, y, ydot);
}

void AsymptoticRhs(const void* point, double r, const double* y, double* ydot) {
  const KPoint& kPoint = *static_cast<const KPoint*>(point);
  RealProduct(kPoint, AsymptoticCoefficients(kPoint.k, r), r, y, ydot);
}

}  // namespace orbek::library
