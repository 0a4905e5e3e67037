#include "library/run/run_control.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "core/run/antennas_and_profiles.h"
#include "core/run/intake.h"
#include "core/run/log_texts.h"
#include "core/run/run_sizes.h"
#include "library/output/auto_k_range.h"
#include "library/output/dispatcher.h"
#include "library/output/output_state.h"
#include "library/run/check_inputs.h"
#include "library/stages/callbacks.h"
#include "library/stages/constants.h"
#include "library/stages/errors.h"
#include "library/stages/library_state.h"
#include "library/stages/reporting.h"
#include "library/stages/stage_pipeline.h"

namespace orbek::library {

namespace {

// The six coefficients of the run's profile: s, tt, fa of the s-t-fa profile, a6 down to a1 of the
// polynomial; a uniform run reads none.
void StoreProfileCoefficients(int profile, const double* profcoef) {
  LibraryParams& p = lib.p;
  if (profile == run::STFA_DENSITY && profcoef) {
    p.s = profcoef[0];
    p.tt = profcoef[1];
    p.fa = profcoef[2];
  } else if (profile == run::POLYNOMIAL_DENSITY && profcoef) {
    p.a6 = profcoef[0];
    p.a5 = profcoef[1];
    p.a4 = profcoef[2];
    p.a3 = profcoef[3];
    p.a2 = profcoef[4];
    p.a1 = profcoef[5];
  }
}

// The sizes of a run that passed the checks (computed only then: dk = 0 would divide, a NaN range
// would convert to an undefined int).
void DeriveRunSizes() {
  LibraryParams& p = lib.p;
  // With Automatic the k range of every point is the automatic one (SizeKGrid, AutoKRange): the
  // input kmx is not used, and the checks do not bound it.
  if (p.Automatic == 0) p.nk = run::KIntervalCount<double>(p.km0, p.dk, p.kmx);
  p.nz = run::AxialStepCount<double>(p.z0, p.zx);
}

// Inside the handler of an exception that ended the step what: its failure line and the computation
// fault of the run.
void RecordException(const std::string& what) {
  LogFailure(run::FailureLine(what, run::HandledExceptionMessage()));
  library::RecordError(run::ERR_COMPUTE, run::COMPUTE_ERROR);
}

// Allocation, outputs and release. Nothing escapes the export: an exhausted allocation outside the
// tables ends the process as the tables do, anything else is recorded as a fault of the run.
void CalculateRun() {
  try {
    AllocateAll();
    ProduceOutputs();
  } catch (const std::bad_alloc&) {
    OutOfMemoryExit();
  } catch (...) {
    RecordException(run::AtScanPoint("the outputs", lib.p.no, lib.p.Bo));
  }
  DeallocateAll();
  // A cancelled or failed run ends as every run does; the log names the files it left unwritten.
  ReportUnwrittenFiles();
  // What the outputs still hold (the S-Pk table of a cancelled scan, the axial power or the line
  // arrays of a calculation an exception left) goes, whatever path the run ended by.
  ResetOutputState();
}

}  // namespace

void OutOfMemoryExit() {
  // The run-log line travels to the GUI thread, which the end of the process overtakes: the error
  // stream carries the message too.
  Flow("Not enough memory to allocate storage!");
  std::fputs("Not enough memory to allocate storage!\n", stderr);
  std::fflush(stderr);
  library::RecordError(run::ERR_MEMORY, run::OUT_OF_MEMORY);
  DeallocateAll();
  std::_Exit(1);
}

void AllocateAll() {
  // With Automatic every table is sized once for the largest k range of the run's scan.
  SizeKGrid();
  Log("allocating memory");
  for (const PipelineStage& stage : PipelineStages())
    if (stage.allocate) stage.allocate();
}

void DeallocateAll() {
  Log("deallocating memory");
  for (const PipelineStage& stage : PipelineStages())
    if (stage.free) stage.free();
}

void StartBanner() {
  Flow("--");
  Flow("DE");
  Flow("--");
  lib.p.errflags = 0;
  lib.p.errcode = run::NO_ERROR;
  lib.cb.countmin();
  Step();
}

void ReadParameters(const ClhdeArguments& args) {
  Log("input values");
  LibraryParams& p = lib.p;
#define ORBEK_COPY_ARGUMENT(type, name) p.name = args.name;
  ORBEK_CLHDE_ARGUMENT_LIST(ORBEK_COPY_ARGUMENT, ORBEK_ARGUMENT_SKIPPED, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_COPY_ARGUMENT
  // Of the arguments taken otherwise, the spares and KphiFormula are not read.
  run::DeriveStartPointAndImageSign(p, args.ei);
  StoreProfileCoefficients(args.profile, args.profcoef);
  p.z0x100 = p.z0 * PER_Z_STEP;
  p.zx100 = p.zx * PER_Z_STEP;
}

bool ReadAndCheckParameters(const ClhdeArguments& args) {
  ReadParameters(args);
  if (CheckInputs() != 0) return false;
  DeriveRunSizes();
  return true;
}

void EndBanner() {
  const LibraryParams& p = lib.p;
  if (p.errflags != 0) {
    Flow("------");
    Flow(run::ERROR_BANNER);
    Flow(run::ErrorMessage(p.errcode));
    Flow("------");
  } else {
    Flow("---------");
    Flow("all done!");
    Flow("---------");
  }
  lib.cb.countmin();
}

unsigned RunLibrary(const ClhdeArguments& args) {
  ResetLibraryState();
  ResetOutputState();
  if (!BindCallbacks()) {
    // No channel is left to report through, and a missing export must not be called: the run does
    // nothing and says so in its result (the window gives the buttons back when the worker ends).
    ReleaseProgram();
    return run::ERR_INPUT;
  }
  StartBanner();
  // Nothing escapes the export, also not from the intake and checks of inputs they let through.
  bool checked = false;
  try {
    checked = ReadAndCheckParameters(args);
  } catch (const std::bad_alloc&) {
    OutOfMemoryExit();
  } catch (...) {
    RecordException("reading the parameters");
  }
  if (checked) CalculateRun();
  EndBanner();
  lib.kpKmFile.close();
  lib.cb.RsetBTN();
  const unsigned errflags = lib.p.errflags;
  ReleaseProgram();
  return errflags;
}

}  // namespace orbek::library
