#pragma once
// Run control of the calculation library: one clhde call from its banner to its return.
//
// A run: reset the state -> bind the program's exports -> StartBanner -> ReadParameters -> CheckInputs
// -> DeriveRunSizes -> AllocateAll -> ProduceOutputs (ComputeStages once per calculation) ->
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
//! Intake of the arguments into LibraryParams: "input values" and one step, each argument that the
//! list marks as a copy (platform/clhde_arguments.h) into its member, no and Bo, the axial range
//! times 100, the profile's coefficients and ei. Derives nothing that could fault.
void ReadParameters(const ClhdeArguments& args);
//! ReadParameters, then CheckInputs. \return true when every check passed; the run's sizes (nk, nz)
//! are then derived.
bool ReadAndCheckParameters(const ClhdeArguments& args);
//! The error message of the run between dashed lines, or "all done!"; progress bar to its minimum.
void EndBanner();

//! SizeKGrid, then "allocating memory" with one step, then every stage's tables in pipeline order,
//! sized by N and nk as they stand.
void AllocateAll();
//! "deallocating memory" with one step, then every stage's release in the same order; safe after a
//! partial allocation.
void DeallocateAll();

}  // namespace orbek::library
