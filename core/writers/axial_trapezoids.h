#pragma once
// The two integrals of the axial power of both engines: the absorbed power per unit length Pz at
// one axial point from the power density over r, and the loading resistance Rz from Pz over z.

#include <concepts>

namespace orbek::writers {

//! dr ((a SPz[n] + dr SPz[0])/2 + sum_{i=1..n-1} r_i SPz[i]): the trapezoid over r from dr to a,
//! the ends at half weight, the last one at the radius a itself (row n = N).
template <std::floating_point Real, class Radii, class Density>
Real RadialTrapezoid(const Radii& r_v, const Density& SPz, int n, Real a, Real dr) {
  Real s = 0;
  for (int i = 1; i <= n - 1; ++i) s += r_v[i] * SPz(i);
  return (((SPz(n) * a) + (dr * SPz(0))) * 0.5 + s) * dr;
}

//! 2 dz ((Pz[0] + Pz[nz])/2 + sum_{j=1..nz-1} Pz[j]): twice the trapezoid over the axial grid.
template <std::floating_point Real, class Profile>
Real AxialTrapezoid(const Profile& Pz, int nz, Real dz) {
  Real s = 0;
  for (int j = 1; j <= nz - 1; ++j) s += Pz[j];
  return (dz * 2) * ((Pz[0] + Pz[nz]) * 0.5 + s);
}

}  // namespace orbek::writers
