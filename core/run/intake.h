#pragma once
// What both engines' intake (ReadParameters) derives from the arguments it has copied, each engine
// in its own number type.

#include <cmath>

namespace orbek::run {

//! The first calculation is at the start of both scans (no = no0, Bo = Bo0), and the image sign of
//! the end plates exists only in the bounded cavity: ei is 0 without Automatic. An ei that is no
//! finite number is kept as it came, so that the checks refuse it by name like every other real.
template <class Params, class Real>
void DeriveStartPointAndImageSign(Params& p, Real ei) {
  p.no = p.no0;
  p.Bo = p.Bo0;
  p.ei = p.Automatic || !std::isfinite(ei) ? ei : 0;
}

}  // namespace orbek::run
