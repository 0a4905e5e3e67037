#pragma once
// Caps on the sizes of a run, shared by both engines' input checks: a run stays within memory and
// time, and every count fits an int (reasons in docs/design.md).

namespace orbek::run {

constexpr long double N_MAX = 10000;                  //!< radial steps
constexpr long double NK_MAX = 100000;                //!< k intervals
constexpr long double RADIAL_K_POINTS_MAX = 1000000;  //!< (trunc(N) + 1)(nk + 1), about 1.7 kB each
constexpr long double Z_STEPS_MAX = 100000;           //!< axial steps nz
constexpr long double RADIAL_Z_POINTS_MAX = 4000000;  //!< (trunc(N) + 1)(nz + 1), about 112 B each
constexpr long double M_MAX = 1000;                   //!< |m|, the order of the Bessel recurrences
constexpr long double TURNS_MAX = 10000;              //!< turns of the t-turn helix, summed at every k

}  // namespace orbek::run
