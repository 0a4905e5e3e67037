#include "library/stages/exact_basis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbek::library {

namespace {

constexpr int COMPONENTS = 4;

Complex Component(const double* y, int i) { return {y[i], y[COMPONENTS + i]}; }
void SetComponent(double* y, int i, const Complex& z) {
  y[i] = z.re;
  y[COMPONENTS + i] = z.im;
}

// <a, b> = sum of conj(a_i) b_i.
Complex Inner(const double* a, const double* b) {
  Complex sum;
  for (int i = 0; i < COMPONENTS; ++i) {
    const Complex x = Component(a, i), y = Component(b, i);
    sum += Complex(x.re * y.re + x.im * y.im, x.re * y.im - x.im * y.re);
  }
  return sum;
}

double SquaredNorm(const double* y) {
  double sum = 0;
  for (int i = 0; i < 2 * COMPONENTS; ++i) sum += y[i] * y[i];
  return sum;
}

void Scale(double* y, double s) {
  for (int i = 0; i < 2 * COMPONENTS; ++i) y[i] *= s;
}

// y -= c x
void Subtract(double* y, const Complex& c, const double* x) {
  for (int i = 0; i < COMPONENTS; ++i) SetComponent(y, i, Component(y, i) - c * Component(x, i));
}

}  // namespace

double Dependence(const double* y1, const double* y2) {
  // sin^2 of the angle = 1 - |<y2, y1>|^2 / (|y1|^2 |y2|^2)
  const Complex overlap = Inner(y2, y1);
  const double cos2 = (overlap.re * overlap.re + overlap.im * overlap.im) / (SquaredNorm(y1) * SquaredNorm(y2));
  const double sin2 = 1 - cos2;
  if (!(sin2 > 0)) return sin2 <= 0 ? std::numeric_limits<double>::infinity() : sin2;  // parallel, or NaN
  return 1 / std::sqrt(sin2);
}

double LargerNorm(const double* y1, const double* y2) {
  return std::sqrt(std::max(SquaredNorm(y1), SquaredNorm(y2)));
}

BasisChange Orthogonalise(double* y1, const double* y2) {
  const double n2sq = SquaredNorm(y2);
  // Twice: after one pass of nearly parallel vectors the remainder still leans on y2 by the
  // rounding of the first.
  Complex c;
  for (int pass = 0; pass < 2; ++pass) {
    const Complex overlap = Inner(y2, y1) * (1 / n2sq);
    Subtract(y1, overlap, y2);
    c += overlap;
  }
  const double n1 = std::sqrt(SquaredNorm(y1));
  Scale(y1, 1 / n1);
  // y1' = (y1 - c y2)/n1 in the solutions before the change; y2' = y2.
  BasisChange T;
  T.t11 = 1 / n1;
  T.t21 = -(c * (1 / n1));
  return T;
}

BasisChange Normalise(double* y1, double* y2) {
  BasisChange T;
  T.t11 = 1 / std::sqrt(SquaredNorm(y1));
  T.t22 = 1 / std::sqrt(SquaredNorm(y2));
  Scale(y1, T.t11.re);
  Scale(y2, T.t22.re);
  return T;
}

void ChangeBasis(double* y1, double* y2, const BasisChange& T) {
  for (int i = 0; i < COMPONENTS; ++i) {
    const Complex a = Component(y1, i), b = Component(y2, i);
    SetComponent(y1, i, T.t11 * a + T.t21 * b);
    SetComponent(y2, i, T.t12 * a + T.t22 * b);
  }
}

BasisChange Then(const BasisChange& T, const BasisChange& U) {
  return {T.t11 * U.t11 + T.t12 * U.t21, T.t11 * U.t12 + T.t12 * U.t22, T.t21 * U.t11 + T.t22 * U.t21,
          T.t21 * U.t12 + T.t22 * U.t22};
}

}  // namespace orbek::library
