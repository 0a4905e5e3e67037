#pragma once
// Run control of the calculation library: one clhde call from its banner to its return.
//
// A run: reset the state -> bind the program's exports -> StartBanner -> ReadParameters (intake and
// CheckInputs) -> AllocateAll -> ProduceOutputs (ComputeStages once per calculation) ->
// DeallocateAll -> EndBanner -> RsetBTN -> release the program handle. Every run that could bind the
// exports ends with the end banner and RsetBTN, also one stopped by a check or a cancel.

#include <string>

#include "core/run/errors.h"
#include "platform/clhde_arguments.h"

namespace orbek::library {

//! The whole run of one clhde call. \return errflags (0 on success).
unsigned RunLibrary(const ClhdeArguments& args);

//! Run-log lines "--", "DE", "--"; clears the error record; progress bar to its minimum, one step.
void StartBanner();
//! Stores the solver and profile options and the cancel flag's address (the window passes fixed
//! values for all but the flag).
void StoreRunOptions(const ClhdeArguments& args);
//! "input values" and one step; stores the arguments and runs CheckInputs. \return true when every
//! check passed, the derived sizes are then set.
bool ReadParameters(const ClhdeArguments& args);
//! The error message of the run between dashed lines, or "all done!"; progress bar to its minimum.
void EndBanner();

//! SizeKGrid, then "allocating memory" with one step, then every stage's tables in pipeline order,
//! sized by N and nk as they stand.
void AllocateAll();
//! "deallocating memory" with one step, then every stage's release in the same order; safe after a
//! partial allocation.
void DeallocateAll();

}  // namespace orbek::library
