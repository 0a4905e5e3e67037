#include "calc/run/run_control.h"

#include <new>

#include "calc/stages/engine_state.h"
#include "calc/stages/errors.h"
#include "calc/stages/faults.h"
#include "calc/stages/plasma_constants.h"
#include "calc/stages/reporting.h"
#include "calc/run/check_inputs.h"
#include "calc/run/debug_dumps.h"
#include "calc/stages/stage_array.h"
#include "calc/stages/stage_pipeline.h"
#include "core/run/intake.h"
#include "core/run/log_texts.h"
#include "core/run/run_sizes.h"
#include "calc/output/auto_k_range.h"
#include "calc/output/dispatcher.h"
#include "platform/fp_check.h"

namespace orbek::calc {

namespace {

// Runs one step of a run, named what in its failure line (at the scan point where it failed when
// atScanPoint). A fault or exception in it (scan stepping, axial power, field lines, writers, or
// the intake and sizes of inputs the checks let through) is recorded like one inside ComputeStages,
// so that the run still frees its arrays, writes its banner and gives the buttons back. False when
// the step failed. An exhausted allocation (a scan's points, a column table, a file name) is no
// fault of the calculation: it ends the process as the stage arrays' do.
template <class Step>
bool RunRecorded(const char* what, Step step, bool atScanPoint = false) {
  platform::ClearFpFaults();
  bool completed = false;
  try {
    step();
    TestFpFlagsAtStageEnd();
    completed = true;
  } catch (const std::bad_alloc&) {
    OutOfMemoryExit();
  } catch (...) {
    RecordComputeFault(atScanPoint ? AtScanPoint(what) : what);
  }
  platform::ClearFpFaults();
  return completed;
}

}  // namespace

void StartBanner() {
  programflow("--");
  programflow("BE");
  programflow("--");
  engine.p.errflags = 0;
  engine.p.errcode = NO_ERROR;
  countmin();
  countup();
}

void EndBanner() {
  const EngineParams& p = engine.p;
  if (p.errflags != 0) {
    programflow("------");
    programflow(run::ERROR_BANNER);
    programflow(ErrorMessage(p.errcode));
  } else {
    programflow("---------");
    programflow("all done!");
  }
  countmin();
}

void ReadParameters(const UniformArguments& args) {
  Log("reading parameters...");
  EngineParams& p = engine.p;
#define ORBEK_COPY_ARGUMENT(type, name) p.name = args.name;
  ORBEK_UNIFORM_ARGUMENT_LIST(ORBEK_COPY_ARGUMENT, ORBEK_ARGUMENT_SKIPPED, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_COPY_ARGUMENT
  // Of the arguments taken otherwise, the spares are ignored and SetDebugOptions takes its four.
  run::DeriveStartPointAndImageSign(p, args.ei);
  // nz and nk are derived after the checks (DeriveRunSizes): dk = 0 would divide here.
  ReadIon();
  // De-duplication of the debug log looks only at the lines of this run from here on.
  rundebugmessage_runstart();
}

void SetDebugOptions(long double EB, int debugMode, int /*spare3*/, int useRant3) {
  EngineParams& p = engine.p;
  p.EB = EB;
  p.debugMode = debugMode;
  if (debugMode != 0) rundebugmessage("!!! program is running in programmer's debug mode !!!");
  p.useRant3 = useRant3;
  if (useRant3 != 0) rundebugmessage("!!! Rant3 is used in output file RnB, not Rant !!!");
}

void AllocateAll() {
  // With Automatic every array is sized once for the largest k range of the run's scan.
  SizeKGrid();
  TestFpFlagsAtStageEnd();
  Log("allocating memory...");
  for (const PipelineStage& stage : PipelineStages())
    if (stage.allocate) stage.allocate();
}

void DeallocateAll() {
  Log("deallocating memory...");
  for (const PipelineStage& stage : PipelineStages())
    if (stage.free) stage.free();
}

void DeriveRunSizes() {
  EngineParams& p = engine.p;
  p.nz = run::AxialStepCount(p.z0, p.zx);
  // With Automatic the k range of every point is the automatic one (SizeKGrid, AutoKRange): the
  // input kmx is not used, and the checks do not bound it.
  if (!p.Automatic) p.nk = run::KIntervalCount(p.km0, p.dk, p.kmx);
}

unsigned RunUniformEngine(ORBEK_UNIFORM_ARGUMENTS(ORBEK_ARGUMENT_DECLARATION, ORBEK_ARGUMENT_COMMA)) {
  const UniformArguments args{ORBEK_UNIFORM_ARGUMENTS(ORBEK_ARGUMENT_NAME, ORBEK_ARGUMENT_COMMA)};
  // Nothing of an earlier run is reused; the fault flags start clear on this thread.
  engine.p = EngineParams{};
  platform::ClearFpFaults();

  StartBanner();
  const bool intake = RunRecorded("reading the parameters", [&] {
    ReadParameters(args);
    rundebugmessage(fileout);
    SetDebugOptions(EB, debugMode, spare3, useRant3);
  });

  // A fault in the intake or the checks is recorded; nothing is then derived or allocated.
  bool checked = false;
  if (!intake) {
  } else if (outflags == 0) {
    RecordError(ERR_NO_OUTPUT, NO_OUTPUT_REQUESTED);
  } else if (RunRecorded("checking the inputs", [&] { checked = CheckInputs() == 0; }) && !checked) {
    engine.p.errflags |= ERR_INPUT;
  } else if (checked) {
    RunRecorded(
        "the outputs",
        [] {
          DeriveRunSizes();
          AllocateAll();
          ProduceOutputs();
          if (engine.hooks.afterOutputs) engine.hooks.afterOutputs();
        },
        true);
    if (debugMode != 0) RunRecorded("the debug dumps", WriteDebugDumps);
    RunRecorded("freeing the arrays", DeallocateAll);
    // A cancelled or failed run ends as every run does; the log names the files it left unwritten.
    RunRecorded("the list of the files not written", ReportUnwrittenFiles);
  }
  EndBanner();
  RsetBTN();
  return engine.p.errflags;
}

}  // namespace orbek::calc
