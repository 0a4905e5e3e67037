/*
 * Turns the spectral arrays of the total-fields stage into field values at one axial position z.
 * WeightsAt combines the k grid with the antenna's K and KM into two weight vectors for that z.
 * FieldSum picks a spectral array with SpectralArray and a weight vector with FieldSign, sums one
 * radial row against it, and scales the sum by SumFactor. The weights hold nk + 1 entries, so nk
 * must not change between WeightsAt and FieldSum.
 */
#include "output/field_sums.h"

#include "calc/constants.h"
#include "calc/double_elementary.h"
#include "calc/engine_state.h"

namespace orbek::output {

namespace {

using calc::StageArray;

// dk mu0/(2 pi) with the engine's pi: the quotient 1/(2 pi) taken in extended precision.
long double SumFactor() {
  const calc::EngineParams& p = calc::engine.p;
  // The grouping is kept as written: floating-point products are not associative, so reordering
  // can change the rounding.
  return (p.dk * calc::INV_TWO_PI) * p.mu0;
}

}  // namespace

AxialWeights WeightsAt(long double z) {
  const calc::EngineParams& p = calc::engine.p;
  const calc::AntennaState& ant = calc::engine.antenna;
  AxialWeights w;
  // Both vectors get indices 0..nk to match k_v, K and KM; FieldSum reads exactly this range.
  w.minus.resize(p.nk + 1);
  w.plus.resize(p.nk + 1);
  for (int j = 0; j <= p.nk; ++j) {
    // The phase is rounded to double; the exponent's real part is 0 and contributes 1 exactly.
    const long double phi = static_cast<double>(calc::engine.grids.k_v[j] * z);
    const Complex ePlus{calc::DCos(phi), calc::DSin(phi)};
    const Complex eMinus{calc::DCos(-phi), calc::DSin(-phi)};
    const Complex P = ePlus * ant.K[j];
    const Complex Q = eMinus * ant.KM[j];
    w.minus[j] = P - Q;
    w.plus[j] = P + Q;
  }
  return w;
}

const StageArray& SpectralArray(Field field, Component component, WavePart part) {
  const calc::TotalFieldsState& f = calc::engine.fields;
  // Indexed by the enums' underlying values (B, E, J; r, phi, z; H, TG, total). For example, (E,
  // z, TG) gives [1][2][1], which is DEzTG.
  const StageArray* table[3][3][3] = {
      {{&f.DBrH, &f.DBrTG, &f.DBr}, {&f.DBphiH, &f.DBphiTG, &f.DBphi}, {&f.DBzH, &f.DBzTG, &f.DBz}},
      {{&f.DErH, &f.DErTG, &f.DEr}, {&f.DEphiH, &f.DEphiTG, &f.DEphi}, {&f.DEzH, &f.DEzTG, &f.DEz}},
      {{&f.DJrH, &f.DJrTG, &f.DJr}, {&f.DJphiH, &f.DJphiTG, &f.DJphi}, {&f.DJzH, &f.DJzTG, &f.DJz}},
  };
  return *table[static_cast<int>(field)][static_cast<int>(component)][static_cast<int>(part)];
}

int FieldSign(Field field, Component component) {
  if (field == Field::B) return component == Component::z ? +1 : -1;
  return component == Component::z ? -1 : +1;
}

Complex FieldSum(Field field, Component component, WavePart part, int row, const AxialWeights& w) {
  const StageArray& F = SpectralArray(field, component, part);
  // For example, E r has sign +1 and takes plus, while B r has sign -1 and takes minus.
  const std::vector<Complex>& D = FieldSign(field, component) > 0 ? w.plus : w.minus;
  const int nk = calc::engine.p.nk;
  Complex S;
  for (int j = 0; j <= nk; ++j) S += F[row][j] * D[j];
  const long double f = SumFactor();
  // The factor is real, so it scales both parts once after the sum rather than inside the loop.
  return {f * S.re, f * S.im};
}

Complex FieldSumEr(int row, const AxialWeights& w) {
  return FieldSum(Field::E, Component::r, WavePart::total, row, w);
}
Complex FieldSumEphi(int row, const AxialWeights& w) {
  return FieldSum(Field::E, Component::phi, WavePart::total, row, w);
}
Complex FieldSumEz(int row, const AxialWeights& w) {
  return FieldSum(Field::E, Component::z, WavePart::total, row, w);
}

}  // namespace orbek::output
