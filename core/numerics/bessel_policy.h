#pragma once
// What the complex Bessel functions of both engines (core/numerics/bessel_j.h) take from a policy: the
// number type, the complex elementary functions, the values of pi and the modulus that chooses the
// method. ExtendedBesselPolicy (calc/stages/extended_bessel_policy.h) is the built-in engine's,
// StandardBesselPolicy (core/numerics/standard_bessel_policy.h) the library's.

#include <concepts>

#include "core/numerics/complex.h"

namespace orbek::numerics {

//! What a policy of the complex Bessel functions provides.
template <typename P>
concept BesselPolicy = requires(const typename P::Complex& z, typename P::Real p, int n) {
  requires std::same_as<typename P::Complex, BasicComplex<typename P::Real>>;
  { P::Abs(z) } -> std::same_as<typename P::Real>;                 // |z|, which chooses the method
  { P::Log(z) } -> std::same_as<typename P::Complex>;              // log z, principal branch
  { P::PowOfLog(z, p) } -> std::same_as<typename P::Complex>;      // w^p from z = log w
  { P::Exp(z) } -> std::same_as<typename P::Complex>;              // e^z
  { P::Sqrt(z) } -> std::same_as<typename P::Complex>;             // principal square root
  { P::DivideByReal(z, p) } -> std::same_as<typename P::Complex>;  // z/p, p real
  { P::Cos(z) } -> std::same_as<typename P::Complex>;
  { P::Sin(z) } -> std::same_as<typename P::Complex>;
  { P::NegativeOrderPhase(n) } -> std::same_as<typename P::Complex>;  // (-1)^((|n| - n)/2)
  { P::OrderPhase(n) } -> std::same_as<typename P::Real>;            // n pi/2
  { P::TWO_OVER_PI } -> std::convertible_to<typename P::Real>;       // 2/pi
  { P::QUARTER_PI } -> std::convertible_to<typename P::Real>;        // pi/4
  { P::DEFINED_AT_ORIGIN } -> std::convertible_to<bool>;             // J_n(0) given, or outside the domain
};

}  // namespace orbek::numerics
