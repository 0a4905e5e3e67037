#pragma once
// The 54 arguments of a uniform-density run, with the main window's start values, for tests and
// benchmarks. Reals are long double literals, as the window's strict parser delivers them.

#include <string>

#include "calc/run/run_control.h"
#include "platform/fp_check.h"
#include "calc/run/uniform_arguments.h"

namespace orbek::testing {

struct UniformRunArgs {
  long double a = 0.05L, b = 0.055L, c = 0.15L;
  long double no0 = 1e12L, dno = 0, nox = 1e12L, spare1 = 0, spare2 = 0;
  long double Bo0 = 200, dBo = 0, Box = 100;
  long double fo = 1.356e7L, m = 1;
  int ant = 5, Nt = 0;
  long double LA = 0.2L, N = 49, km0 = 5, dk = 2, kmx = 50;
  std::string ion = "Ar";
  long double col = 1;
  std::string fileout = "t";
  unsigned outflags = 0x01 | 0x20;  // RPk with Skj, as the S-Pk box sets them
  long double zp = 0.2L, rp = 0.02L, z0 = -0.63L, zx = 0.63L, EB = 23;
  int debugMode = 0, spare3 = 0, useRant3 = 0;
  long double ei = -1, ZA = 0;
  bool Automatic = false;
  long double Lc = 1;
  std::uint8_t zpflags[7] = {};
  std::uint8_t rpflags[7] = {};
  long double Pga = 10, Pgc = 10, sP = 1, tP = 1, Tea = 3, Tec = 3, sT = 1, tT = 1;
  long double q1 = 0, q2 = 0, q3 = 0, q4 = 0;
  int KphiOn = 0;
  std::string KphiFormula;
  int dnoIncrem = 0, dBoIncrem = 0;
};

//! The arguments as the entry packs them. The members are named in the order of the engine's
//! argument list: a list that named or ordered them otherwise does not compile.
inline UniformArguments ToArguments(const UniformRunArgs& r) {
  return {
      .a = r.a, .b = r.b, .c = r.c, .no0 = r.no0, .dno = r.dno, .nox = r.nox, .spare1 = r.spare1,
      .spare2 = r.spare2, .Bo0 = r.Bo0, .dBo = r.dBo, .Box = r.Box, .fo = r.fo, .m = r.m, .ant = r.ant,
      .Nt = r.Nt, .LA = r.LA, .N = r.N, .km0 = r.km0, .dk = r.dk, .kmx = r.kmx, .ion = r.ion.c_str(),
      .col = r.col, .fileout = r.fileout.c_str(), .outflags = r.outflags, .zp = r.zp, .rp = r.rp, .z0 = r.z0,
      .zx = r.zx, .EB = r.EB, .debugMode = r.debugMode, .spare3 = r.spare3, .useRant3 = r.useRant3, .ei = r.ei,
      .ZA = r.ZA, .Automatic = r.Automatic, .Lc = r.Lc, .zpflags = r.zpflags, .rpflags = r.rpflags,
      .Pga = r.Pga, .Pgc = r.Pgc, .sP = r.sP, .tP = r.tP, .Tea = r.Tea, .Tec = r.Tec, .sT = r.sT, .tT = r.tT,
      .q1 = r.q1, .q2 = r.q2, .q3 = r.q3, .q4 = r.q4, .KphiOn = r.KphiOn, .KphiFormula = r.KphiFormula.c_str(),
      .dnoIncrem = r.dnoIncrem, .dBoIncrem = r.dBoIncrem};
}

//! A whole run of the entry with the arguments.
inline unsigned RunUniform(const UniformArguments& a) {
#define ORBEK_ARGUMENT_OF_A(type, name) a.name
  return calc::RunUniformEngine(ORBEK_UNIFORM_ARGUMENTS(ORBEK_ARGUMENT_OF_A, ORBEK_ARGUMENT_COMMA));
#undef ORBEK_ARGUMENT_OF_A
}
inline unsigned RunUniform(const UniformRunArgs& r) { return RunUniform(ToArguments(r)); }

//! The intake of a run without the run: ReadParameters and SetDebugOptions with the arguments,
//! from clear fault flags as a run starts.
inline void ReadUniformParameters(const UniformRunArgs& r) {
  platform::ClearFpFaults();
  calc::ReadParameters(ToArguments(r));
  calc::SetDebugOptions(r.EB, r.debugMode, r.spare3, r.useRant3);
}

}  // namespace orbek::testing
