#pragma once
// The input checks of a run: every value that would make the engine divide by zero, index outside
// an array, loop without end or allocate without bound is refused here, before anything is derived
// or computed.

namespace orbek::calc {

// ---- size caps: a run stays within memory and time (reasons in docs/design.md) ----
constexpr long double N_MAX = 10000;                 //!< radial steps
constexpr long double NK_MAX = 100000;               //!< k intervals
constexpr long double RADIAL_K_POINTS_MAX = 1000000;  //!< (trunc(N) + 1)(nk + 1), about 1.7 kB each
constexpr long double Z_STEPS_MAX = 100000;          //!< axial steps nz
constexpr long double RADIAL_Z_POINTS_MAX = 4000000;  //!< (trunc(N) + 1)(nz + 1), about 112 B each
constexpr long double M_MAX = 1000;                  //!< |m|, the order of the Bessel recurrences
constexpr long double TURNS_MAX = 10000;              //!< turns of the t-turn helix, summed at every k
constexpr long double EB_MIN = 20;                   //!< smallest threshold of the scaled solutions

//! Logs "checking inputs..." and applies the tests in their order; the first that fails sets
//! errcode. \return 0 when every test passes, 1 otherwise.
int CheckInputs();

}  // namespace orbek::calc
