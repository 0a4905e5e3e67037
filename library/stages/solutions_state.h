#pragma once
// Tables of the stage "solving differential equations..", owned by the run state: the radial
// solutions of every k point and the field components of the four wave solutions formed from them.
//
// Solution rows: the row of k point j and radius i is j (N + 1) + i. An exact row holds the radius
// and the 8 reals of solution 1, then the radius and the 8 reals of solution 2; an asymptotic row
// the radius and the 4 reals of solution 3. Complex vectors are stored as all real parts followed
// by all imaginary parts: Y = (E_phi/c, E_z/c, i B_phi, i B_z) of the exact equations,
// V = (i B_z, E_phi/c) of the asymptotic ones. Solutions 1 and 2 are one basis of the two regular
// solutions, the same at every radius of the k point: the one the solve kept independent
// (library/stages/exact_basis.h), which starts from the start vectors only where it never had to change.
//
// Field components [radius i][k point j], for fields going as exp(i(m phi + k z - omega t)), each
// solution with the amplitude the stored rows give it: the b tables hold magnetic components, the e
// tables electric ones (E itself, c times the solutions' E/c), with b#phi, b#z and e#r i times the
// physical component and the others physical, so that every relation between them is real.
// Solutions 1 and 2 fill k points 0..split, solutions 3 and 4 split + 1..nk.
// Everything is zero when allocated: a k point that failed or was cancelled leaves zeros, never
// values of another calculation.

#include "library/stages/exact_basis.h"
#include "library/stages/stage_tables.h"

namespace orbek::library {

// Columns of the solution rows.
constexpr int V12_SOLUTION1 = 1, V12_RADIUS2 = 9, V12_SOLUTION2 = 10, V12_COLUMNS = 18;
constexpr int V3_SOLUTION3 = 1, V3_COLUMNS = 5;

struct SolutionsState {
  Table<double> V12;  //!< exact rows: r, solution 1 (8 reals), r, solution 2 (8 reals)
  Table<double> V3;   //!< asymptotic rows: r, solution 3 (4 reals)

  Table<Complex> b1r, b1phi, b1z, b2r, b2phi, b2z, b3r, b3phi, b3z, b4r, b4phi, b4z;
  Table<Complex> e1r, e1phi, e1z, e2r, e2phi, e2z, e3r, e3phi, e3z, e4r, e4phi, e4z;
  Table<Complex> PSI;  //!< amplitude of solution 4 (b4z = 1)

  //! On the stage threads: the rows of each k point of a round as they were before its solve, one
  //! slot of N + 1 exact rows per k point, put back where a cancel leaves the k point unsolved.
  Table<double> heldRows;

  Row<Complex> rho1;    //!< integral of the asymptotic index g from r_v[i] to a [m]
  Row<Complex> kappa1;  //!< the phase correction Phi(r_v[i])
};

}  // namespace orbek::library
