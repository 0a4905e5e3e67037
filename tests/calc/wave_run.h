#pragma once
// One complete calculation of the built-in engine for the physics tests: the main window's default
// inputs (changed per test), run through the parameter intake, the checks, the allocation and
// ComputeStages. The arrays stay in the engine state for the test to read while the WaveRun lives.

#include <gtest/gtest.h>

#include "calc/stages/engine_state.h"
#include "calc/run/check_inputs.h"
#include "calc/run/run_control.h"
#include "calc/stages/stage_pipeline.h"
#include "calc/output/auto_k_range.h"
#include "tests/support/uniform_run_args.h"

namespace orbek::testing {

//! The main window's start values for one calculation without a scan. The Pr output is requested
//! rather than the S-Pk spectra, so that the k grid is the point's own also in the bounded mode.
struct WaveInputs : UniformRunArgs {
  WaveInputs() { outflags = 0x02; }
};

//! One calculation; errflags is 0 when the inputs passed the checks and no stage faulted.
class WaveRun {
 public:
  explicit WaveRun(const WaveInputs& in) {
    calc::StartBanner();
    ReadUniformParameters(in);
    if (calc::CheckInputs() != 0) {
      errflags = 0x20;
      return;
    }
    calc::DeriveRunSizes();
    calc::AllocateAll();
    allocated_ = true;
    // In the bounded mode the point's k range follows from no and Bo, as for a run's single calculation.
    calc::AutoKRange();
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

//! A named input set of the physics tests.
struct WaveCase {
  const char* name;
  WaveInputs inputs;
};

//! The defaults with another mode number and antenna type.
inline WaveInputs WithMode(long double m, int ant) {
  WaveInputs in;
  in.m = m;
  in.ant = ant;
  return in;
}

//! Five times the default field at ten times the density: the Trivelpiece-Gould wave is evanescent
//! over a fraction of a millimetre and its profiles are exponentially scaled (EB <= a |Im T2|) at
//! every k point. Wave numbers up to 15 m^-1 keep the run short.
inline WaveInputs HighFieldScaled() {
  WaveInputs in;
  in.Bo0 = 1000;
  in.no0 = in.nox = 1e13L;
  in.kmx = 15;
  return in;
}

//! The defaults in the bounded cavity with end plates of image sign ei, the antenna off the
//! cavity's midplane so that the antenna and its image differ in phase.
inline WaveInputs BoundedCavity(long double ei) {
  WaveInputs in;
  in.Automatic = true;
  in.ei = ei;
  in.ZA = 0.1L;
  in.Lc = 1;
  return in;
}

//! Runs each case and hands the finished calculation to check; a case that fails its run fails the
//! test and is skipped.
template <typename Cases, typename Check>
void ForEachWaveRun(const Cases& cases, Check check) {
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    WaveRun run(c.inputs);
    EXPECT_EQ(run.errflags, 0u);
    if (run.errflags == 0) check(c);
  }
}

}  // namespace orbek::testing
