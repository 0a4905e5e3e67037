#pragma once
// The radial shape of the neutral pressure and electron temperature profiles of both engines'
// collision models.

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace orbek::physics {

//! edge + (axis - edge)(1 - q^s)^t with q = r/a held in [0, 1], the powers in Real: the value on
//! the axis (r = 0) is axis, at r = a it is edge. The hold keeps the base 1 - q^s non-negative
//! where a radius lies an ulp beyond a (the last grid radius, or a solver's step past the edge),
//! which a non-integer t would turn into a NaN. Holding q is the same as holding r in [0, a]:
//! r/a is monotonic, and a/a = 1 exactly.
template <typename Real = long double>
Real ProfileShape(std::type_identity_t<Real> r, std::type_identity_t<Real> a, std::type_identity_t<Real> edge,
                  std::type_identity_t<Real> axis, std::type_identity_t<Real> s, std::type_identity_t<Real> t) {
  const Real q = std::clamp(r / a, Real(0), Real(1));
  const Real u = 1 - std::pow(q, s);
  const Real v = std::pow(u, t);
  return edge + (axis - edge) * v;
}

}  // namespace orbek::physics
