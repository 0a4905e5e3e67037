#pragma once
// The evaluation context of the user antenna formula.

#include <string>
#include <vector>

#include "core/numerics/extended_complex.h"

namespace orbek::formula {

//! One evaluation of the antenna formula: the values that the formula's names stand for, the values
//! of the groups reduced so far in the current operand, and the operators between the top-level
//! operands. Built for one evaluation and discarded after it, also after a failure.
class Kphi1_Def {
 public:
  Kphi1_Def(long double k, long double q1, long double q2, long double q3, long double q4, long double m,
            long double LA)
      : k(k), q1(q1), q2(q2), q3(q3), q4(q4), m(m), LA(LA) {}

  int counter = 0;               //!< values stored in `results`; the index the next reference carries
  std::vector<Complex> results;  //!< values of the groups reduced so far, in the order of reduction
  std::string operators;         //!< operators between the top-level operands, in text order

  long double k;   //!< wave number [m^-1]
  long double q1;  //!< free parameters of the formula
  long double q2;
  long double q3;
  long double q4;
  long double m;   //!< azimuthal mode number
  long double LA;  //!< antenna length [m]

  // Bounds that make every evaluation end whatever the text: a span whose sides do not reduce would
  // otherwise be reduced again without end, and a deep nesting would exhaust the stack.
  int depth = 0;        //!< reductions in progress, one inside the other
  long steps_left = 0;  //!< reductions this evaluation may still make
};

}  // namespace orbek::formula
