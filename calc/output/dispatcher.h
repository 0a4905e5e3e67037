#pragma once
// The output dispatcher of the built-in engine: runs the calculation once per (no, Bo) point of each
// requested scan pass and once more at the start values for the field maps and the S-Pk and S
// files, and hands the results to the writers. Passes in this order: RnB (no outer), RPk/RPr and
// RPz (Bo outer, each a pass of its own), then the single calculation.
//
// Nothing computed after a cancel, and nothing of a faulted calculation, is written as a result:
// every point tests the cancel flag before and after its calculation.

namespace orbek::calc {

//! Produces the outputs of a run whose inputs passed the checks and whose arrays are allocated.
void ProduceOutputs();
//! After a cancel or a failure: the run-log line that names the requested files the run did not
//! write, when there are any.
void ReportUnwrittenFiles();

//! The RPk/RPr pass with its "Pr.csv" and the S-Pk columns.
void DoRPkRPrFile();
//! The RPz pass with its "Pz.csv".
void DoPzFile();

enum class PointResult { Computed, Faulted, Cancelled };

//! One calculation at the current no and Bo. Faulted when it recorded a fault (errflags 0x40, also
//! when an earlier point had recorded one), Cancelled when the cancel flag is set after it.
PointResult ComputeScanPoint();

//! Seam for tests: the calculation ComputeScanPoint runs, ComputeStages when empty.
struct OutputHooks {
  void (*computeStages)() = nullptr;
};
extern OutputHooks outputHooks;

}  // namespace orbek::calc
