#pragma once
// Magnitude of a complex value as the engine's stages take it.

#include <cmath>

#include "platform/complex.h"

namespace orbek::calc {

//! |z| with the sum of squares formed in extended precision and its root taken in double precision:
//! the stages' digits depend on that rounding point (the field-map writers keep the extended root).
inline long double StageMagnitude(const Complex& z) {
  return static_cast<long double>(std::sqrt(static_cast<double>(Norm(z))));
}

}  // namespace orbek::calc
