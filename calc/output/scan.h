#pragma once
// The engine's two scan variables and the kind of scan a run makes.

#include <vector>

#include "core/run/scan_stepping.h"

namespace orbek::calc {

//! The scan variables of the engine, by the numbers the passes name them with.
enum ScanVariable : int {
  SCAN_NO = 1001,  //!< density no: step dno, mode dnoIncrem, end nox
  SCAN_BO = 1002,  //!< field Bo: step dBo, mode dBoIncrem, end Box
};

//! The range of a scan variable from the run's parameters.
run::ScanRange<long double> ScanRangeOf(ScanVariable variable);

//! Every value of the variable in the order of the scan passes.
std::vector<long double> ScanValues(ScanVariable variable);

//! True when the run scans no or Bo (dno or dBo not 0).
bool HasScan();

//! Which variable heads the columns of the scan files: 0 both scanned, 1 no scanned with Bo fixed,
//! 2 Bo scanned with no fixed (also when nothing is scanned).
int ScanType();

}  // namespace orbek::calc
