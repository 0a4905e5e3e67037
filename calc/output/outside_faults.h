#pragma once
// Floating-point faults of the output side. Traps are off, so a fault outside ComputeStages (axial
// power, field lines) shows only in the sticky flags; it is recorded like a fault of a calculation,
// and what it computed is not written.

#include "calc/stages/faults.h"
#include "platform/fp_check.h"

namespace orbek::calc {

//! Runs work, the step what at the current scan point, from clear flags. A fault raised in it (also
//! one that a checkpoint inside it turned into a ComputeFault) is recorded with its failure line
//! ("axial power at no = 1e+12, Bo = 200 failed: invalid operation"), errflags 0x40 and errcode 10,
//! the flags are cleared again and the result is false.
template <typename Work>
bool RunChecked(const char* what, Work&& work) {
  platform::ClearFpFaults();
  try {
    work();
    TestFpFlagsAtStageEnd();
    return true;
  } catch (const ComputeFault&) {
    RecordComputeFault(AtScanPoint(what));
    platform::ClearFpFaults();
    return false;
  }
}

}  // namespace orbek::calc
