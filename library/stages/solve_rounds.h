#pragma once
// The loop over the k points of a calculation ("..cvode" for every k): on the calling thread alone,
// or on the stage threads in rounds of as many k points as the held rows take (all of them on the
// grids of the window and far beyond).
//
// In a round every k point is solved at once, each recording what it reports (library/stages/k_solve.h);
// then the calling thread gives the records in the order of the k points, as the serial loop reports
// them, up to the first k point that a cancel stopped or that threw: the run log, the progress
// steps, the failures with their error record, the cancel and the exception come in the serial
// order and nowhere else. The k points after that one get their rows from before the round back, so
// that a stopped calculation leaves the tables as the serial loop leaves them. A solve whose k point
// comes after one that already stopped is not begun.

#include <cstddef>

namespace orbek::library {

//! The most that the held rows of a round may take [bytes]: a round of the window's grids holds a
//! few hundred kB, one of N = 199 with 500 k points 14 MB.
constexpr std::size_t HELD_ROWS_BYTES = std::size_t{16} << 20;

//! The k points of a round: all kPoints where HELD_ROWS_BYTES allow, at least one.
std::size_t RoundKPoints(std::size_t radii, std::size_t kPoints);

//! Solves the k points 0..nk on the calling thread, each report at once; false when a cancel ended
//! the loop.
bool SolveKPointsInOrder();

//! Solves them on the stage threads, in rounds of the k points that lib.solutions.heldRows holds
//! slots for; false when a cancel ended the loop.
bool SolveKPointsInRounds();

}  // namespace orbek::library
