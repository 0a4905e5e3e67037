#pragma once
// The calculation library's own constants beside the shared ones (core/physics/constants.h, which it
// takes as they are): the literals it writes for quotients the shared constants would give
// otherwise. These doubles, not the exact values, enter its results, so no other file of the library
// writes them as literals.

namespace orbek::library {

constexpr double ONE_OVER_TWO_PI = 0.1591549430918955;  //!< 1/(2 pi), the factor of the field sums
constexpr double ONE_OVER_C_LIGHT = 3.3333333333333334e-09;  //!< 1/C_LIGHT [s/m], as the k0 factor
constexpr double DEGREE_OVER_HALF_PI = 0.005555555555555556;  //!< 1/180: the Boswell gap angle in half turns
constexpr double PER_Z_STEP = 100;  //!< 1/Z_STEP [1/m], for the axial step counts

}  // namespace orbek::library
