#pragma once
// The library's output dispatcher: which calculations the requested outputs need, in the order RnB
// scan, the shared S-Pk/Pr/Pz scan, then one calculation at (no0, Bo0) for the field maps, the S-Pk
// file and the S file; the scan points and scan type. The k range of the bounded cavity is in
// library/output/auto_k_range.h.
//
// Nothing computed after a cancel, and nothing of a failed calculation, is written as a result.

#include <vector>

namespace orbek::library {

//! "determining outputs requested" and the fileout debug line, then the requested calculations.
void ProduceOutputs();
//! After a cancel or a failure: the run-log line that names the requested files the run did not
//! write, when there are any.
void ReportUnwrittenFiles();

//! One complete calculation at the current no and Bo: ComputeStages, or the test seam
//! lib.hooks.computeStages when it is set.
void ComputeScanPoint();

//! Some output of the flags (run::RnB ...) is requested.
bool Requested(unsigned flags);
//! The run scans no or Bo (dno or dBo not 0).
bool HasScan();
//! 0 both vary, 1 the density varies with the field fixed, 2 the density is fixed (also without a
//! scan): which variable heads the columns of the scan files.
int ScanType();
//! The points of the density and of the field scan in their order, computed in double.
std::vector<double> DensityValues();
std::vector<double> FieldValues();

}  // namespace orbek::library
