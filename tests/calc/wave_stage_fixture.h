#pragma once
// A small engine run up to the wave stages: the parameters of one plasma, the plasma constants,
// the collision rates and the grids, then the dielectric, basis and geometric stages on demand.
//
// The engine state is global; the fixture resets it, allocates exactly what the stages under test
// need and frees it again, so that every test starts from a fresh run.

#include <gtest/gtest.h>

#include <cmath>

#include "calc/stages/basis.h"
#include "calc/stages/collision_rates.h"
#include "calc/stages/dielectric.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/geometric.h"
#include "calc/stages/grids.h"
#include "calc/stages/plasma_constants.h"
#include "core/run/run_sizes.h"
#include "platform/fp_check.h"
#include "tests/support/recording_callbacks.h"

namespace orbek::test {

//! One plasma and its grids. Defaults are the main window's: argon at 1e12 cm^-3 and 200 G,
//! 13.56 MHz, m = 1, a = 0.05 m inside an antenna at 0.055 m and a wall at 0.15 m, 10 mTorr, 3 eV.
struct PlasmaCase {
  const char* name = "defaults";
  long double no = 1e12L, Bo = 200, fo = 13.56e6L;
  long double ionA = 40, ionCol = 4;  // Ar
  long double col = 1;
  long double Pg = 10, Te = 3;  // uniform pressure [mTorr] and temperature [eV]
  long double m = 1;
  long double N = 49;
  long double km0 = 5, dk = 2, kmx = 50;
  long double EB = 23;
  long double a = 0.05L, b = 0.055L, c = 0.15L;
};

inline PlasmaCase Defaults() { return {}; }

class WaveStages : public ::testing::Test {
 protected:
  void TearDown() override {
    FreeStages();
    ConstThCancel = 0;
  }

  //! Fresh parameters of the case, the constants, collision rates and grids; arrays of every
  //! wave stage allocated. Clears the recorder and the fault flags afterwards.
  void Prepare(const PlasmaCase& pc) {
    FreeStages();
    platform::ClearFpFaults();
    calc::EngineParams& p = calc::engine.p;
    p = calc::EngineParams{};
    p.a = pc.a, p.b = pc.b, p.c = pc.c;
    p.no0 = p.no = pc.no, p.Bo0 = p.Bo = pc.Bo, p.fo = pc.fo;
    p.m = pc.m, p.N = pc.N, p.km0 = pc.km0, p.dk = pc.dk, p.kmx = pc.kmx;
    p.col = pc.col, p.EB = pc.EB;
    p.ionA = pc.ionA, p.ionCol = pc.ionCol;
    p.Pga = p.Pgc = pc.Pg, p.Tea = p.Tec = pc.Te;
    p.sP = p.tP = p.sT = p.tT = 1;
    p.nk = run::KIntervalCount(p.km0, p.dk, p.kmx);
    calc::AllocateDiscreteVariables();
    calc::AllocateDielectric();
    calc::AllocateBasis();
    calc::AllocateGeometric();
    allocated_ = true;
    calc::ComputeConstantsStage();
    calc::ComputeCollisionRatesStage();
    calc::ComputeDiscreteVariablesStage();
    testing::Recorder::Instance().Clear();
  }

  void RunDielectric() { calc::ComputeDielectricStage(); }
  void RunThroughBasis() {
    RunDielectric();
    calc::ComputeBasisStage();
  }
  void RunThroughGeometric() {
    RunThroughBasis();
    calc::ComputeGeometricStage();
  }

  //! Prepare and run the three stages, then clear the recorder.
  void Run(const PlasmaCase& pc) {
    Prepare(pc);
    RunThroughGeometric();
    testing::Recorder::Instance().Clear();
  }

  void FreeStages() {
    if (!allocated_) return;
    // A test may end on a fault it provoked; the release steps log, and logging tests the flags.
    platform::ClearFpFaults();
    calc::FreeDiscreteVariables();
    calc::FreeDielectric();
    calc::FreeBasis();
    calc::FreeGeometric();
    allocated_ = false;
  }

  static int Rows() { return static_cast<int>(calc::engine.p.N) + 1; }
  static int KPoints() { return calc::engine.p.nk + 1; }

 private:
  bool allocated_ = false;
};

//! |x - y| measured against a scale, for complex values.
inline long double Distance(const Complex& x, const Complex& y) {
  const Complex d = x - y;
  return std::sqrt(static_cast<double>(Norm(d)));
}
inline long double Magnitude(const Complex& z) { return std::sqrt(static_cast<double>(Norm(z))); }

}  // namespace orbek::test
