#pragma once
// The library's field-map result files: the (r,zp) group along r at zp and the (rp,z) group along z
// at the row that rp selects, seven files each (W, MagB, MagE, MagJ, FullB, FullE, FullJ) selected by
// zpflags and rpflags, in the layouts of the shared writers (core/writers/field_map_writers.h)
// with the library's 28-column W file.
//
// The lines are computed whatever the flags; the files are written only from a complete line of a
// calculation that did not fail (no error recorded) and was not cancelled, and open only then, so
// such a line leaves the files of an earlier run as they were.

namespace orbek::library {

//! "BEJrpz file": the (rp,z) line and its selected files. False when a selected file could not be
//! written (the caller records it after the other writers of the calculation).
bool DoBEJrpzFiles();
//! "BEJrzp file": the (r,zp) line and its selected files; false as above.
bool DoBEJrzpFiles();

}  // namespace orbek::library
