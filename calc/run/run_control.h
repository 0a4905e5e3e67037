#pragma once
// Run control of the built-in engine: the entry of a uniform-density run (calc/run/entry.h), the
// parameter intake and checks, the allocation of every stage array and the stage pipeline of one
// calculation.
//
// A run: StartBanner -> ReadParameters -> SetDebugOptions -> output and input tests -> AllocateAll
// -> ProduceOutputs (ComputeStages once per scan point) -> DeallocateAll -> EndBanner -> RsetBTN
// (the pipeline drivers are in calc/stages/stage_pipeline.h).
// Every run ends with the end banner and the end-of-run notification, also one stopped by a test.
//
// The run sits above the engine's output side (it hands over to ProduceOutputs, which runs the
// pipeline), so it is a library of its own, orbek_calc_run; the stages and the output side do
// not depend on it.

#include "calc/run/entry.h"

namespace orbek::calc {

//! Intake of the parameter set into EngineParams: each argument that the list marks as a copy
//! (calc/run/uniform_arguments.h) into its member, no and Bo, ei, the ion's data (ReadIon), then the
//! debug log's run-start mark. Derives nothing that could fault: nk and nz follow the checks.
void ReadParameters(const UniformArguments& args);

//! Stores EB, debugMode and useRant3 and logs the debug-mode notices to the debug log.
void SetDebugOptions(long double EB, int debugMode, int spare3, int useRant3);

//! The sizes of a run that pass the checks: nk (k intervals) and nz (axial steps).
void DeriveRunSizes();

//! Logs "allocating memory..." and allocates every stage array of the run, in pipeline order; with
//! Automatic the arrays are sized first for the largest k range of the run's scan (SizeKGrid).
void AllocateAll();
//! Logs "deallocating memory..." and frees every stage array of the run, in the same order.
void DeallocateAll();

//! The first run-log lines of a run; clears the error record and resets the progress bar.
void StartBanner();
//! The last run-log lines: the error message of the run or "all done!".
void EndBanner();

}  // namespace orbek::calc
