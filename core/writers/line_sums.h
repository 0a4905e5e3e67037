#pragma once
// Field sums of both engines: the discrete inverse Fourier sum over the k grid that turns a
// spectral field (per unit antenna current) into its value at one axial position z, driven by the
// antenna current spectrum.
//
// With the fields ~ exp(i(m phi + k z - omega t)), the antenna drives +k with K and -k with KM. A
// stored spectral component F(k) = F(-k) s (s = +1 or -1, by its parity), so the field at z is
//   f * sum_j F[row][j] (e^(+i k_j z) K[j]  s  e^(-i k_j z) KM[j]),   f = mu0 dk/(2 pi),
// every k point at full weight, f in each engine's own form. The signs follow the stored phase
// conventions: B r and phi -, B z +; E r and phi +, E z -; J is the conductivity tensor applied to
// E, so it takes E's signs.

#include <concepts>
#include <vector>

#include "core/numerics/complex.h"
#include "core/numerics/double_elementary.h"
#include "core/writers/engine_adapter.h"

namespace orbek::writers {

//! The antenna-current weights of every k point at one axial position z [m]:
//! minus[j] = e^(+i k_j z) K[j] - e^(-i k_j z) KM[j], plus[j] the same with +. They depend on z
//! alone, so a line computes them once per position for every row and member; a buffer is reused
//! from position to position.
template <std::floating_point Real>
struct AxialWeights {
  std::vector<numerics::BasicComplex<Real>> minus, plus;
};

//! Fills the weights of the k points 0..nk at z from the k grid and the spectra at +k and -k. The
//! phase k_j z is rounded to double and its cosine and sine are the double functions (in double
//! these roundings are none).
template <std::floating_point Real, class KGrid, class Spectrum>
void FillAxialWeights(AxialWeights<Real>& w, Real z, int nk, const KGrid& k_v, const Spectrum& K, const Spectrum& KM) {
  using Complex = numerics::BasicComplex<Real>;
  const std::size_t points = nk < 0 ? 0 : static_cast<std::size_t>(nk) + 1;
  w.minus.resize(points);
  w.plus.resize(points);
  for (std::size_t j = 0; j < points; ++j) {
    const Real phi = static_cast<double>(k_v[j] * z);
    const Complex ePlus{numerics::DCos<Real>(phi), numerics::DSin<Real>(phi)};
    const Complex eMinus{numerics::DCos<Real>(-phi), numerics::DSin<Real>(-phi)};
    const Complex P = ePlus * K[j];
    const Complex Q = eMinus * KM[j];
    w.minus[j] = P - Q;
    w.plus[j] = P + Q;
  }
}

//! +1 or -1: the parity sign s of a field component in the sum.
constexpr int FieldSign(Field field, Component component) {
  if (field == Field::B) return component == Component::z ? +1 : -1;
  return component == Component::z ? -1 : +1;
}

//! f times the sum over j of spectral[row][j] times the weight of the component's sign, upwards
//! from j = 0.
template <std::floating_point Real, class Spectral>
numerics::BasicComplex<Real> FieldSum(const Spectral& spectral, int row, const AxialWeights<Real>& w, int sign,
                                      Real f) {
  const std::vector<numerics::BasicComplex<Real>>& D = sign > 0 ? w.plus : w.minus;
  const auto* F = spectral[static_cast<std::size_t>(row)];
  numerics::BasicComplex<Real> S;
  for (std::size_t j = 0; j < D.size(); ++j) S += F[j] * D[j];
  return {f * S.re, f * S.im};
}

}  // namespace orbek::writers
