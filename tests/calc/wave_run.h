#pragma once
// One complete calculation of the built-in engine for the physics tests: the main window's default
// inputs (changed per test), run through the parameter intake, the checks, the allocation and
// ComputeStages. The arrays stay in the engine state for the test to read while the WaveRun lives.

#include <cstdint>

#include "calc/check_inputs.h"
#include "calc/engine_state.h"
#include "calc/run_control.h"
#include "calc/stage_pipeline.h"

namespace orbek::testing {

//! The main window's defaults, uniform density, no scan.
struct WaveInputs {
  long double a = 0.05L, b = 0.055L, c = 0.15L;
  long double no = 1e12L, Bo = 200, fo = 1.356e7L, m = 1;
  int ant = 5, Nt = 0;
  long double LA = 0.2L, N = 49, km0 = 5, dk = 2, kmx = 50;
  const char* ion = "Ar";
  long double col = 1, EB = 23;
  long double ei = -1, ZA = 0, Lc = 1;
  bool Automatic = false;
  long double Pga = 10, Pgc = 10, sP = 1, tP = 1, Tea = 3, Tec = 3, sT = 1, tT = 1;
  int KphiOn = 0;
  const char* KphiFormula = "";
};

//! The start of a run with these inputs: start banner, parameter intake and debug options, as the
//! entry does them (the Pr output requested, so that the k grid is the point's own; no scan).
inline void ReadWaveInputs(const WaveInputs& in) {
  static const std::uint8_t noFiles[7] = {};
  calc::StartBanner();
  calc::ReadParameters(in.a, in.b, in.c, in.no, 0, in.no, 0, 0, in.Bo, 0, in.Bo, in.fo, in.m, in.ant, in.Nt, in.LA,
                 in.N, in.km0, in.dk, in.kmx, in.ion, in.col, "t", 0x02, 0.2L, 0.02L, -0.63L, 0.63L, in.ei,
                 in.ZA, in.Automatic, in.Lc, noFiles, noFiles, in.Pga, in.Pgc, in.sP, in.tP, in.Tea, in.Tec,
                 in.sT, in.tT, 0, 0, 0, 0, in.KphiOn, in.KphiFormula, 0, 0);
  calc::SetDebugOptions(in.EB, 0, 0, 0);
}

//! One calculation; errflags is 0 when the inputs passed the checks and no stage faulted.
class WaveRun {
 public:
  explicit WaveRun(const WaveInputs& in) {
    ReadWaveInputs(in);
    if (calc::CheckInputs() != 0) {
      errflags = 0x20;
      return;
    }
    calc::DeriveRunSizes();
    calc::AllocateAll();
    allocated_ = true;
    calc::ComputeStages();
    errflags = calc::engine.p.errflags;
  }
  ~WaveRun() {
    if (allocated_) calc::DeallocateAll();
  }
  WaveRun(const WaveRun&) = delete;
  WaveRun& operator=(const WaveRun&) = delete;

  unsigned errflags = 0;

 private:
  bool allocated_ = false;
};

}  // namespace orbek::testing
