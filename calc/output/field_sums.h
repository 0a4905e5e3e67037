#pragma once
// The built-in engine's field sums: the shared inverse Fourier sum over the k grid
// (core/writers/line_sums.h) on the engine's spectral arrays, its antenna spectrum and its factor
// f = (dk/(2 pi)) mu0 with the extended quotient 1/(2 pi) of the engine's pi. Every spectral array
// has a helicon part H, a Trivelpiece-Gould part TG and their total.

#include "calc/stages/stage_array.h"
#include "core/numerics/extended_complex.h"
#include "core/writers/line_sums.h"

namespace orbek::calc {

using writers::Component;
using writers::Field;
using writers::FieldSign;
using writers::WavePart;
using AxialWeights = writers::AxialWeights<long double>;

//! The antenna-current weights of every k point at the axial position z [m], into a reused buffer.
void FillWeightsAt(AxialWeights& w, long double z);
AxialWeights WeightsAt(long double z);

//! The spectral array of the total-fields stage of a field, component and part (DBphiTG, DEz...).
const StageArray& SpectralArray(Field field, Component component, WavePart part);

//! The field sum of one spectral array at the radial row (0..N) with the weights of one position.
Complex FieldSum(Field field, Component component, WavePart part, int row, const AxialWeights& w);

//! The total E components, which only the axial power flow sums.
Complex FieldSumEr(int row, const AxialWeights& w);
Complex FieldSumEphi(int row, const AxialWeights& w);
Complex FieldSumEz(int row, const AxialWeights& w);

}  // namespace orbek::calc
