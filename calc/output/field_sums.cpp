/*
 * Connects the engine's spectral field arrays and antenna spectrum to the shared inverse Fourier
 * sum. The weights at one z come from the k grid and the antenna K and KM. SpectralArray chooses
 * the array by field, component and part. FieldSum then applies the field's sign and the factor
 * dk/(2 pi) times mu0.
 */
#include "calc/output/field_sums.h"

#include "calc/stages/constants.h"
#include "calc/stages/engine_state.h"

namespace orbek::calc {

namespace {

// dk mu0/(2 pi) with the engine's pi: the quotient 1/(2 pi) taken in extended precision.
long double SumFactor() {
  const EngineParams& p = engine.p;
  // dk is multiplied by the reciprocal first and by mu0 last; the factor is recomputed on every
  // FieldSum call.
  return (p.dk * INV_TWO_PI) * p.mu0;
}

}  // namespace

void FillWeightsAt(AxialWeights& w, long double z) {
  const AntennaState& ant = engine.antenna;
  // Only the first nk k points of the grid take part in the weights.
  writers::FillAxialWeights(w, z, engine.p.nk, engine.grids.k_v, ant.K, ant.KM);
}

AxialWeights WeightsAt(long double z) {
  AxialWeights w;
  FillWeightsAt(w, z);
  return w;
}

const StageArray& SpectralArray(Field field, Component component, WavePart part) {
  const TotalFieldsState& f = engine.fields;
  // Indexed [field][component][part], so the enum values must run 0..2 in the orders B, E, J; r,
  // phi, z; H, TG, total.
  const StageArray* table[3][3][3] = {
      {{&f.DBrH, &f.DBrTG, &f.DBr}, {&f.DBphiH, &f.DBphiTG, &f.DBphi}, {&f.DBzH, &f.DBzTG, &f.DBz}},
      {{&f.DErH, &f.DErTG, &f.DEr}, {&f.DEphiH, &f.DEphiTG, &f.DEphi}, {&f.DEzH, &f.DEzTG, &f.DEz}},
      {{&f.DJrH, &f.DJrTG, &f.DJr}, {&f.DJphiH, &f.DJphiTG, &f.DJphi}, {&f.DJzH, &f.DJzTG, &f.DJz}},
  };
  return *table[static_cast<int>(field)][static_cast<int>(component)][static_cast<int>(part)];
}

Complex FieldSum(Field field, Component component, WavePart part, int row, const AxialWeights& w) {
  return writers::FieldSum(SpectralArray(field, component, part), row, w, FieldSign(field, component), SumFactor());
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

}  // namespace orbek::calc
