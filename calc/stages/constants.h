#pragma once
// The built-in engine's forms of pi in extended precision: the shared 15-digit pi widened, and the
// quotients the engine forms of it. The physical constants both engines share, the engine's pi of
// the automatic k range and the extended 1/pi are in core/physics/constants.h.

#include <numbers>

#include "core/physics/constants.h"

namespace orbek::calc {

//! pi of every formula that names no other (physics::PI), held in extended precision, so that its
//! products (n pi/2 of Hankel's expansion, m pi of the antenna spectra) are formed in extended.
constexpr long double PI = physics::PI;
//! 2 pi (physics::TWO_PI) in extended precision; it equals 2 PI exactly.
constexpr long double TWO_PI = physics::TWO_PI;
//! 1/(2 pi), the extended quotient by 2 PI (the field sums mu0 dk/(2 pi)).
constexpr long double INV_TWO_PI = 1 / (2 * PI);
//! 2/pi, the double quotient 2/3.14159265358979 (Hankel's expansion).
constexpr long double TWO_OVER_PI = 2.0 / physics::PI;
//! pi/4, the double quotient 3.14159265358979/4 (Hankel's expansion).
constexpr long double QUARTER_PI = physics::PI / 4;
//! The long double nearest to pi, the value of atan2l(0, -1): the phase (-1)^p of the Bessel
//! functions of negative order.
constexpr long double EXTENDED_PI = std::numbers::pi_v<long double>;

static_assert(TWO_PI == 2 * PI);
static_assert(physics::INV_PI == 1 / PI);

}  // namespace orbek::calc
