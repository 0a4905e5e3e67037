#pragma once
// Field sums: the discrete inverse Fourier sum over the k grid that turns a spectral field of the
// total-fields stage into its value at one axial position z, driven by the antenna current.
//
// With the fields ~ exp(i(m phi + k z - omega t)), the antenna drives +k with K and -k with KM. A
// stored spectral component F(k) = F(-k) s (s = +1 or -1, by its parity), so the field at z is
//   f * sum_j F[row][j] (e^(+i k_j z) K[j]  s  e^(-i k_j z) KM[j]),   f = dk mu0/(2 pi),
// every k point at full weight. The signs follow the stored phase conventions: B r and phi -,
// B z +; E r and phi +, E z -; J is the conductivity tensor applied to E, so it takes E's signs.

#include <vector>

#include "calc/complex.h"
#include "calc/stage_array.h"

namespace orbek::output {

enum class Field { B, E, J };
enum class Component { r, phi, z };
enum class WavePart { H, TG, total };

//! The antenna-current weights of every k point at one axial position z [m]:
//! minus[j] = e^(+i k_j z) K[j] - e^(-i k_j z) KM[j], plus[j] the same with +. They depend on z
//! alone, so a line computes them once per position for every row and member.
struct AxialWeights {
  std::vector<Complex> minus, plus;
};
AxialWeights WeightsAt(long double z);

//! The spectral array of the total-fields stage of a field, component and part (DBphiTG, DEz...).
const calc::StageArray& SpectralArray(Field field, Component component, WavePart part);

//! +1 or -1: the parity sign s of a field component in the sum.
int FieldSign(Field field, Component component);

//! The field sum of one spectral array at the radial row (0..N) with the weights of one position.
Complex FieldSum(Field field, Component component, WavePart part, int row, const AxialWeights& w);

//! The total E components, which only the axial power flow sums.
Complex FieldSumEr(int row, const AxialWeights& w);
Complex FieldSumEphi(int row, const AxialWeights& w);
Complex FieldSumEz(int row, const AxialWeights& w);

}  // namespace orbek::output
