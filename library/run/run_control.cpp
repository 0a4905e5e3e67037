#include "library/run/run_control.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "core/run/antennas_and_profiles.h"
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

void StoreRunOptions(const ClhdeArguments& a) {
  LibraryParams& p = lib.p;
  p.useRungeKutta = a.useRungeKutta;
  p.readSolutions = a.readSolutions;
  p.reltol = a.reltol;
  p.abstol = a.abstol;
  p.stfaMode = a.stfaMode;
  p.EBmode = a.EBmode;
  p.cancelflag = a.cancelflag;
}

namespace {

void StoreInputs(const ClhdeArguments& a) {
  LibraryParams& p = lib.p;
  p.no0 = a.no0;
  p.dno = a.dno;
  p.nox = a.nox;
  p.Bo0 = a.Bo0;
  p.dBo = a.dBo;
  p.Box = a.Box;
  p.no = a.no0;
  p.Bo = a.Bo0;
  p.fo = a.fo;
  p.m = a.m;
  p.col = a.col;
  p.N = a.N;
  p.a = a.a;
  p.b = a.b;
  p.c = a.c;
  p.dk = a.dk;
  p.km0 = a.km0;
  p.kmx = a.kmx;
  p.ion = a.ion;
  p.ant = a.ant;
  p.Nt = a.Nt;
  p.LA = a.LA;
  p.fileout = a.fileout;
  p.outflags = a.outflags;
  p.zp = a.zp;
  p.rp = a.rp;
  p.z0 = a.z0;
  p.zx = a.zx;
  p.z0x100 = a.z0 * PER_Z_STEP;
  p.zx100 = a.zx * PER_Z_STEP;
  p.EB = a.EB;
  p.profile = a.profile;
  if (a.profile == run::STFA_DENSITY && a.profcoef) {
    p.s = a.profcoef[0];
    p.tt = a.profcoef[1];
    p.fa = a.profcoef[2];
  } else if (a.profile == run::POLYNOMIAL_DENSITY && a.profcoef) {
    p.a6 = a.profcoef[0];
    p.a5 = a.profcoef[1];
    p.a4 = a.profcoef[2];
    p.a3 = a.profcoef[3];
    p.a2 = a.profcoef[4];
    p.a1 = a.profcoef[5];
  }
  // The image sign of the end plates exists only in the bounded cavity.
  p.ei = a.Automatic != 0 ? a.ei : 0;
  p.ZA = a.ZA;
  p.Automatic = a.Automatic;
  p.Lc = a.Lc;
  p.zpflags = a.zpflags;
  p.rpflags = a.rpflags;
  p.Pga = a.Pga;
  p.Pgc = a.Pgc;
  p.sP = a.sP;
  p.tP = a.tP;
  p.Tea = a.Tea;
  p.Tec = a.Tec;
  p.sT = a.sT;
  p.tT = a.tT;
  p.q1 = a.q1;
  p.q2 = a.q2;
  p.q3 = a.q3;
  p.q4 = a.q4;
  p.KphiOn = a.KphiOn;
  p.dnoIncrem = a.dnoIncrem;
  p.dBoIncrem = a.dBoIncrem;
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

bool ReadParameters(const ClhdeArguments& args) {
  Log("input values");
  StoreInputs(args);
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
  StoreRunOptions(args);
  // Nothing escapes the export, also not from the intake and checks of inputs they let through.
  bool checked = false;
  try {
    checked = ReadParameters(args);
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
