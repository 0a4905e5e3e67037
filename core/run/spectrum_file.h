#pragma once
// The layout of a single point's "S-Pk.csv", "Pr.csv" and "Pz.csv" that the engines' writers and
// the plot page share.

#include <cstddef>

namespace orbek::run {

//! Columns of "S-Pk.csv" without a scan: k, Sk, Pk and Pantk side by side, row 0 holding the
//! point's Bo and no (in its engine's order), R and Rant.
inline constexpr std::size_t SINGLE_POINT_SPECTRUM_COLUMNS = 4;

//! Columns of "Pr.csv" and "Pz.csv" without a scan: the title column (its head, Tea, then r or z)
//! and the point's column (its head, the resistance, then the profile), so that row 0 holds the
//! point's no and Bo.
inline constexpr std::size_t SINGLE_POINT_PROFILE_COLUMNS = 2;

}  // namespace orbek::run
