#pragma once
// The field-map result files of the (rp,z) group (along z at the row that rp selects) and the
// (r,zp) group (along r at zp): per group a W file (every part and total with magnitudes), three Mag
// files (magnitudes of B, E, J) and three Full files (real and imaginary part, magnitude, phase).
//
// The totals Bphi, Bz, Er, Jphi and Jz are written rotated by -i (w = -i X: real part Im X,
// imaginary part -Re X), every other value as stored; magnitudes are formed in extended precision.
// The flags of a group (rpflags, zpflags: W, MagB, MagE, MagJ, FullB, FullE, FullJ) select the
// files; an unselected file is neither created nor changed.

namespace orbek::calc {

//! The z line and the selected (rp,z) files. False when a selected file could not be written.
bool DoBEJrpzFiles();
//! The r line and the selected (r,zp) files. False when a selected file could not be written.
bool DoBEJrzpFiles();

}  // namespace orbek::calc
