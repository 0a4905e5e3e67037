#pragma once
// PROVISIONAL (library branch): the field-component tables as the solving stage leaves them; the
// solving stage's own record replaces this file.

#include "library/tables.h"

namespace orbek::library {

struct SolutionsState {
  Table<Complex> b1r, b1phi, b1z, b2r, b2phi, b2z, b3r, b3phi, b3z, b4r, b4phi, b4z;
  Table<Complex> e1r, e1phi, e1z, e2r, e2phi, e2z, e3r, e3phi, e3z, e4r, e4phi, e4z;
  Table<Complex> PSI;
};

}  // namespace orbek::library
