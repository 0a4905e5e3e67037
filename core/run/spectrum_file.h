#pragma once
// The layout of a single point's "S-Pk.csv" that the engines' writers and the plot page share.

#include <cstddef>

namespace orbek::run {

//! Columns of "S-Pk.csv" without a scan: k, Sk, Pk and Pantk side by side, row 0 holding the
//! point's Bo and no (in its engine's order), R and Rant.
inline constexpr std::size_t SINGLE_POINT_SPECTRUM_COLUMNS = 4;

}  // namespace orbek::run
