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
#include "core/run/run_sizes.h"
#include "calc/output/auto_k_range.h"
#include "calc/output/dispatcher.h"
#include "platform/fp_check.h"

namespace orbek::calc {

namespace {

// Runs one step of a run. A fault or exception in it (scan stepping, axial power, field lines,
// writers, or the intake and sizes of inputs the checks let through) is recorded like one inside
// ComputeStages, so that the run still frees its arrays, writes its banner and gives the buttons
// back. False when the step failed. An exhausted allocation (a scan's points, a column table, a
// file name) is no fault of the calculation: it ends the process as the stage arrays' do.
template <class Step>
bool RunRecorded(Step step) {
  platform::ClearFpFaults();
  bool completed = false;
  try {
    step();
    ThrowIfFault();
    completed = true;
  } catch (const std::bad_alloc&) {
    OutOfMemoryExit();
  } catch (...) {
    RecordError(ERR_COMPUTE, COMPUTE_ERROR);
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
    programflow("ERROR!");
    programflow(ErrorMessage(p.errcode));
  } else {
    programflow("---------");
    programflow("all done!");
  }
  countmin();
}

void ReadParameters(long double a, long double b, long double c, long double no0, long double dno,
                    long double nox, long double /*spare1*/, long double /*spare2*/, long double Bo0,
                    long double dBo, long double Box, long double fo, long double m, int ant, int Nt,
                    long double LA, long double N, long double km0, long double dk, long double kmx,
                    const char* ion, long double col, const char* fileout, unsigned outflags, long double zp,
                    long double rp, long double z0, long double zx, long double ei, long double ZA,
                    bool Automatic, long double Lc, const std::uint8_t* zpflags, const std::uint8_t* rpflags,
                    long double Pga, long double Pgc, long double sP, long double tP, long double Tea,
                    long double Tec, long double sT, long double tT, long double q1, long double q2,
                    long double q3, long double q4, int KphiOn, const char* KphiFormula, int dnoIncrem,
                    int dBoIncrem) {
  Log("reading parameters...");
  EngineParams& p = engine.p;
  p.a = a;
  p.b = b;
  p.c = c;
  p.no0 = no0;
  p.no = no0;
  p.dno = dno;
  p.nox = nox;
  p.Bo0 = Bo0;
  p.Bo = Bo0;
  p.dBo = dBo;
  p.Box = Box;
  p.fo = fo;
  p.m = m;
  p.ant = ant;
  p.Nt = Nt;
  p.LA = LA;
  p.N = N;
  p.km0 = km0;
  p.dk = dk;
  p.kmx = kmx;
  p.ion = ion;
  p.col = col;
  p.fileout = fileout;
  p.outflags = outflags;
  p.zp = zp;
  p.rp = rp;
  p.z0 = z0;
  p.zx = zx;
  // The image sign of the end plates exists only in the bounded cavity.
  p.ei = Automatic ? ei : 0;
  p.ZA = ZA;
  p.Automatic = Automatic;
  p.Lc = Lc;
  ReadIon();
  // nz and nk are derived after the checks (DeriveRunSizes): dk = 0 would divide here.
  p.zpflags = zpflags;
  p.rpflags = rpflags;
  p.Pga = Pga;
  p.Pgc = Pgc;
  p.sP = sP;
  p.tP = tP;
  p.Tea = Tea;
  p.Tec = Tec;
  p.sT = sT;
  p.tT = tT;
  p.q1 = q1;
  p.q2 = q2;
  p.q3 = q3;
  p.q4 = q4;
  p.KphiOn = KphiOn;
  p.KphiFormula = KphiFormula;
  // De-duplication of the debug log looks only at the lines of this run from here on.
  rundebugmessage_runstart();
  p.dnoIncrem = dnoIncrem;
  p.dBoIncrem = dBoIncrem;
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
  calc::SizeKGrid();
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

unsigned RunUniformEngine(long double a, long double b, long double c, long double no0, long double dno,
                          long double nox, long double spare1, long double spare2, long double Bo0,
                          long double dBo, long double Box, long double fo, long double m, int ant, int Nt,
                          long double LA, long double N, long double km0, long double dk, long double kmx,
                          const char* ion, long double col, const char* fileout, unsigned outflags,
                          long double zp, long double rp, long double z0, long double zx, long double EB,
                          int debugMode, int spare3, int useRant3, long double ei, long double ZA,
                          bool Automatic, long double Lc, const std::uint8_t* zpflags,
                          const std::uint8_t* rpflags, long double Pga, long double Pgc, long double sP,
                          long double tP, long double Tea, long double Tec, long double sT, long double tT,
                          long double q1, long double q2, long double q3, long double q4, int KphiOn,
                          const char* KphiFormula, int dnoIncrem, int dBoIncrem) {
  // Nothing of an earlier run is reused; the fault flags start clear on this thread.
  engine.p = EngineParams{};
  platform::ClearFpFaults();

  StartBanner();
  const bool intake = RunRecorded([&] {
    ReadParameters(a, b, c, no0, dno, nox, spare1, spare2, Bo0, dBo, Box, fo, m, ant, Nt, LA, N, km0, dk, kmx, ion,
                   col, fileout, outflags, zp, rp, z0, zx, ei, ZA, Automatic, Lc, zpflags, rpflags, Pga, Pgc, sP, tP,
                   Tea, Tec, sT, tT, q1, q2, q3, q4, KphiOn, KphiFormula, dnoIncrem, dBoIncrem);
    rundebugmessage(fileout);
    SetDebugOptions(EB, debugMode, spare3, useRant3);
  });

  // A fault in the intake or the checks is recorded; nothing is then derived or allocated.
  bool checked = false;
  if (!intake) {
  } else if (outflags == 0) {
    RecordError(ERR_NO_OUTPUT, NO_OUTPUT_REQUESTED);
  } else if (RunRecorded([&] { checked = CheckInputs() == 0; }) && !checked) {
    engine.p.errflags |= ERR_INPUT;
  } else if (checked) {
    RunRecorded([] {
      DeriveRunSizes();
      AllocateAll();
      calc::ProduceOutputs();
      if (engine.hooks.afterOutputs) engine.hooks.afterOutputs();
    });
    if (debugMode != 0) RunRecorded(WriteDebugDumps);
    RunRecorded(DeallocateAll);
    // A cancelled run ends as every run does; the log names the files it left unwritten.
    if (CancelRequested()) RunRecorded(calc::ReportUnwrittenFiles);
  }
  EndBanner();
  RsetBTN();
  return engine.p.errflags;
}

}  // namespace orbek::calc
